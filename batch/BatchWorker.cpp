#include "batch/BatchWorker.h"

#include "base/Failure.h"
#include "base/WorkFolder.h"
#include "batch/Interruption.h"
#include "batch/WorkerProtocol.h"
#include "core/engine/Office.h"
#include "core/invitation/InvitationMaker.h"

#include <QFile>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

const char* const BatchWorker::Option = "batch-worker";
const char* const BatchWorker::ProfileVariable = "ZOZAVEVED_OFFICE_PROFILE";

namespace {

// The replies have standard output to themselves: what the office prints on standard output
// or standard error goes to a log in the work folder.
FILE* replies = nullptr;

bool send(const QByteArray& line)
{
    return std::fwrite(line.constData(), 1, size_t(line.size()), replies) == size_t(line.size())
           && std::fflush(replies) == 0;
}

QString keepRepliesApart(const QString& logPath)
{
    std::fflush(stdout);
    std::fflush(stderr);
    const int own = ::fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 0);
    replies = own >= 0 ? ::fdopen(own, "w") : nullptr;
    if (!replies)
        return "The worker process cannot keep its replies apart.";
    const int log = ::open(QFile::encodeName(logPath).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (log >= 0) {
        ::dup2(log, STDOUT_FILENO);
        ::dup2(log, STDERR_FILENO);
        ::close(log);
    }
    return {};
}

QString logText(const QString& logPath)
{
    std::fflush(stderr);
    QFile log(logPath);
    return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()).trimmed() : QString();
}

// The next line of standard input, or nothing at its end or at SIGTERM (the wait for a line
// is not resumed after a signal, unlike Qt's own reads).
QByteArray nextLine(QByteArray& pending)
{
    for (;;) {
        const qsizetype end = pending.indexOf('\n');
        if (end >= 0) {
            const QByteArray line = pending.left(end + 1);
            pending.remove(0, end + 1);
            return line;
        }
        char chunk[65536];
        const ssize_t got = ::read(STDIN_FILENO, chunk, sizeof chunk);
        if (got <= 0)
            return {};
        pending.append(chunk, got);
    }
}

}  // namespace

int BatchWorker::serve()
{
    Interruption::catchSignalsInWorker();
    // The command that started it may end first; its writes then fail instead of ending it.
    std::signal(SIGPIPE, SIG_IGN);

    std::unique_ptr<InvitationMaker> maker;
    QString whyNot;
    QString logPath;
    try {
        logPath = WorkFolder::file("office.log");
    } catch (const Failure& failure) {
        whyNot = failure.description();
    }
    if (whyNot.isEmpty())
        whyNot = keepRepliesApart(logPath);
    if (!whyNot.isEmpty()) {
        std::fputs(WorkerProtocol::unavailableLine(whyNot, {}).constData(), stdout);
        return 1;
    }
    try {
        Office* office = Office::load(&whyNot, WorkFolder::path());
        if (office)
            maker = std::make_unique<InvitationMaker>(*office);
    } catch (const Failure& failure) {
        whyNot = failure.description();
    }
    if (!maker) {
        send(WorkerProtocol::unavailableLine(whyNot, logText(logPath)));
        return 1;
    }
    if (!send(WorkerProtocol::readyLine()))
        return 1;

    // Tests only: a worker that dies as a crash would, at the start of this row.
    const int dieAtRow = qEnvironmentVariableIntValue("ZOZAVEVED_TEST_WORKER_DIES_AT_ROW");
    QByteArray pending;
    while (!Interruption::requested()) {
        const QByteArray line = nextLine(pending);
        if (line.isEmpty())
            break;  // the command closed its end, or asked it to stop: no more invitations
        const std::optional<WorkerProtocol::Job> job = WorkerProtocol::job(line);
        if (!job)
            return 1;
        if (job->row == dieAtRow)
            ::kill(::getpid(), SIGKILL);
        QByteArray reply;
        try {
            maker->make(job->details, job->files, CardStyle(), job->wording);
            reply = WorkerProtocol::madeLine(job->row);
        } catch (const Failure& failure) {
            reply = WorkerProtocol::failedLine(job->row, failure.description());
        }
        if (!send(reply))
            break;
    }
    return 0;
}
