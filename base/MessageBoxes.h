#pragma once

#include <QString>

// Every message box of the program goes through here, so that tests can read and answer
// them without a modal loop.
class MessageBoxes {
public:
    enum class Icon { None, Warning };
    enum class Buttons { Ok, YesNo };
    // The standard message-box results.
    enum Answer { Ok = 1, Yes = 6, No = 7 };

    struct Box {
        QString text;
        QString title;
        Icon icon = Icon::None;
        Buttons buttons = Buttons::Ok;
    };

    virtual ~MessageBoxes() = default;
    virtual Answer ask(const Box& box) = 0;

    // Shows a modal box and waits for the answer. An empty title shows the application title.
    static Answer show(const QString& text, const QString& title = {}, Icon icon = Icon::None,
                       Buttons buttons = Buttons::Ok);

    // Routes every box to `boxes`: the program installs its windowed boxes, tests their own.
    // nullptr restores the default, a line on standard error.
    static void install(MessageBoxes* boxes);
};
