#pragma once

#include "base/MessageBoxes.h"

#include <QList>

// Message boxes that tests read and answer: every box is recorded, and each question takes
// the next queued answer (Ok, or Yes for a Yes/No box, when none is queued).
class AnsweringMessageBoxes : public MessageBoxes {
public:
    AnsweringMessageBoxes() { MessageBoxes::install(this); }
    ~AnsweringMessageBoxes() override { MessageBoxes::install(nullptr); }

    Answer ask(const Box& box) override;

    QList<Box> shown;
    QList<Answer> answers;
    // Runs while a box is "open", as the user could act then.
    std::function<void(const Box&)> whileOpen;

    QStringList texts() const;
};
