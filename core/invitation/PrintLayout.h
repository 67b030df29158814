#pragma once

#include <QRectF>
#include <QSizeF>

// Where the invitation page lies on a sheet of paper when it is printed at true size: the
// centre of the page on the centre of the sheet, never scaled, so that each card is exactly
// 5 x 7 inches. All sizes in points (1/72 inch), relative to the sheet's top-left corner.
class PrintLayout {
public:
    // The template's page: US Letter landscape.
    static constexpr QSizeF Page{792, 612};
    // The two cards with their dashed cut lines, on the page.
    static constexpr QRectF LeftCard{31.2, 54, 360, 504};
    static constexpr QRectF RightCard{401, 54, 360, 504};

    // `printable` is the part of the sheet the printer can print on.
    PrintLayout(QSizeF sheet, QRectF printable);

    QRectF page() const;
    // Both cards, cut lines included, within the printable part of the sheet.
    bool fits() const;

private:
    QSizeF mSheet;
    QRectF mPrintable;
};
