#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>

#include "batch/TestHooks.h"

class OfficeOwner;

// What zozaveved-make does once its command line is read: one invitation, one for every row
// of a details file, or the envelopes and reply cards of a guest list; each kind of work is a
// command of its own (SingleCommand, BatchCommand, StationeryCommand). Messages and progress
// go to standard error (CommandMessages).
class MakeCommand {
public:
    enum ExitCode { Success = 0, Failed = 1, WrongUsage = 2, Interrupted = 130 };

    // The office of the process is `office`'s, loaded when the work needs it.
    explicit MakeCommand(OfficeOwner& office, const TestHooks& hooks = {});

    // The whole command: reads the arguments and runs them.
    int run(const QStringList& arguments);
    // The same as the system hands them over (without the command's name): they must be UTF-8.
    int run(const QList<QByteArray>& arguments);

private:
    OfficeOwner& mOffice;
    TestHooks mHooks;
};
