#pragma once

#include "core/invitation/CardFit.h"
#include "core/invitation/CardStyle.h"
#include "core/invitation/PreviewPicture.h"

#include <QImage>
#include <QRectF>
#include <QString>
#include <memory>
#include <optional>

class Office;
class OfficeDocument;
class QPainter;
class WeddingDetails;

// One invitation in the office engine, from the template to the files: the only place where
// an invitation is opened, filled, fitted, saved, rendered, exported or painted for a
// printer. The window's generation and zozaveved-make both go through it.
//
// A session holds at most one open document, the one the steps work on. Each step throws a
// Failure that says what went wrong; the fit throws DetailsTooLong.
class InvitationSession {
public:
    // An invitation of `style`, on the office loaded in this process; throws a Failure when
    // none could be loaded.
    explicit InvitationSession(const CardStyle& style = CardStyle());
    explicit InvitationSession(Office& office, const CardStyle& style = CardStyle());
    // Closes the open document.
    ~InvitationSession();
    InvitationSession(const InvitationSession&) = delete;
    InvitationSession& operator=(const InvitationSession&) = delete;

    // The template opened ahead of time (see prepareNext), or else the template written out
    // at `templatePath`, opened now.
    void takeTemplate(const QString& templatePath);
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
    // when they cannot fit; details far too long are refused before the office is asked.
    // What the fit did: the sizes it set and the lines of the names.
    CardFit::Outcome fit(const WeddingDetails& details);

    // Saves as a Word 97-2003 document under exactly `path`, and checks that the office wrote
    // a whole one (it reports few write errors itself).
    void save(const QString& path);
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

    // The open document is closed while the user reads, at the next prepareNext (closing one
    // takes about as long as filling it).
    void closeLater();
    // Closes it now.
    void close();

    // The PDF of a saved invitation document, written to `target`, which is replaced only once
    // the new file is complete. The office writes into the private work folder.
    static void writePdf(const QString& documentPath, const QString& target);

    // Opens the template for the next session a moment's work ahead, and closes documents
    // handed over by closeLater. Errors are not reported: without a prepared template,
    // takeTemplate opens it as before.
    static void prepareNext(const CardStyle& style = CardStyle());
    // Closes every document kept for later and shuts the office down; no session may be used
    // afterwards. The owner of the process calls it before the end (the office writes its
    // profile as it goes).
    static void shutDown();

private:
    OfficeDocument& document();

    // The office lays some designs' saved .doc out a little lower than the document it was
    // saved from (letter-spaced capitals): the saved one is measured again, and the rest of
    // the card made smaller until it fits there too.
    void fitAsSaved(const QString& path);
    void writeWord97(const QString& path);

    Office& mOffice;
    CardStyle mStyle;
    std::optional<CardFit::Outcome> mFit;
    std::unique_ptr<OfficeDocument> mDocument;
};
