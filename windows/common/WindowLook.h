#pragma once

#include <QFont>
#include <QRect>
#include <QString>
#include <Qt>

class QPushButton;
class QWidget;

// What both windows share of their look: a fixed single border with a minimize box and no
// maximize box, Arial bold, push buttons in the larger face, white backgrounds.
namespace WindowLook {

constexpr Qt::WindowFlags FixedWindow = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                        | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                                        | Qt::WindowCloseButtonHint;

QFont arialBold(double points);
QPushButton* pushButton(QWidget* parent, const QString& caption, QRect pixels);
void paintWhite(QWidget& widget);
// Places the window in the middle of its screen.
void centre(QWidget& window);

}  // namespace WindowLook
