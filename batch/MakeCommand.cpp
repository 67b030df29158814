/*
 * Runs one zozaveved-make command: byte arguments are decoded, signals and the file size limit are
 * watched, the options are parsed, and the mode chooses what runs. Help, version and the design
 * list are printed to standard output. Single, batch and stationery modes share a CommandOffice
 * that loads the office only when asked; worker mode serves on the office owner directly. An
 * argument fault is said with a usage hint and returns WrongUsage.
 */
#include "batch/MakeCommand.h"

#include "base/Failure.h"
#include "base/FileSizeLimit.h"
#include "base/SignalCatcher.h"
#include "batch/BatchCommand.h"
#include "batch/BatchWorker.h"
#include "batch/CommandMessages.h"
#include "batch/CommandOffice.h"
#include "batch/MakeOptions.h"
#include "batch/SingleCommand.h"
#include "batch/StationeryCommand.h"

#include <cstdio>

namespace {

int print(const QString& text)
{
    std::fputs(text.toUtf8().constData(), stdout);
    std::fflush(stdout);
    // A printing mode always ends with Success.
    return MakeCommand::Success;
}

}  // namespace

MakeCommand::MakeCommand(OfficeOwner& office, const TestHooks& hooks) : mOffice(office), mHooks(hooks) {}

int MakeCommand::run(const QList<QByteArray>& arguments)
{
    QStringList text;
    try {
        text = MakeOptions::decoded(arguments);
    } catch (const Failure& failure) {
        CommandMessages::sayWrongUsage(failure);
        return WrongUsage;
    }
    return run(text);
}

int MakeCommand::run(const QStringList& arguments)
{
    // Set before parsing, so they hold in every mode; worker mode installs its own termination
    // handling inside serve().
    SignalCatcher::catchRequests();
    FileSizeLimit::watch();
    MakeOptions options;
    try {
        options = MakeOptions::parse(arguments);
    } catch (const Failure& failure) {
        CommandMessages::sayWrongUsage(failure);
        return WrongUsage;
    }
    // Constructing it only stores the owner, so the printing modes never load the office.
    CommandOffice office(mOffice);
    switch (options.mode) {
    case MakeOptions::Mode::Help:
        return print(MakeOptions::usage());
    case MakeOptions::Mode::Version:
        return print(MakeOptions::version());
    case MakeOptions::Mode::ListDesigns:
        return print(MakeOptions::designList());
    case MakeOptions::Mode::Single:
        return SingleCommand::run(options, office);
    case MakeOptions::Mode::Batch:
        return BatchCommand(options, office, mHooks.leastWaitMs).run();
    case MakeOptions::Mode::Stationery:
        return StationeryCommand::run(options, office, mHooks.leastWaitMs);
    case MakeOptions::Mode::Worker:
        // The worker gets the owner, not the CommandOffice, and loads the office itself.
        return BatchWorker::serve(mOffice, mHooks);
    }
    // Reached only when the mode holds a value outside the listed cases.
    return Failed;
}
