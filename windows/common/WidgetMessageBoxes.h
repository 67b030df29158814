#pragma once

#include "base/MessageBoxes.h"

// The program's message boxes: modal Qt message boxes over the active window.
class WidgetMessageBoxes : public MessageBoxes {
public:
    Answer ask(const Box& box) override;
};
