#pragma once

#include <QString>

class QRandomGenerator;

// Generation: the details of the details window, filled into the template by the office
// engine, saved as a Word document under a fresh name, rendered, and shown in the preview.
namespace WeddingInvitation {

void GenerateWeddingInvitation();

// Renders page 1 of the document through the clipboard into temp.bmp in the work folder.
// Errors pass to the caller.
void CreatePreviewBitmap(const QString& documentPath);

// Creates a new, empty file under a free "Duredod" + eight digits (1 to 9) + ".doc" name in
// `folder` and returns its path; an existing file is never taken. Throws a Failure when no
// file can be created there.
QString ClaimDocumentName(const QString& folder);
QString ClaimDocumentName(const QString& folder, QRandomGenerator& random);

}  // namespace WeddingInvitation
