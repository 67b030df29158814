#pragma once

#include "batch/WorkerProtocol.h"

#include <QList>
#include <QStringList>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

class QEventLoop;
class WorkerProcess;

// The worker processes of a batch, one an office profile, and the jobs spread over them:
// each worker is sent its next job as soon as it answers the last one.
//
// A worker is replaced by a fresh one after a fixed number of invitations, since the office
// grows with every document it opens; and when it dies (a crash, kill -9), its job is given
// once more to a new worker. A job that a second worker dies on too is reported failed.
class WorkerPool {
public:
    // `finished` is called once for every job, in the order they finish; an empty failure
    // means the invitation was made.
    using Finished = std::function<void(int row, const QString& failure)>;
    using Notice = std::function<void(const QString& message)>;

    // The workers' profiles, one a worker; their work folders go into `temporaryFolder`.
    WorkerPool(const QStringList& profiles, const QString& temporaryFolder, int invitationsPerWorker,
               Notice notice);
    // Every worker finishes what it has and ends.
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // Starts the workers and waits until one of them has its office loaded: false when none
    // could load it (`whyNot` and `officeSaid` tell why), or when interrupted meanwhile.
    bool start(QString* whyNot, QString* officeSaid);

    // Makes every job. Returns when each has finished, or, once interrupted, when the jobs
    // in the workers' hands have.
    void make(const QList<WorkerProtocol::Job>& jobs, const Finished& finished);

private:
    struct Slot {
        QString profile;
        std::unique_ptr<WorkerProcess> worker;
        bool ready = false;
        int job = -1;    // the index of the job in its hands
        int given = 0;   // jobs sent to this worker
        bool closed = false;
        int loadsFailed = 0;
        bool disabled = false;  // its office cannot be loaded
    };

    void startWorker(Slot& slot);
    void replied(Slot& slot, const WorkerProtocol::Reply& reply);
    void ended(Slot& slot);
    void dispatch();
    void finish(int job, const QString& failure);
    bool anyBusy() const;
    bool anyAlive() const;
    void checkDone();

    QString mTemporaryFolder;
    int mPerWorker;
    Notice mNotice;
    std::vector<Slot> mSlots;
    // Workers that ended, kept until the pool goes: they end inside their own callbacks.
    std::vector<std::unique_ptr<WorkerProcess>> mEnded;

    QList<WorkerProtocol::Job> mJobs;
    QList<int> mDeaths;  // a job's workers that died with it
    std::deque<int> mQueue;
    int mUnfinished = 0;
    Finished mFinished;
    bool mMaking = false;
    bool mDone = false;

    bool mAnyReady = false;
    QString mWhyNot;
    QString mOfficeSaid;
    QEventLoop* mLoop = nullptr;
};
