#pragma once

// zozaveved-make run as a user runs it, a child process with the real office, and what the
// tests of the command check in what it wrote.
#include "support/PdfReader.h"

#include <QByteArray>
#include <QMap>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <functional>

struct CommandRun {
    bool finished = false;  // ended normally, not by a signal
    int exitCode = -1;
    QString errors;
    QString temp;  // the TEMP folder the command was given
};

// The environment of the command: the test's home, `temp` as its temporary folder, no display.
QProcessEnvironment commandEnvironment(const QString& temp);
// Runs the command to its end with `variables` added to its environment; `inChild` runs in
// the child before it starts (limits). A ZOZAVEVED_TEST_ variable runs the command's test
// build, which honours it.
CommandRun make(const QStringList& arguments, const QMap<QString, QString>& variables = {},
                const std::function<void()>& inChild = {});

// Each value twice in the text: once on each card.
void expectEachTwice(const QString& text, const QStringList& values);
// A batch picture: 1584 pixels wide, at the page's proportions, with something drawn.
void expectAPicture(const QString& path);

// One CSV row: every field quoted, quotes doubled.
QByteArray csvRow(const QStringList& values);
// The rows of a batch, "Bride 1x" ... (so that no bride's name is part of another's).
QByteArray numberedRows(int count);
// The "[n/N] ..." lines of the command's messages.
QStringList progressLines(const QString& errors);

// The phrases of the sample invitation, the cut instruction, and the header of a details file.
extern const QStringList SamplePhrases;
extern const char* const CutInstruction;
extern const QByteArray Header;
