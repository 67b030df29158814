#pragma once

#include <QString>
#include <memory>

class CardStyle;
class OfficeDocument;
class OfficeOwner;

// The invitation's templates in the office: opened ahead of time in the style and wording the
// user is likely to ask for next (opening one is the largest single step of a generation), so
// that the next invitation takes it ready, or else opened when asked.
namespace InvitationTemplates {

// The template of `style` with its fixed phrases in `wording` (a Wording code), opened a
// moment's work ahead and kept by `owner`. Errors are not reported: without a kept template,
// take() opens one as before.
void prepare(OfficeOwner& owner, const CardStyle& style, const QString& wording);

// True while the template of `style` in `wording` is kept ready.
bool isPrepared(const OfficeOwner& owner, const CardStyle& style, const QString& wording);

// The kept template of `style` in `wording`, or else the template written out at
// `templatePath`, opened now and put in `wording`. Throws a Failure when that cannot be
// opened, or for an unknown wording.
std::unique_ptr<OfficeDocument> take(OfficeOwner& owner, const QString& templatePath, const CardStyle& style,
                                     const QString& wording);

// The template of `style`, written once into the work folder (again when a cleaner took it),
// for the work that opens it many times: the batch's invitations and the gallery's pictures.
QString copyOf(OfficeOwner& owner, const CardStyle& style);

// Puts the card's fixed phrases of `document` in the language of wording `code`: English, the
// template's own wording, leaves it as it is. Throws a Failure for an unknown code.
void applyWording(OfficeDocument& document, const QString& code);

}  // namespace InvitationTemplates
