#include "batch/StationeryCommand.h"

#include "base/Failure.h"
#include "base/SignalCatcher.h"
#include "base/WorkFolder.h"
#include "base/WriteTarget.h"
#include "batch/CommandMessages.h"
#include "batch/CommandOffice.h"
#include "batch/MakeCommand.h"
#include "batch/MakeOptions.h"
#include "batch/WorkerPool.h"
#include "batch/WorkerProtocol.h"
#include "batch/WorkerProfiles.h"
#include "core/stationery/GuestList.h"
#include "core/stationery/StationeryJob.h"

#include <QDir>
#include <QFileInfo>
#include <QThread>
#include <memory>
#include <unistd.h>

namespace StationeryCommand {

namespace {

using CommandMessages::say;
using CommandMessages::sayError;

// A worker is given this long for each guest's reply card beyond the pool's least wait: a
// sheet of four takes the office about 50 ms to export, and a slow machine five times that.
constexpr int WaitPerGuestMs = 50;

// On a terminal, a line for each step as it is done: the command's progress, as the window's
// progress dialog shows it from the same steps.
class StepLines {
public:
    explicit StepLines(int steps) : mSteps(steps), mShown(::isatty(STDERR_FILENO) == 1) {}
    void done(const QString& what)
    {
        if (mShown)
            say(QString("[%1/%2] %3").arg(++mDone).arg(mSteps).arg(what));
    }

private:
    int mSteps;
    int mDone = 0;
    bool mShown;
};

// One step of the job, unless it is done, interrupted, or failed (then `failure` says why).
bool runStep(StationeryJob& job, StepLines& lines, QString& failure)
{
    if (job.finished() || !failure.isEmpty() || SignalCatcher::requested())
        return false;
    const QString what = job.nextStep();
    try {
        job.runStep();
    } catch (const Failure& error) {
        failure = error.description();
        return false;
    }
    lines.done(what);
    return true;
}

int interruptedOrCommitted(StationeryJob& job)
{
    if (SignalCatcher::requested()) {
        sayError("Interrupted: no envelope or reply card was written.");
        return MakeCommand::Interrupted;
    }
    job.commit();
    return MakeCommand::Success;
}

int makeHere(StationeryJob& job, CommandOffice& office)
{
    if (!office.load())
        return MakeCommand::Failed;
    StepLines lines(job.stepCount());
    QString failure;
    while (runStep(job, lines, failure)) {
    }
    if (!failure.isEmpty())
        throw Failure(failure);
    return interruptedOrCommitted(job);
}

// The reply cards made by a worker process with an office of its own, on another core, while
// this process makes the envelopes; all put in place together.
int makeWithWorker(const MakeOptions& options, const StationeryOrder& order, StationeryJob& job,
                   CommandOffice& office, int leastWaitMs)
{
    const QString target = options.stationery.replyCards.isEmpty() ? options.stationery.replyCardsPdf
                                                                    : options.stationery.replyCards;
    const bool asDocument = !options.stationery.replyCards.isEmpty();
    const QString made = WorkFolder::file(asDocument ? "reply-cards.doc" : "reply-cards.pdf");
    const WorkerProfiles profile(1, WorkFolder::path());
    const int wait = leastWaitMs > 0 ? leastWaitMs
                                     : WorkerPool::LeastWaitMs + WaitPerGuestMs * int(qMax<qsizetype>(order.guests.size(), 1));
    WorkerPool pool(profile.folders(), WorkFolder::path(), 1, sayError, wait);
    if (!CommandOffice::startWorkers(pool))
        return MakeCommand::Failed;
    if (!office.load())
        return MakeCommand::Failed;
    StepLines lines(job.stepCount() + 1);
    QString failure;
    QString replyFailure;
    WorkerProtocol::Job replyCards;
    replyCards.row = 1;
    replyCards.style = order.style;
    replyCards.wording = order.wording;
    replyCards.replyCards = order;
    (asDocument ? replyCards.files.document : replyCards.files.pdf) = made;
    pool.make(
        1, [&replyCards](int) { return replyCards; },
        [&](int, const QString& failed) {
            replyFailure = failed;
            lines.done("the reply cards");
        },
        [&] { return runStep(job, lines, failure); });
    while (runStep(job, lines, failure)) {
    }
    if (!failure.isEmpty())
        throw Failure(failure);
    if (!replyFailure.isEmpty() && !SignalCatcher::requested())
        throw Failure(replyFailure);
    job.addMade(made, target);
    return interruptedOrCommitted(job);
}

}  // namespace

int run(const MakeOptions& options, CommandOffice& office, int leastWaitMs)
{
    // The guest list is read, and every name fitted, before the office loads: a fault of the
    // list writes nothing.
    StationeryOrder order;
    order.style = options.style;
    order.wording = options.wording;
    order.reply = options.reply;
    order.envelope = options.envelope.value_or(Envelopes::forPaper(options.style.paper()));
    order.returnPlace = options.stationery.flap.isEmpty() ? StationeryOrder::ReturnPlace::Front
                                                          : StationeryOrder::ReturnPlace::Flap;
    // With the envelopes, the reply cards are made by a worker process on another core.
    const bool twoOffices = QThread::idealThreadCount() > 1
                            && (!options.stationery.replyCards.isEmpty() || !options.stationery.replyCardsPdf.isEmpty())
                            && (!options.stationery.envelopes.isEmpty() || !options.stationery.flap.isEmpty());
    StationeryFiles here = options.stationery;
    if (twoOffices)
        here.replyCards = here.replyCardsPdf = QString();
    std::unique_ptr<StationeryJob> job;
    try {
        if (!options.guestList.isEmpty()) {
            const GuestList list = GuestList::read(options.guestList);
            for (const QString& warning : list.warnings())
                CommandMessages::sayWarning(warning);
            if (list.guests().isEmpty())
                throw Failure(QString("%1 holds no guests: it has a header row only.")
                                  .arg(QDir::toNativeSeparators(options.guestList)));
            order.guests = list.guests();
            order.guestList = QDir::toNativeSeparators(options.guestList);
        }
        job = std::make_unique<StationeryJob>(office.owner(), order, here);
        // The reply cards' text is checked and fitted here too, before an office loads, and
        // their file is never one of the others.
        if (twoOffices) {
            StationeryJob(office.owner(), order, {{}, {}, options.stationery.replyCards, options.stationery.replyCardsPdf});
            const QString replyCards = options.stationery.replyCards + options.stationery.replyCardsPdf;
            for (const QString& other : {options.stationery.envelopes, options.stationery.flap})
                if (!other.isEmpty() && WriteTarget::sameFile(replyCards, other))
                    throw Failure(QString("%1 is named for two files.").arg(QDir::toNativeSeparators(replyCards)));
        }
    } catch (const Failure& failure) {
        sayError(failure.description());
        return MakeCommand::Failed;
    }
    try {
        if (!twoOffices)
            return makeHere(*job, office);
        return makeWithWorker(options, order, *job, office, leastWaitMs);
    } catch (const Failure& failure) {
        sayError(failure.description());
        return MakeCommand::Failed;
    }
}

}  // namespace StationeryCommand
