#pragma once

#include <QImage>
#include <QString>

class CardStyle;
class InvitationPresenter;
class MadeInvitation;
class OfficeOwner;
class WeddingDetails;

// Generation: the details of one wedding, filled into the template by the office engine,
// fitted to the cards, saved as a Word document under a fresh name, rendered, and handed to
// the windows. Details that cannot fit are named in a message instead.
namespace WeddingInvitation {

// What one generation made.
struct Made {
    QString document;  // in the work folder; empty when none was saved
    QImage picture;    // the rendered page; null when none was rendered
    QString tooLong;   // the message that names the details to shorten; empty when they fit
};

// The numbered, guarded procedure of the error report: a failing step is reported and the
// next one runs. The office is `office`'s. What it made is handed to `presenter` and returned.
Made GenerateWeddingInvitation(OfficeOwner& office, const WeddingDetails& details, const CardStyle& style,
                               InvitationPresenter& presenter);

// Has the template of `style` in the stored wording opened for the next generation a moment
// after the window that was just shown is drawn (after start-up and after every generation),
// and the documents done with closed, so that the user does not wait for either.
void PrepareNext(OfficeOwner& office, const CardStyle& style);

// Renders page 1 of the invitation through the clipboard into temp.bmp in the work folder.
// Errors pass to the caller.
void CreatePreviewBitmap(MadeInvitation& invitation);

}  // namespace WeddingInvitation
