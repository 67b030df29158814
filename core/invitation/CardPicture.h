#pragma once

#include <QImage>

class CardStyle;
class WeddingDetails;

// A picture of one card of an invitation, as a gallery of designs shows it.
namespace CardPicture {

// The card of `style` filled with `details` and fitted (details too long for it are shown as
// they fall), `pixelWidth` pixels wide. A null image when the office cannot make it.
QImage of(const WeddingDetails& details, const CardStyle& style, int pixelWidth);

}  // namespace CardPicture
