/*
 * Sends every message box through one entry point. show fills in the application title when none
 * is given and hands the box to whatever was installed. With nothing installed, it uses a
 * function-local instance that builds a QMessageBox on the active window. Passing null to install
 * brings back the real boxes.
 */
#include "shell/MessageBoxes.h"

#include "shell/Main.h"

#include <QApplication>
#include <QMessageBox>

namespace {

class RealMessageBoxes : public MessageBoxes {
public:
    Answer ask(const Box& box) override
    {
        QMessageBox message(box.icon == Icon::Warning ? QMessageBox::Warning : QMessageBox::NoIcon,
                            box.title, box.text,
                            box.buttons == Buttons::YesNo ? QMessageBox::Yes | QMessageBox::No
                                                          : QMessageBox::Ok,
                            QApplication::activeWindow());
        const int pressed = message.exec();
        // With a lone OK button the pressed code is ignored; otherwise anything but Yes counts as
        // No.
        if (box.buttons == Buttons::Ok)
            return Ok;
        return pressed == QMessageBox::Yes ? Yes : No;
    }
};

MessageBoxes* installed = nullptr;

}  // namespace

MessageBoxes::Answer MessageBoxes::show(const QString& text, const QString& title, Icon icon,
                                        Buttons buttons)
{
    static RealMessageBoxes real;
    MessageBoxes& boxes = installed ? *installed : real;
    return boxes.ask({text, title.isEmpty() ? Main::ApplicationTitle() : title, icon, buttons});
}

void MessageBoxes::install(MessageBoxes* boxes)
{
    installed = boxes;
}
