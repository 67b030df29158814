#pragma once

#include "core/invitation/CardStyle.h"

#include <QString>

class QPrinter;

// Prints a saved invitation at true size: the page is rendered at the printer's resolution
// and placed, unscaled, in the middle of the sheet.
namespace InvitationPrinter {

// A printer set up for the invitation: the style's sheet in landscape, high resolution.
void setUp(QPrinter& printer, const CardStyle& style);

// Empty when the printer's sheet holds both cards at true size; otherwise what to tell the
// user.
QString whyNot(const QPrinter& printer, const CardStyle& style);

// Throws a Failure when the sheet cannot hold both cards, or the document cannot be
// rendered; nothing is printed then.
void print(const QString& documentPath, QPrinter& printer, const CardStyle& style);

}  // namespace InvitationPrinter
