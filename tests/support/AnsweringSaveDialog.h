#pragma once

#include "windows/preview/SaveDialog.h"

#include <QList>
#include <QStringList>

// Answers the Save dialog in tests: each dialog takes the next queued path (Cancel when none
// is queued), and how every dialog was set up is recorded.
class AnsweringSaveDialog : public SaveDialog::Chooser {
public:
    AnsweringSaveDialog() { SaveDialog::install(this); }
    ~AnsweringSaveDialog() override { SaveDialog::install(nullptr); }

    QString choose(const SaveDialog& dialog) override
    {
        shown.append(dialog);
        return answers.isEmpty() ? QString() : answers.takeFirst();
    }

    QStringList answers;
    QList<SaveDialog> shown;
};
