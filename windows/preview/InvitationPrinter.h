#pragma once

#include "core/invitation/CardStyle.h"

#include <QRectF>
#include <QString>
#include <functional>

class QPainter;
class QPrinter;

// Prints an invitation at true size: the page is rendered at the printer's resolution
// and placed, unscaled, in the middle of the sheet.
namespace InvitationPrinter {

// A printer set up for the invitation: the style's sheet in landscape, high resolution.
void setUp(QPrinter& printer, const CardStyle& style);

// Empty when the printer's sheet holds both cards at true size; otherwise what to tell the
// user.
QString whyNot(const QPrinter& printer, const CardStyle& style);

// Paints the invitation's page 1 over `target` (the painter's coordinates) at `dotsPerInch`.
using Paint = std::function<void(QPainter& painter, const QRectF& target, int dotsPerInch)>;

// Throws a Failure when the sheet cannot hold both cards, or the page cannot be painted;
// nothing is printed then.
void print(QPrinter& printer, const CardStyle& style, const Paint& paint);

}  // namespace InvitationPrinter
