/*
 * Sets a printer up for the invitation's sheet, checks that the sheet's printable part holds both
 * cards at true size, and prints page 1 into place. whyNot and print measure the sheet through the
 * same layoutOn, so the check and the placing agree, and print repeats the full-page setting and
 * the check before it paints.
 */
#include "windows/preview/InvitationPrinter.h"

#include "base/Failure.h"
#include "core/invitation/PrintLayout.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <algorithm>

namespace InvitationPrinter {

namespace {

// Finer than any printer needs for this page.
constexpr int MostDotsPerInch = 600;

}  // namespace

void setUp(QPrinter& printer, const CardStyle& style)
{
    printer.setPageOrientation(QPageLayout::Landscape);
    // Any paper other than A4 gets Letter.
    printer.setPageSize(QPageSize(style.paper() == Paper::A4 ? QPageSize::A4 : QPageSize::Letter));
    printer.setFullPage(true);
}

namespace {

PrintLayout layoutOn(const QPrinter& printer, const CardStyle& style)
{
    const QPageLayout page = printer.pageLayout();
    // The printable part of the sheet: the sheet less the printer's smallest margins.
    const QRectF sheet = page.fullRect(QPageLayout::Point);
    const QMarginsF margins = page.minimumMargins();
    return PrintLayout(sheet.size(), sheet.marginsRemoved(margins), style);
}

}  // namespace

QString whyNot(const QPrinter& printer, const CardStyle& style)
{
    if (layoutOn(printer, style).fits())
        return {};
    const QRectF sheet = printer.pageLayout().fullRect(QPageLayout::Inch);
    return QString("The sheet (%1 x %2 inches) is too small for both cards side by side at their true size "
                   "of 5 x 7 inches. Please print on Letter or A4 paper in landscape.")
        .arg(sheet.width(), 0, 'f', 2)
        .arg(sheet.height(), 0, 'f', 2);
}

void print(QPrinter& printer, const CardStyle& style, const Paint& paint)
{
    // Full page puts the painter's origin at the sheet's corner, where layoutOn's full-sheet
    // rectangle starts; a printer passed in without setUp gets this too.
    printer.setFullPage(true);
    if (const QString problem = whyNot(printer, style); !problem.isEmpty())
        throw Failure(problem);
    const PrintLayout layout = layoutOn(printer, style);

    const int dotsPerInch = std::min(printer.resolution(), MostDotsPerInch);
    // Printer pixels a point, and where the page goes in printer pixels.
    const double scale = printer.resolution() / 72.0;
    const QRectF target(layout.page().topLeft() * scale, layout.page().size() * scale);

    QPainter painter;
    if (!painter.begin(&printer))
        throw Failure("The printer cannot be started.");
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    paint(painter, target, dotsPerInch);
    if (!painter.end())
        throw Failure("The printer did not take the page.");
}

}  // namespace InvitationPrinter
