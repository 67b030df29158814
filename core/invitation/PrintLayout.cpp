#include "core/invitation/PrintLayout.h"

namespace {

QRectF inPoints(const QRect& twips)
{
    return QRectF(twips.x() / 20.0, twips.y() / 20.0, twips.width() / 20.0, twips.height() / 20.0);
}

}  // namespace

PrintLayout::PrintLayout(QSizeF sheet, QRectF printable, const CardStyle& style)
    : mSheet(sheet),
      mPrintable(printable),
      mPage(style.page()),
      mLeftCard(inPoints(style.geometry().leftCut)),
      mRightCard(inPoints(style.geometry().rightCut))
{
}

QRectF PrintLayout::page() const
{
    return QRectF(QPointF((mSheet.width() - mPage.width()) / 2, (mSheet.height() - mPage.height()) / 2), mPage);
}

bool PrintLayout::fits() const
{
    // Half the width of the cut line lies outside its rectangle.
    const double halfLine = 0.375;
    const QRectF cards = mLeftCard.united(mRightCard)
                             .adjusted(-halfLine, -halfLine, halfLine, halfLine)
                             .translated(page().topLeft());
    // A hundredth of a point of slack for sizes that come rounded from the printer.
    return mPrintable.adjusted(-0.01, -0.01, 0.01, 0.01).contains(cards);
}
