#pragma once

#include "core/invitation/CardStyle.h"

#include <QRectF>
#include <QSizeF>

// Where the invitation page lies on a sheet of paper when it is printed at true size: the
// centre of the page on the centre of the sheet, never scaled, so that each card is exactly
// 5 x 7 inches. All sizes in points (1/72 inch), relative to the sheet's top-left corner.
class PrintLayout {
public:
    // `printable` is the part of the sheet the printer can print on; the page and its cards
    // are those of `style`.
    PrintLayout(QSizeF sheet, QRectF printable, const CardStyle& style = CardStyle());

    QRectF page() const;
    // Both cards, cut lines included, within the printable part of the sheet.
    bool fits() const;

private:
    QSizeF mSheet;
    QRectF mPrintable;
    QSizeF mPage;
    // The two cards with their dashed cut lines, on the page.
    QRectF mLeftCard;
    QRectF mRightCard;
};
