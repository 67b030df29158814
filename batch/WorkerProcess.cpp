#include "batch/WorkerProcess.h"

#include "batch/BatchWorker.h"

#include <QCoreApplication>
#include <cstring>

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
    QObject::connect(&mProcess, &QProcess::readyReadStandardOutput, [this] { readReplies(); });
    QObject::connect(&mProcess, &QProcess::finished, [this] { end(); });
    QObject::connect(&mProcess, &QProcess::errorOccurred, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            end();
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
    // The office gives up on a command after 30 seconds; a worker still busy long after
    // that is stuck.
    if (!mProcess.waitForFinished(120000)) {
        mProcess.kill();
        mProcess.waitForFinished(10000);
    }
}

void WorkerProcess::send(const WorkerProtocol::Job& job)
{
    mProcess.write(WorkerProtocol::jobLine(job));
}

void WorkerProcess::closeInput()
{
    mProcess.closeWriteChannel();
}

QString WorkerProcess::howItEnded() const
{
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
