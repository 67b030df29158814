#include "windows/common/WindowLook.h"

#include <QPushButton>
#include <QScreen>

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
    return button;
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
    if (QScreen* screen = window.screen())
        window.move(screen->availableGeometry().center() - window.rect().center());
}

}  // namespace WindowLook
