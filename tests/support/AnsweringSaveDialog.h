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

    QString choose(SaveDialog& dialog) override
    {
        shown.append(dialog);
        if (!filters.isEmpty())
            dialog.SelectedFilter = filters.takeFirst();
        return answers.isEmpty() ? QString() : answers.takeFirst();
    }

    QStringList answers;
    // The filter each dialog is left with, when one is queued.
    QStringList filters;
    QList<SaveDialog> shown;
};
