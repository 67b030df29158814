#include "batch/WorkerPool.h"

#include "batch/Interruption.h"
#include "batch/WorkerProcess.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QSocketNotifier>
#include <unistd.h>

WorkerPool::WorkerPool(const QStringList& profiles, const QString& temporaryFolder, int invitationsPerWorker,
                       Notice notice)
    : mTemporaryFolder(temporaryFolder), mPerWorker(qMax(1, invitationsPerWorker)), mNotice(std::move(notice)),
      mSlots(size_t(profiles.size()))
{
    for (qsizetype i = 0; i < profiles.size(); ++i)
        mSlots[size_t(i)].profile = profiles[i];
}

WorkerPool::~WorkerPool()
{
    // Closed all at once, so that they end together rather than one after another.
    for (Slot& slot : mSlots)
        if (slot.worker)
            slot.worker->closeInput();
    for (Slot& slot : mSlots)
        slot.worker.reset();
    mEnded.clear();
}

void WorkerPool::startWorker(Slot& slot)
{
    mEnded.clear();
    if (slot.worker)
        mEnded.push_back(std::move(slot.worker));
    slot.ready = false;
    slot.job = 0;
    slot.given = 0;
    slot.closed = false;
    WorkerProcess::Events events;
    events.replied = [this, &slot](const WorkerProtocol::Reply& reply) { replied(slot, reply); };
    events.ended = [this, &slot] { ended(slot); };
    slot.worker = std::make_unique<WorkerProcess>(slot.profile, mTemporaryFolder, std::move(events));
    slot.worker->start();
}

bool WorkerPool::start(QString* whyNot, QString* officeSaid)
{
    QEventLoop loop;
    mLoop = &loop;
    QSocketNotifier interruption(Interruption::descriptor(), QSocketNotifier::Read);
    QObject::connect(&interruption, &QSocketNotifier::activated, [&loop] { loop.quit(); });
    for (Slot& slot : mSlots)
        startWorker(slot);
    if (!Interruption::requested() && !mAnyReady && anyAlive())
        loop.exec();
    mLoop = nullptr;
    if (!mAnyReady && !Interruption::requested()) {
        *whyNot = mWhyNot;
        *officeSaid = mOfficeSaid;
    }
    return mAnyReady && !Interruption::requested();
}

void WorkerPool::make(int rows, const JobOfRow& jobOfRow, const Finished& finished)
{
    mJobOfRow = jobOfRow;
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
    QSocketNotifier interruption(Interruption::descriptor(), QSocketNotifier::Read);
    QObject::connect(&interruption, &QSocketNotifier::activated, [this] {
        char bytes[16];
        [[maybe_unused]] const ssize_t read = ::read(Interruption::descriptor(), bytes, sizeof bytes);
        dispatch();
        checkDone();
    });
    dispatch();
    checkDone();
    if (!mDone)
        loop.exec();
    mLoop = nullptr;
    mMaking = false;
}

void WorkerPool::replied(Slot& slot, const WorkerProtocol::Reply& reply)
{
    switch (reply.kind) {
    case WorkerProtocol::Reply::Kind::Ready:
        slot.ready = true;
        mAnyReady = true;
        if (!mMaking) {
            if (mLoop)
                mLoop->quit();
            return;
        }
        dispatch();
        return;
    case WorkerProtocol::Reply::Kind::Unavailable:
        slot.disabled = true;
        if (mWhyNot.isEmpty()) {
            mWhyNot = reply.description;
            mOfficeSaid = reply.officeSaid;
        }
        return;
    case WorkerProtocol::Reply::Kind::Made:
    case WorkerProtocol::Reply::Kind::Failed:
        if (slot.job == 0 || slot.job != reply.row)
            return;
        const int job = slot.job;
        slot.job = 0;
        finish(job, reply.kind == WorkerProtocol::Reply::Kind::Made ? QString() : reply.description);
        dispatch();
        checkDone();
        return;
    }
}

void WorkerPool::ended(Slot& slot)
{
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
    if (job > 0) {
        ++mDeaths[job];
        const QString name = QFileInfo(mJobOfRow(job).files.document).fileName();
        if (mDeaths[job] == 1 && !Interruption::requested()) {
            mNotice(QString("A worker process ended unexpectedly (%1) while making %2; a new worker makes it again.")
                        .arg(how, name));
            mQueue.push_front(job);
        } else {
            finish(job, QString("The worker process making it ended unexpectedly (%1)%2.")
                            .arg(how, mDeaths[job] > 1 ? QString(", and so did the one before") : QString()));
        }
    }
    if (!mMaking) {
        if (mLoop && !anyAlive())
            mLoop->quit();
        return;
    }
    // A worker that had its office is replaced while there is work left for it.
    if (!slot.disabled && !mQueue.empty() && !Interruption::requested())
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
        if (mQueue.empty() || Interruption::requested()) {
            slot.worker->closeInput();
            slot.closed = true;
            continue;
        }
        slot.job = mQueue.front();
        mQueue.pop_front();
        slot.worker->send(mJobOfRow(slot.job));
        // A fresh office once this one has made its share.
        if (++slot.given >= mPerWorker) {
            slot.worker->closeInput();
            slot.closed = true;
        }
    }
    // No worker left that could take the jobs still waiting: they fail with the reason.
    if (!anyAlive() && !Interruption::requested())
        while (!mQueue.empty()) {
            const int job = mQueue.front();
            mQueue.pop_front();
            finish(job, mWhyNot.isEmpty() ? QString("No worker process could make it.") : mWhyNot);
        }
}

void WorkerPool::finish(int row, const QString& failure)
{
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
    if (mUnfinished == 0 || (Interruption::requested() && !anyBusy())) {
        mDone = true;
        if (mLoop)
            mLoop->quit();
    }
}
