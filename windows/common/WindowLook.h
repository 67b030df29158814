#pragma once

#include <QFont>
#include <QRect>
#include <QString>
#include <Qt>

class QLabel;
class QPushButton;
class QWidget;

// What both windows share of their look: a fixed single border with a minimize box and no
// maximize box, Arial bold, push buttons in the larger face, white backgrounds.
namespace WindowLook {

constexpr Qt::WindowFlags FixedWindow = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                        | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                                        | Qt::WindowCloseButtonHint;

QFont arialBold(double points);
// The caption fits the button (see fitCaption).
QPushButton* pushButton(QWidget* parent, const QString& caption, QRect pixels);
// A translated caption longer than its room (a German one, say) is set in smaller type, a
// button's down to 6 points, a label's a little smaller and then on two lines: never clipped.
// A caption that fits is left as it is.
void fitCaption(QPushButton& button);
void fitCaption(QLabel& label, int width);
// The room a button gives its caption.
int captionRoom(const QPushButton& button);
void paintWhite(QWidget& widget);
// Places the window in the middle of its screen.
void centre(QWidget& window);

}  // namespace WindowLook
