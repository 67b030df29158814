/*
 * Helpers that give both windows their shared look: bold Arial, push buttons with captions that
 * fit, label captions that shrink or wrap, white backgrounds and centring on the screen.
 * fitCaption measures the caption first and calls shrunk only when it is too wide.
 */
#include "windows/common/WindowLook.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <algorithm>

namespace WindowLook {

QFont arialBold(double points)
{
    QFont font("Arial");
    font.setPointSizeF(points);
    font.setBold(true);
    return font;
}

QPushButton* pushButton(QWidget* parent, const QString& caption, QRect pixels)
{
    auto* button = new QPushButton(caption, parent);
    button->setFont(arialBold(11.25));
    button->setGeometry(pixels);
    // Called after the geometry is set, because captionRoom reads the button's width.
    fitCaption(*button);
    return button;
}

namespace {

constexpr double SmallestPoints = 6;

// The font, made smaller in quarter points until `text` is no wider than `width`, to no less
// than `smallest`.
QFont shrunk(QFont font, const QString& text, int width, double smallest = SmallestPoints)
{
    // The loop stops before a step would go under `smallest`: from 9 points with a floor of 6, the
    // last size tried is 6, never 5.75.
    while (QFontMetrics(font).horizontalAdvance(text) > width && font.pointSizeF() - 0.25 >= smallest)
        font.setPointSizeF(font.pointSizeF() - 0.25);
    return font;
}

}  // namespace

int captionRoom(const QPushButton& button)
{
    const int margin = button.style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &button)
                       + button.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &button);
    // The margin and frame are taken off both sides: a 100-pixel button with a margin of 6 and a
    // frame of 2 leaves 84 pixels.
    return button.width() - 2 * margin;
}

void fitCaption(QPushButton& button)
{
    if (QFontMetrics(button.font()).horizontalAdvance(button.text()) > captionRoom(button))
        button.setFont(shrunk(button.font(), button.text(), captionRoom(button)));
}

void fitCaption(QLabel& label, int width)
{
    if (QFontMetrics(label.font()).horizontalAdvance(label.text()) <= width)
        return;
    // A little smaller still reads as the other labels; much smaller, two lines read better.
    label.setFont(shrunk(label.font(), label.text(), width, std::max(SmallestPoints, 0.85 * label.font().pointSizeF())));
    // Still too wide at the floor: the label wraps at the given width and takes the height its
    // wrapped text needs.
    if (QFontMetrics(label.font()).horizontalAdvance(label.text()) > width) {
        label.setWordWrap(true);
        label.setFixedWidth(width);
        label.setFixedHeight(label.heightForWidth(width));
    } else {
        label.adjustSize();
    }
}

void paintWhite(QWidget& widget)
{
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, Qt::white);
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

void centre(QWidget& window)
{
    // A window with no screen is left where it is.
    if (QScreen* screen = window.screen())
        window.move(screen->availableGeometry().center() - window.rect().center());
}

}  // namespace WindowLook
