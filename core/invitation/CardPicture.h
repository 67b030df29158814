#pragma once

#include <QImage>
#include <QString>

class CardStyle;
class OfficeOwner;
class WeddingDetails;

// A picture of one card of an invitation, as a gallery of designs shows it.
namespace CardPicture {

// The card of `style` filled with `details` and fitted (details too long for it are shown as
// they fall), `pixelWidth` pixels wide, made in `owner`'s office. A null image when the office
// cannot make it. The card's fixed words are in the language of `wording` (a Wording code).
QImage of(OfficeOwner& owner, const WeddingDetails& details, const CardStyle& style, int pixelWidth,
          const QString& wording = "en");

}  // namespace CardPicture
