/*
 * Runs the batch's worker processes from a local Qt event loop: start() and make() each open one,
 * which the workers' reply and end callbacks, a signal notifier and timers drive, and quit it once
 * their aim is met. replied() and ended() update the slot of the worker that spoke, then call
 * dispatch() to hand queued rows to ready, idle workers and checkDone() to see whether every row
 * has reached finish(). Jobs go only to slots marked ready, and only a Ready reply marks one, so
 * start() comes before make(). Each row's job is built by the caller's JobOfRow when it is sent,
 * and again when a dead worker's leftover files are looked up.
 */
#include "batch/WorkerPool.h"

#include "base/Failure.h"
#include "base/SignalCatcher.h"
#include "batch/WorkerProcess.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSocketNotifier>
#include <algorithm>

// A leastWaitMs of 0 or less falls back to LeastWaitMs, and an invitationsPerWorker below 1 counts
// as 1, so each worker gets at least one job before its input is closed.
WorkerPool::WorkerPool(const QStringList& profiles, const QString& temporaryFolder, int invitationsPerWorker,
                       Notice notice, int leastWaitMs)
    : mLeastWaitMs(leastWaitMs > 0 ? leastWaitMs : LeastWaitMs), mTemporaryFolder(temporaryFolder), mPerWorker(qMax(1, invitationsPerWorker)), mNotice(std::move(notice)),
      mSlots(size_t(profiles.size()))
{
    for (qsizetype i = 0; i < profiles.size(); ++i)
        mSlots[size_t(i)].profile = profiles[i];
}

WorkerPool::~WorkerPool()
{
    // Set first, so that the ended() callbacks fired while the workers end here neither requeue
    // jobs nor start new workers.
    mClosing = true;
    // Closed all at once, so that they end together rather than one after another.
    const bool stopping = SignalCatcher::requested();
    for (Slot& slot : mSlots)
        if (slot.worker) {
            slot.worker->closeInput();
            // After a Ctrl+C or SIGTERM the workers are also sent SIGTERM; otherwise closing their
            // input lets each finish its job and end by itself.
            if (stopping)
                slot.worker->askToEnd();
        }
    // One deadline for all: each endBy waits only what is left of it before killing its worker.
    const QDeadlineTimer deadline(StopWaitMs);
    for (Slot& slot : mSlots)
        if (slot.worker)
            slot.worker->endBy(deadline);
    for (Slot& slot : mSlots)
        slot.worker.reset();
    mEnded.clear();
}

void WorkerPool::startWorker(Slot& slot)
{
    // Workers kept from earlier ends are freed here, outside their own callbacks; this slot's old
    // worker joins them, since this may run inside its ended callback.
    mEnded.clear();
    if (slot.worker)
        mEnded.push_back(std::move(slot.worker));
    slot.ready = false;
    slot.job = 0;
    slot.given = 0;
    slot.closed = false;
    WorkerProcess::Events events;
    // The callbacks hold the slot by reference, which stays valid because mSlots is sized in the
    // constructor and never resized.
    events.replied = [this, &slot](const WorkerProtocol::Reply& reply) { replied(slot, reply); };
    events.ended = [this, &slot] { ended(slot); };
    slot.worker = std::make_unique<WorkerProcess>(slot.profile, mTemporaryFolder, std::move(events));
    slot.worker->start();
}

bool WorkerPool::start(QString* whyNot, QString* officeSaid)
{
    QEventLoop loop;
    mLoop = &loop;
    QSocketNotifier interruption(SignalCatcher::descriptor(), QSocketNotifier::Read);
    QObject::connect(&interruption, &QSocketNotifier::activated, [&loop] {
        SignalCatcher::take();
        loop.quit();
    });
    for (Slot& slot : mSlots)
        startWorker(slot);
    // The loop runs only while a worker may still become ready: replied() quits it on the first
    // Ready, ended() once no worker is alive.
    if (!SignalCatcher::requested() && !mAnyReady && anyAlive())
        loop.exec();
    mLoop = nullptr;
    // The caller's strings are written only when no worker became ready and there was no
    // interruption.
    if (!mAnyReady && !SignalCatcher::requested()) {
        *whyNot = mWhyNot;
        *officeSaid = mOfficeSaid;
    }
    return mAnyReady && !SignalCatcher::requested();
}

void WorkerPool::make(int rows, const JobOfRow& jobOfRow, const Finished& finished,
                      const std::function<bool()>& meanwhile)
{
    mJobOfRow = jobOfRow;
    // Indexed by row from 1, so element 0 is unused.
    mDeaths = QList<int>(rows + 1, 0);
    mQueue.clear();
    for (int row = 1; row <= rows; ++row)
        mQueue.push_back(row);
    mUnfinished = rows;
    mFinished = finished;
    mMaking = true;
    mDone = false;

    QEventLoop loop;
    mLoop = &loop;
    QSocketNotifier interruption(SignalCatcher::descriptor(), QSocketNotifier::Read);
    QObject::connect(&interruption, &QSocketNotifier::activated, [this] { interrupted(); });
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [this] { this->watch(); });
    watch.start(1000);
    QTimer stopDeadline;
    mStopDeadline = &stopDeadline;
    stopDeadline.setSingleShot(true);
    // Armed by the first interruption: busy workers still running StopWaitMs later are killed, and
    // ended() then removes their half-written files.
    QObject::connect(&stopDeadline, &QTimer::timeout, [this] {
        for (Slot& slot : mSlots)
            if (slot.worker && slot.job > 0)
                slot.worker->kill("ended: the batch was interrupted");
    });
    // A step of the other work whenever the loop has nothing else to do.
    QTimer other;
    if (meanwhile) {
        // A zero-interval timer runs one step of the other work whenever the loop is idle, and
        // stops once it reports nothing more; `meanwhile` is the caller's and outlives the loop.
        QObject::connect(&other, &QTimer::timeout, [&other, &meanwhile] {
            if (!meanwhile())
                other.stop();
        });
        other.start(0);
    }
    // A request that came before make() is handled now rather than waiting for the notifier.
    if (SignalCatcher::requested())
        interrupted();
    // With 0 rows, or with no worker alive (dispatch then fails every row), the batch is already
    // done and the loop is never entered.
    dispatch();
    checkDone();
    if (!mDone)
        loop.exec();
    mLoop = nullptr;
    mStopDeadline = nullptr;
    mMaking = false;
}

void WorkerPool::interrupted()
{
    SignalCatcher::take();
    // A second request kills every worker at once; a first only asks busy workers to end, and
    // dispatch() closes the idle ones' input.
    const bool again = SignalCatcher::requests() > 1;
    for (Slot& slot : mSlots) {
        if (!slot.worker || slot.worker->hasEnded())
            continue;
        if (again)
            slot.worker->kill("ended: the batch was interrupted twice");
        else if (slot.job > 0)
            slot.worker->askToEnd();
    }
    // Started once, so a later request does not push the deadline back.
    if (!again && mStopDeadline && !mStopDeadline->isActive())
        mStopDeadline->start(StopWaitMs);
    dispatch();
    checkDone();
}

qint64 WorkerPool::longestWaitMs() const
{
    const int least = mLeastWaitMs;
    // Before any invitation is made the wait is twice the least, 60 s with the default 30000 ms.
    if (mTimesMs.empty())
        return 2 * qint64(least);  // the first also loads the template
    std::vector<qint64> times = mTimesMs;
    // A median over a copy. Times of 100, 200 and 5000 ms give 200, times 20 is 4000, so the
    // least, 30000, is used; a median of 2000 ms gives 40000.
    const auto middle = times.begin() + std::ptrdiff_t(times.size() / 2);
    std::nth_element(times.begin(), middle, times.end());
    return qMax<qint64>(least, MediansWaited * *middle);
}

void WorkerPool::watch()
{
    const qint64 longest = longestWaitMs();
    for (Slot& slot : mSlots)
        if (slot.worker && slot.job > 0 && slot.since.isValid() && slot.since.elapsed() > longest)
            slot.worker->kill(QString("it did not answer within %1 seconds and was ended").arg((longest + 999) / 1000));
}

InvitationMaker::Files WorkerPool::filesOf(int row) const
{
    try {
        return mJobOfRow(row).files;
    } catch (const Failure&) {
        return {};  // its details no longer read; its files were never sent
    }
}

void WorkerPool::removeLeftovers(int row) const
{
    const InvitationMaker::Files files = filesOf(row);
    for (const QString& path : {files.document, files.picture, files.pdf}) {
        if (path.isEmpty())
            continue;
        // A file is written beside its place as "NAME.XXXXXX" and then renamed (QSaveFile).
        const QFileInfo info(path);
        // For "card.pdf" this matches "card.pdf.a1B2c3" but not "card.pdf.bak"; the wildcard
        // listing alone would take both.
        const QRegularExpression leftover("^" + QRegularExpression::escape(info.fileName()) + "\\.[A-Za-z0-9]{6}$");
        QDir folder = info.absoluteDir();
        for (const QString& name : folder.entryList({info.fileName() + ".*"}, QDir::Files | QDir::Hidden))
            if (leftover.match(name).hasMatch())
                folder.remove(name);
    }
}

void WorkerPool::replied(Slot& slot, const WorkerProtocol::Reply& reply)
{
    switch (reply.kind) {
    case WorkerProtocol::Reply::Kind::Ready:
        slot.ready = true;
        mAnyReady = true;
        // During start() the first Ready ends the wait; during make() it takes a job.
        if (!mMaking) {
            if (mLoop)
                mLoop->quit();
            return;
        }
        dispatch();
        return;
    case WorkerProtocol::Reply::Kind::Unavailable:
        // A disabled slot is never restarted by ended(); the first reason given is the one kept.
        slot.disabled = true;
        if (mWhyNot.isEmpty()) {
            mWhyNot = reply.description;
            mOfficeSaid = reply.officeSaid;
        }
        return;
    case WorkerProtocol::Reply::Kind::Made:
    case WorkerProtocol::Reply::Kind::Failed:
        // A reply for a row the slot no longer holds is dropped, so no row is finished twice.
        if (slot.job == 0 || slot.job != reply.row)
            return;
        const int job = slot.job;
        slot.job = 0;
        if (reply.kind == WorkerProtocol::Reply::Kind::Made) {
            // The recent invitations tell the usual time: a long batch keeps no list of all.
            if (mTimesMs.size() >= TimesKept)
                mTimesMs.erase(mTimesMs.begin());
            mTimesMs.push_back(slot.since.elapsed());
        }
        // Only made invitations are timed, so quick failures do not shorten the wait.
        finish(job, reply.kind == WorkerProtocol::Reply::Kind::Made ? QString() : reply.description);
        dispatch();
        checkDone();
        return;
    }
}

void WorkerPool::ended(Slot& slot)
{
    // Ends caused by the destructor are not handled.
    if (mClosing)
        return;
    const bool wasReady = slot.ready;
    const int job = slot.job;
    slot.job = 0;
    slot.ready = false;
    const QString how = slot.worker->howItEnded();
    if (!wasReady) {
        // It never had its office. Killed while it loaded, when other workers loaded theirs, it
        // gets one more try; a slot that cannot load one is not tried again.
        if (!mAnyReady || ++slot.loadsFailed >= 2)
            slot.disabled = true;
        if (mWhyNot.isEmpty())
            mWhyNot = QString("A worker process ended while its office loaded (%1).").arg(how);
    }
    if (job > 0)
        removeLeftovers(job);
    // Once interrupted, a job that did not finish is left unmade, whatever ended its worker.
    if (job > 0 && !SignalCatcher::requested()) {
        ++mDeaths[job];
        const QString name = QFileInfo(filesOf(job).document).fileName();
        if (mDeaths[job] == 1) {
            mNotice(QString("A worker process ended unexpectedly (%1) while making %2; a new worker makes it again.")
                        .arg(how, name));
            // Put at the front so it is the next job sent; the next death of a worker holding it
            // fails it.
            mQueue.push_front(job);
        } else {
            finish(job, QString("The worker process making it ended unexpectedly (%1)%2.")
                            .arg(how, mDeaths[job] > 1 ? QString(", and so did the one before") : QString()));
        }
    }
    // During start() the wait ends only when no worker is left that might become ready.
    if (!mMaking) {
        if (mLoop && !anyAlive())
            mLoop->quit();
        return;
    }
    // A worker that had its office is replaced while there is work left for it.
    if (!slot.disabled && !mQueue.empty() && !SignalCatcher::requested())
        startWorker(slot);
    dispatch();
    checkDone();
}

void WorkerPool::dispatch()
{
    if (!mMaking)
        return;
    for (Slot& slot : mSlots) {
        if (!slot.worker || slot.worker->hasEnded() || slot.closed || !slot.ready || slot.job > 0)
            continue;
        // An idle worker whose input is closed ends by itself after its last answer.
        if (mQueue.empty() || SignalCatcher::requested()) {
            slot.worker->closeInput();
            slot.closed = true;
            continue;
        }
        const int row = mQueue.front();
        mQueue.pop_front();
        WorkerProtocol::Job job;
        try {
            job = mJobOfRow(row);
        } catch (const Failure& failure) {
            finish(row, failure.description());
            continue;
        }
        slot.job = row;
        slot.since.start();
        slot.worker->send(job);
        // A fresh office once this one has made its share.
        if (++slot.given >= mPerWorker) {
            slot.worker->closeInput();
            slot.closed = true;
        }
    }
    // No worker left that could take the jobs still waiting: they fail with the reason.
    if (!anyAlive() && !SignalCatcher::requested())
        while (!mQueue.empty()) {
            const int job = mQueue.front();
            mQueue.pop_front();
            finish(job, mWhyNot.isEmpty() ? QString("No worker process could make it.") : mWhyNot);
        }
}

void WorkerPool::finish(int row, const QString& failure)
{
    // Counts down to 0, the mark checkDone() waits for.
    --mUnfinished;
    mFinished(row, failure);
}

bool WorkerPool::anyBusy() const
{
    for (const Slot& slot : mSlots)
        if (slot.job > 0)
            return true;
    return false;
}

bool WorkerPool::anyAlive() const
{
    for (const Slot& slot : mSlots)
        if (slot.worker && !slot.worker->hasEnded())
            return true;
    return false;
}

void WorkerPool::checkDone()
{
    if (!mMaking || mDone)
        return;
    // Once interrupted, the batch is done when no worker holds a job; queued rows are then never
    // passed to `finished`.
    if (mUnfinished == 0 || (SignalCatcher::requested() && !anyBusy())) {
        mDone = true;
        if (mLoop)
            mLoop->quit();
    }
}
