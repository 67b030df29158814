#pragma once

#include "batch/WorkerProtocol.h"

#include <QElapsedTimer>
#include <QList>
#include <QTimer>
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
// once more to a new worker. A job that a second worker dies on too is reported failed. A
// worker that does not answer within a time generous for the work is ended and counts as dead.
//
// A request to end (Ctrl+C, SIGTERM) stops the sending of jobs and asks the busy workers to end
// once their invitations are whole; those that have not within a few seconds, and every worker
// at a second request, are ended at once, and what they were writing is removed.
class WorkerPool {
public:
    // `finished` is called once for every job, in the order they finish; an empty failure
    // means the invitation was made.
    using Finished = std::function<void(int row, const QString& failure)>;
    using Notice = std::function<void(const QString& message)>;
    // The job of row `row` (from 1), made when it is sent: a long batch keeps no list of them.
    using JobOfRow = std::function<WorkerProtocol::Job(int row)>;

    // The workers' profiles, one a worker; their work folders go into `temporaryFolder`.
    // `leastWaitMs`, when not 0, stands for LeastWaitMs (tests, so that a hung worker shows in
    // seconds).
    WorkerPool(const QStringList& profiles, const QString& temporaryFolder, int invitationsPerWorker,
               Notice notice, int leastWaitMs = 0);
    // Every worker finishes what it has and ends.
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // The least time a worker is given to answer, and how many times the median invitation's
    // time it is given once some are made.
    static constexpr int LeastWaitMs = 30000;
    static constexpr int MediansWaited = 20;
    // How long busy workers are given to finish once the batch is interrupted.
    static constexpr int StopWaitMs = 2000;

    // Starts the workers and waits until one of them has its office loaded: false when none
    // could load it (`whyNot` and `officeSaid` tell why), or when interrupted meanwhile.
    bool start(QString* whyNot, QString* officeSaid);

    // Makes the jobs of rows 1 to `rows`. Returns when each has finished, or, once
    // interrupted, when the jobs in the workers' hands have.
    // `meanwhile`, when given, runs one step of other work of this process (the envelopes
    // while a worker makes the reply cards) whenever the pool waits, and says whether there is
    // more; what is left when the jobs are done is the caller's.
    void make(int rows, const JobOfRow& jobOfRow, const Finished& finished,
              const std::function<bool()>& meanwhile = {});

private:
    int mLeastWaitMs;
    struct Slot {
        QString profile;
        std::unique_ptr<WorkerProcess> worker;
        bool ready = false;
        int job = 0;     // the row of the job in its hands, 0 for none
        int given = 0;   // jobs sent to this worker
        bool closed = false;
        int loadsFailed = 0;
        bool disabled = false;  // its office cannot be loaded
        QElapsedTimer since;    // since its job was sent
    };

    void startWorker(Slot& slot);
    void replied(Slot& slot, const WorkerProtocol::Reply& reply);
    void ended(Slot& slot);
    void dispatch();
    void finish(int row, const QString& failure);
    bool anyBusy() const;
    bool anyAlive() const;
    void checkDone();
    void interrupted();
    void watch();
    qint64 longestWaitMs() const;
    // The files of row `row`, or none when its details no longer read.
    InvitationMaker::Files filesOf(int row) const;
    // The half-written files that an ended worker may leave beside the job's files.
    void removeLeftovers(int row) const;

    QString mTemporaryFolder;
    int mPerWorker;
    Notice mNotice;
    std::vector<Slot> mSlots;
    // Workers that ended, kept until the next one starts: they end inside their own callbacks.
    std::vector<std::unique_ptr<WorkerProcess>> mEnded;

    JobOfRow mJobOfRow;
    QList<int> mDeaths;  // by row: the workers that died with its job
    std::deque<int> mQueue;
    int mUnfinished = 0;
    Finished mFinished;
    bool mMaking = false;
    bool mDone = false;
    bool mClosing = false;
    static constexpr std::size_t TimesKept = 999;
    std::vector<qint64> mTimesMs;  // how long the last made invitations took
    QTimer* mStopDeadline = nullptr;

    bool mAnyReady = false;
    QString mWhyNot;
    QString mOfficeSaid;
    QEventLoop* mLoop = nullptr;
};
