#include "batch/WorkerProcess.h"

#include "batch/BatchWorker.h"

#include <QCoreApplication>
#include <csignal>
#include <cstring>
#include <sys/prctl.h>
#include <unistd.h>

WorkerProcess::WorkerProcess(const QString& profile, const QString& temporaryFolder, Events events)
    : mEvents(std::move(events))
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Its work folder inside the command's own, so that nothing is left behind even when it
    // is killed; two offices must not share one profile.
    environment.insert("TEMP", temporaryFolder);
    environment.insert(BatchWorker::ProfileVariable, profile);
    mProcess.setProcessEnvironment(environment);
    // Its messages all come as replies; the office's chatter stays in the worker's log.
    mProcess.setStandardErrorFile(QProcess::nullDevice());
    dieWithThisProcess(mProcess);
    QObject::connect(&mProcess, &QProcess::readyReadStandardOutput, [this] { readReplies(); });
    QObject::connect(&mProcess, &QProcess::finished, [this] { end(); });
    QObject::connect(&mProcess, &QProcess::errorOccurred, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            end();
    });
}

void WorkerProcess::dieWithThisProcess(QProcess& process)
{
    // An orphaned worker would keep its office profile in use. The check after the call
    // covers a command that died first.
    const pid_t parent = ::getpid();
    process.setChildProcessModifier([parent] {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != parent)
            ::_exit(1);
    });
}

void WorkerProcess::start()
{
    mProcess.start(QCoreApplication::applicationFilePath(), {QString("--") + BatchWorker::Option});
}

WorkerProcess::~WorkerProcess()
{
    QObject::disconnect(&mProcess, nullptr, nullptr, nullptr);
    if (mProcess.state() == QProcess::NotRunning)
        return;
    mProcess.closeWriteChannel();
    // An invitation takes a fraction of a second; a worker that has not ended after a few is
    // stuck, and an interrupted batch must end within five.
    endBy(QDeadlineTimer(3000));
}

void WorkerProcess::send(const WorkerProtocol::Job& job)
{
    mProcess.write(WorkerProtocol::jobLine(job));
}

void WorkerProcess::closeInput()
{
    mProcess.closeWriteChannel();
}

void WorkerProcess::askToEnd()
{
    if (mProcess.state() != QProcess::NotRunning)
        mProcess.terminate();
}

void WorkerProcess::endBy(const QDeadlineTimer& deadline)
{
    if (mProcess.state() == QProcess::NotRunning || mProcess.waitForFinished(int(deadline.remainingTime())))
        return;
    mProcess.kill();
    mProcess.waitForFinished(2000);
}

void WorkerProcess::kill(const QString& why)
{
    if (mProcess.state() == QProcess::NotRunning)
        return;
    mKilledBecause = why;
    mProcess.kill();
}

QString WorkerProcess::howItEnded() const
{
    if (!mKilledBecause.isEmpty())
        return mKilledBecause;
    if (mProcess.error() == QProcess::FailedToStart)
        return mProcess.errorString();
    if (mProcess.exitStatus() == QProcess::CrashExit)
        return QString("killed by signal %1 (%2)")
            .arg(mProcess.exitCode())
            .arg(QString::fromLocal8Bit(strsignal(mProcess.exitCode())));
    return QString("exit status %1").arg(mProcess.exitCode());
}

void WorkerProcess::readReplies()
{
    while (mProcess.canReadLine()) {
        const std::optional<WorkerProtocol::Reply> reply = WorkerProtocol::reply(mProcess.readLine());
        if (reply)
            mEvents.replied(*reply);
    }
}

void WorkerProcess::end()
{
    if (mEnded)
        return;
    readReplies();
    mEnded = true;
    mEvents.ended();
}
