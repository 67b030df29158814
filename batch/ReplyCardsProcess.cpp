/*
 * Makes the reply cards in a child run of this same program. The constructor turns the relevant
 * MakeOptions back into a command line and starts the child at once. That line always carries the
 * output, design, paper and wording, plus guests, reply-by and each return-address line when
 * present; the office profile goes in an environment variable. wait polls until the child ends or
 * an interruption is requested, then returns the child's standard error and exit code. The
 * destructor kills a child that is still running.
 */
#include "batch/ReplyCardsProcess.h"

#include "batch/BatchWorker.h"
#include "batch/MakeCommand.h"
#include "batch/WorkerProcess.h"
#include "base/SignalCatcher.h"

#include <QCoreApplication>

ReplyCardsProcess::ReplyCardsProcess(const MakeOptions& options, const QString& output, const QString& profile)
{
    // Design, paper and wording are always passed, so the child uses the parent's choices rather
    // than its own defaults.
    QStringList arguments{"--reply-cards", output, "--design", options.style.design().name(), "--paper",
                          Papers::fileStem(options.style.paper()), "--wording", options.wording};
    if (!options.guestList.isEmpty())
        arguments += QStringList{"--guests", options.guestList};
    if (!options.reply.replyBy.isEmpty())
        arguments += QStringList{"--reply-by", options.reply.replyBy};
    // One option per line keeps the lines apart, because the child's parse appends every
    // --return-address it gets.
    for (const QString& line : options.reply.returnAddress)
        arguments += QStringList{"--return-address", line};
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(BatchWorker::ProfileVariable, profile);
    mProcess.setProcessEnvironment(environment);
    // Standard error is kept apart from standard output so wait can return it as the child's
    // messages.
    mProcess.setProcessChannelMode(QProcess::SeparateChannels);
    WorkerProcess::dieWithThisProcess(mProcess);
    mProcess.start(QCoreApplication::applicationFilePath(), arguments);
}

ReplyCardsProcess::~ReplyCardsProcess()
{
    if (mProcess.state() == QProcess::NotRunning)
        return;
    mProcess.kill();
    mProcess.waitForFinished(5000);
}

std::optional<int> ReplyCardsProcess::wait(QString* messages)
{
    // Polls in 200 ms steps so an interruption is noticed while the child runs. NotRunning ends
    // the loop too, since waitForFinished returns false at once when no process is running.
    while (!mProcess.waitForFinished(200))
        if (SignalCatcher::requested() || mProcess.state() == QProcess::NotRunning)
            break;
    if (SignalCatcher::requested())
        return std::nullopt;
    *messages = QString::fromUtf8(mProcess.readAllStandardError());
    // A crash or a failed start reports Failed, with the process's error text, instead of the exit
    // code.
    if (mProcess.exitStatus() != QProcess::NormalExit || mProcess.error() == QProcess::FailedToStart) {
        *messages += QString("zozaveved-make: the process making the reply cards ended unexpectedly (%1).\n")
                         .arg(mProcess.errorString());
        return MakeCommand::Failed;
    }
    return mProcess.exitCode();
}
