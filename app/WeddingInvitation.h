#pragma once

#include <QString>

// Generation: the details of the details window, filled into the template by the office
// engine, fitted to the cards, saved as a Word document under a fresh name, rendered, and
// shown in the preview. Details that cannot fit are named in a message instead.
namespace WeddingInvitation {

void GenerateWeddingInvitation();

// Has the template opened for the next generation a moment after the window that was just
// shown is drawn (after start-up and after every generation), so that the user does not wait
// for it.
void PrepareNext();

// Renders page 1 of the document through the clipboard into temp.bmp in the work folder.
// Errors pass to the caller.
void CreatePreviewBitmap(const QString& documentPath);

}  // namespace WeddingInvitation
