#include "batch/BatchWorker.h"

#include "base/Failure.h"
#include "base/OutputLog.h"
#include "base/SignalCatcher.h"
#include "base/WorkFolder.h"
#include "batch/WorkerProtocol.h"
#include "core/engine/OfficeOwner.h"
#include "core/invitation/InvitationMaker.h"
#include "core/stationery/StationeryJob.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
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

// The reply cards of an order, put in place as the job names them; a request to end stops
// them between two steps, and nothing is put in place then.
void makeReplyCards(OfficeOwner& office, const WorkerProtocol::Job& job)
{
    StationeryJob cards(office, *job.replyCards, {{}, {}, job.files.document, job.files.pdf});
    while (!cards.finished()) {
        if (SignalCatcher::requested())
            throw Failure("Interrupted before the reply cards were made.");
        cards.runStep();
    }
    cards.commit();
}

}  // namespace

int BatchWorker::serve(OfficeOwner& office, const TestHooks& hooks)
{
    SignalCatcher::catchTerminationOnly();
    // The command that started it may end first; its writes then fail instead of ending it.
    std::signal(SIGPIPE, SIG_IGN);

    std::unique_ptr<InvitationMaker> maker;
    QString whyNot;
    std::optional<OutputLog> log;
    try {
        log.emplace(WorkFolder::file("office.log"));
        replies = log->divert(STDOUT_FILENO);
        if (!replies)
            whyNot = "The worker process cannot keep its replies apart.";
        else if (FILE* errors = log->divert(STDERR_FILENO))
            std::fclose(errors);
    } catch (const Failure& failure) {
        whyNot = failure.description();
    }
    if (!whyNot.isEmpty()) {
        std::fputs(WorkerProtocol::unavailableLine(whyNot, {}).constData(), stdout);
        return 1;
    }
    try {
        if (office.load(&whyNot, WorkFolder::path()))
            maker = std::make_unique<InvitationMaker>(office);
    } catch (const Failure& failure) {
        whyNot = failure.description();
    }
    if (!maker) {
        send(WorkerProtocol::unavailableLine(whyNot, log->text()));
        return 1;
    }
    if (!send(WorkerProtocol::readyLine()))
        return 1;

    QByteArray pending;
    while (!SignalCatcher::requested()) {
        const QByteArray line = nextLine(pending);
        if (line.isEmpty())
            break;  // the command closed its end, or asked it to stop: no more invitations
        const std::optional<WorkerProtocol::Job> job = WorkerProtocol::job(line);
        if (!job)
            return 1;
        if (job->row == hooks.workerDiesAtRow)
            ::kill(::getpid(), SIGKILL);
        if (job->row == hooks.workerHangsAtRow)
            ::kill(::getpid(), SIGSTOP);
        QByteArray reply;
        try {
            if (job->replyCards)
                makeReplyCards(office, *job);
            else
                maker->make(job->details, job->files, job->style, job->wording);
            reply = WorkerProtocol::madeLine(job->row);
        } catch (const Failure& failure) {
            reply = WorkerProtocol::failedLine(job->row, failure.description());
        }
        if (!send(reply))
            break;
    }
    return 0;
}
