#include "windows/preview/InvitationPrinter.h"

#include "base/Failure.h"
#include "core/engine/Office.h"
#include "core/engine/OfficeDocument.h"
#include "core/invitation/Invitation.h"
#include "core/invitation/PrintLayout.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <algorithm>

namespace InvitationPrinter {

namespace {

// Finer than any printer needs for this page, and it keeps one band's picture small.
constexpr int MostDotsPerInch = 600;
constexpr int BandHeight = 512;

}  // namespace

void setUp(QPrinter& printer)
{
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setPageSize(QPageSize(QPageSize::Letter));
    printer.setFullPage(true);
}

namespace {

PrintLayout layoutOn(const QPrinter& printer)
{
    const QPageLayout page = printer.pageLayout();
    // The printable part of the sheet: the sheet less the printer's smallest margins.
    const QRectF sheet = page.fullRect(QPageLayout::Point);
    const QMarginsF margins = page.minimumMargins();
    return PrintLayout(sheet.size(), sheet.marginsRemoved(margins));
}

}  // namespace

QString whyNot(const QPrinter& printer)
{
    if (layoutOn(printer).fits())
        return {};
    const QRectF sheet = printer.pageLayout().fullRect(QPageLayout::Inch);
    return QString("The sheet (%1 x %2 inches) is too small for both cards side by side at their true size "
                   "of 5 x 7 inches. Please print on Letter or A4 paper in landscape.")
        .arg(sheet.width(), 0, 'f', 2)
        .arg(sheet.height(), 0, 'f', 2);
}

void print(const QString& documentPath, QPrinter& printer)
{
    printer.setFullPage(true);
    if (const QString problem = whyNot(printer); !problem.isEmpty())
        throw Failure(problem);
    const PrintLayout layout = layoutOn(printer);

    std::unique_ptr<OfficeDocument> document = Invitation::open(Office::running(), documentPath);
    const QRect page = document->firstPage();
    const int dotsPerInch = std::min(printer.resolution(), MostDotsPerInch);
    const QSize pixels(qRound(PrintLayout::Page.width() / 72 * dotsPerInch),
                       qRound(PrintLayout::Page.height() / 72 * dotsPerInch));
    // Printer pixels a point, and where the page goes in printer pixels.
    const double scale = printer.resolution() / 72.0;
    const QRectF target(layout.page().topLeft() * scale, layout.page().size() * scale);

    QPainter painter;
    if (!painter.begin(&printer))
        throw Failure("The printer cannot be started.");
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // In bands, so that a page at 600 dots per inch never lies in memory whole.
    for (int top = 0; top < pixels.height(); top += BandHeight) {
        const int height = std::min(BandHeight, pixels.height() - top);
        const QRect area(page.x(), page.y() + int(qint64(top) * page.height() / pixels.height()), page.width(),
                         int(qint64(top + height) * page.height() / pixels.height())
                             - int(qint64(top) * page.height() / pixels.height()));
        const QImage band = document->renderArea(area, QSize(pixels.width(), height));
        const double y = target.top() + target.height() * top / pixels.height();
        painter.drawImage(QRectF(target.left(), y, target.width(), target.height() * height / pixels.height()), band);
    }
    if (!painter.end())
        throw Failure("The printer did not take the page.");
}

}  // namespace InvitationPrinter
