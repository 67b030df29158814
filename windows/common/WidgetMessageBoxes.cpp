/*
 * Shows one modal Qt message box over the active window, with a warning icon or none, and turns
 * the pressed button into the program's own answer.
 */
#include "windows/common/WidgetMessageBoxes.h"

#include <QApplication>
#include <QMessageBox>

MessageBoxes::Answer WidgetMessageBoxes::ask(const Box& box)
{
    QMessageBox message(box.icon == Icon::Warning ? QMessageBox::Warning : QMessageBox::NoIcon, box.title,
                        box.text,
                        box.buttons == Buttons::YesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok,
                        QApplication::activeWindow());
    const int pressed = message.exec();
    // An Ok box has only one answer, whatever closed it.
    if (box.buttons == Buttons::Ok)
        return Ok;
    return pressed == QMessageBox::Yes ? Yes : No;
}
