#pragma once

#include "batch/MakeOptions.h"

#include <QProcess>
#include <QString>
#include <optional>

// The reply cards made by a second zozaveved-make with an office of its own, while the command
// makes the envelopes: one office works on one core, so the two files are made side by side.
// It writes into the command's private work folder; the command puts the file in place with
// its own, or not at all.
class ReplyCardsProcess {
public:
    // Starts it at once on `profile` (an office profile no other office uses), writing the
    // reply cards that `options` asks for to `output`.
    ReplyCardsProcess(const MakeOptions& options, const QString& output, const QString& profile);
    // Ends it when it is still running: it dies with the command too, however that ends.
    ~ReplyCardsProcess();
    ReplyCardsProcess(const ReplyCardsProcess&) = delete;
    ReplyCardsProcess& operator=(const ReplyCardsProcess&) = delete;

    // Waits for it to end, and returns its exit status; `messages` gets what it said. Nothing
    // when an end of the command is requested first.
    std::optional<int> wait(QString* messages);

private:
    QProcess mProcess;
};
