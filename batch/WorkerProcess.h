#pragma once

#include "batch/WorkerProtocol.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <functional>

// One worker process as the batch command sees it: started with an office profile and a
// temporary folder of its own, sent one job at a time, and heard through its replies and
// its end.
class WorkerProcess {
public:
    // Makes `process`, once started, die with this one, even when this one is killed.
    static void dieWithThisProcess(QProcess& process);

    struct Events {
        std::function<void(const WorkerProtocol::Reply&)> replied;
        std::function<void()> ended;  // after every reply it sent
    };

    WorkerProcess(const QString& profile, const QString& temporaryFolder, Events events);
    // Apart from the constructor: a worker that cannot start says so through `ended`.
    void start();
    // Lets it finish what it has and waits for its end, a few seconds at most.
    ~WorkerProcess();
    WorkerProcess(const WorkerProcess&) = delete;
    WorkerProcess& operator=(const WorkerProcess&) = delete;

    void send(const WorkerProtocol::Job& job);
    // No more jobs: it ends once it has answered the one it has.
    void closeInput();
    // Asks it to end once the invitation in its hands is whole (SIGTERM).
    void askToEnd();
    // Waits until `deadline` for its end, then ends it at once.
    void endBy(const QDeadlineTimer& deadline);
    // Ends it at once, whatever it is doing (SIGKILL): `why` becomes howItEnded().
    void kill(const QString& why);

    bool hasEnded() const { return mEnded; }
    // "killed by signal 9 (Killed)", "exit status 1", or why it could not start.
    QString howItEnded() const;

private:
    void readReplies();
    void end();

    QProcess mProcess;
    Events mEvents;
    bool mEnded = false;
    QString mKilledBecause;
};
