#include "base/MessageBoxes.h"

#include "base/ApplicationTitle.h"

#include <cstdio>

namespace {

// Without windows (a command, or before the program installs its boxes) a box is a line
// on standard error, and a question is answered No.
class LineMessageBoxes : public MessageBoxes {
public:
    Answer ask(const Box& box) override
    {
        std::fputs((box.title + ": " + box.text + '\n').toLocal8Bit().constData(), stderr);
        return box.buttons == Buttons::YesNo ? No : Ok;
    }
};

MessageBoxes* installed = nullptr;

}  // namespace

MessageBoxes::Answer MessageBoxes::show(const QString& text, const QString& title, Icon icon,
                                        Buttons buttons)
{
    static LineMessageBoxes lines;
    MessageBoxes& boxes = installed ? *installed : lines;
    return boxes.ask({text, title.isEmpty() ? Title::ApplicationTitle() : title, icon, buttons});
}

void MessageBoxes::install(MessageBoxes* boxes)
{
    installed = boxes;
}
