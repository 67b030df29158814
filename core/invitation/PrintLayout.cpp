#include "core/invitation/PrintLayout.h"

PrintLayout::PrintLayout(QSizeF sheet, QRectF printable) : mSheet(sheet), mPrintable(printable) {}

QRectF PrintLayout::page() const
{
    return QRectF(QPointF((mSheet.width() - Page.width()) / 2, (mSheet.height() - Page.height()) / 2), Page);
}

bool PrintLayout::fits() const
{
    // Half the width of the cut line lies outside its rectangle.
    const double halfLine = 0.375;
    const QRectF cards = LeftCard.united(RightCard)
                             .adjusted(-halfLine, -halfLine, halfLine, halfLine)
                             .translated(page().topLeft());
    // A hundredth of a point of slack for sizes that come rounded from the printer.
    return mPrintable.adjusted(-0.01, -0.01, 0.01, 0.01).contains(cards);
}
