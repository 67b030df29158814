#pragma once

#include "core/invitation/PreviewPicture.h"

#include <QImage>
#include <QString>
#include <memory>

class Office;
class OfficeDocument;
class QRandomGenerator;
class WeddingDetails;

// The steps that turn the details of one wedding into a filled Word document and a picture
// of its page. The program and zozaveved-make both go through them; each step throws a
// Failure that says what went wrong.
namespace Invitation {

// Writes the template the program carries out as `path`, unchanged.
void writeTemplate(const QString& path);

// Opens a written-out template, or a saved invitation, in the office.
std::unique_ptr<OfficeDocument> open(Office& office, const QString& path);

// Replaces the phrase of row `row` of the placeholder table in every text box with `value`.
void fillRow(OfficeDocument& document, int row, const QString& value);
// All eight rows, in the order of the placeholder table.
void fill(OfficeDocument& document, const WeddingDetails& details);

// Throws DetailsTooLong for details far longer than any card could hold, without asking the
// office anything, so that a pasted page of text never reaches it.
void refuseAbsurdLengths(const WeddingDetails& details);

// Once filled: shrinks the type of both cards, as little as needed, until every detail fits
// its card above the bottom ornament. A card that fits as designed is not touched. Throws
// DetailsTooLong naming the details to shorten when even the smallest type is too large.
void fit(OfficeDocument& document, const WeddingDetails& details);

// Creates a new, empty file under a free "Duredod" + eight digits (1 to 9) + ".doc" name in
// `folder` and returns its path; an existing file is never taken. Throws when no file can
// be created there.
QString ClaimDocumentName(const QString& folder);
QString ClaimDocumentName(const QString& folder, QRandomGenerator& random);

// Saves as a Word 97-2003 document under exactly `path`, and checks that the office wrote a
// whole one (it reports few write errors itself).
void save(OfficeDocument& document, const QString& path);

// Page 1 with its floating shapes, as the preview shows it.
QImage render(OfficeDocument& document, int pixelWidth = PreviewPicture::PixelWidth);

// Exports the document as a PDF under `path`, for printing: the US Letter landscape page
// with its cut lines, vector text and ornaments, every face embedded. Checks that the
// office wrote a whole PDF.
void exportPdf(OfficeDocument& document, const QString& path);
// The PDF of a saved invitation document, written to `target`, which is replaced only once
// the new file is complete.
void writePdf(Office& office, const QString& documentPath, const QString& target);

}  // namespace Invitation
