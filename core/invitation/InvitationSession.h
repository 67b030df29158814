#pragma once

#include "core/invitation/CardFit.h"
#include "core/invitation/CardStyle.h"
#include "core/invitation/PreviewPicture.h"

#include <QImage>
#include <QRectF>
#include <QString>
#include <memory>
#include <optional>

class MadeInvitation;
class OfficeDocument;
class OfficeOwner;
class QPainter;
class WeddingDetails;

// One invitation in the office engine, from the template to the files: the only place where
// an invitation is opened, filled, fitted, saved, rendered, exported or painted for a
// printer. The window's generation and zozaveved-make both go through it.
//
// A session holds at most one open document, the one the steps work on, opened through the
// program's one OfficeOwner. Each step throws a Failure that says what went wrong; the fit
// throws DetailsTooLong. Once saved, made() hands out the invitation as made.
class InvitationSession {
public:
    // An invitation of `style` in `owner`'s office; throws a Failure when it is not loaded.
    explicit InvitationSession(OfficeOwner& owner, const CardStyle& style = CardStyle());
    // Closes the open document.
    ~InvitationSession();
    InvitationSession(const InvitationSession&) = delete;
    InvitationSession& operator=(const InvitationSession&) = delete;

    const CardStyle& style() const { return mStyle; }

    // The template in wording `wording` opened ahead of time (see InvitationTemplates::prepare),
    // or else the template written out at `templatePath`, opened now and put in that wording.
    // Throws a Failure for an unknown wording.
    void takeTemplate(const QString& templatePath, const QString& wording = "en");
    // Opens a written-out template or a saved invitation; a document open before is closed.
    void open(const QString& path);
    bool isOpen() const { return mDocument != nullptr; }

    // Puts the card's fixed phrases in the language of wording `code` (see Wording), before
    // the details are filled in so that no typed value is translated. English, the template's
    // own wording, leaves the document as it is. Throws a Failure for an unknown code.
    void applyWording(const QString& code);
    // Replaces the phrase of row `row` of the placeholder table in every text box with `value`.
    void fillRow(int row, const QString& value);
    // All eight rows, in the order of the placeholder table.
    void fill(const WeddingDetails& details);
    // Once filled: shrinks the type of both cards, as little as needed, until every detail fits
    // its card above the bottom ornament. Throws DetailsTooLong naming the details to shorten
    // when they cannot fit. The details' lengths are checked once, before the office is asked
    // anything (Invitation::refuseAbsurdLengths), by whoever makes the invitation.
    // What the fit did: the sizes it set and the lines of the names.
    CardFit::Outcome fit(const WeddingDetails& details);

    // Saves as a Word 97-2003 document under exactly `path`, and checks that the office wrote
    // a whole one (it reports few write errors itself).
    void save(const QString& path);
    // Once saved: the invitation as made, kept open as the saved document shows it. The session
    // is then done: what it still holds is closed while the user reads.
    std::unique_ptr<MadeInvitation> made();
    // Exports a PDF under `path` for printing: the page with its cut lines, vector text and
    // ornaments, every face embedded. Checks that the office wrote a whole PDF.
    void exportPdf(const QString& path);
    // Page 1 with its floating shapes, as the preview shows it.
    QImage render(int pixelWidth = PreviewPicture::PixelWidth);
    // The left card within its cut lines, `pixelWidth` pixels wide: a picture of one card.
    QImage renderCard(int pixelWidth);
    // As wide as the preview shows the page at its largest zoom on a screen of that ratio.
    int previewWidth(double devicePixelRatio) const;
    // Page 1 at `dotsPerInch`, painted over `target` (in the painter's coordinates), in bands
    // so that a page at printer resolution never lies in memory whole.
    void paint(QPainter& painter, const QRectF& target, int dotsPerInch);

    // The open document is closed while the user reads, by the owner (closing one takes
    // about as long as filling it).
    void closeLater();
    // Closes it now.
    void close();

private:
    OfficeDocument& document();

    // The office lays some designs' saved .doc out a little lower than the document it was
    // saved from (letter-spaced capitals): the saved one is measured again, and the rest of
    // the card made smaller until it fits there too. The saved one, measured, is kept.
    void fitAsSaved(const QString& path);
    void writeWord97(const QString& path);

    OfficeOwner& mOwner;
    CardStyle mStyle;
    std::optional<CardFit::Outcome> mFit;
    std::unique_ptr<OfficeDocument> mDocument;
    // The saved document as the office opens it again, when it was; and where it was saved.
    std::unique_ptr<OfficeDocument> mSaved;
    QString mSavedPath;
};
