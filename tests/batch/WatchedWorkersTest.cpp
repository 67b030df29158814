// The workers of a batch are watched: one that hangs is ended and its row made again, a request
// to end stops the batch whatever the workers do, and no worker outlives its command.
#include "MakeCommandRun.h"
#include "support/ChildProcesses.h"
#include "support/TestEnvironment.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <csignal>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

bool isRunning(qint64 pid)
{
    // A dead child that was not yet waited for is a zombie: it runs no more.
    QFile status(QString("/proc/%1/stat").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = status.readAll();
    return !text.mid(text.lastIndexOf(')') + 2, 1).startsWith('Z');
}

// Everything the batch wrote is whole: no file is left half written beside its place.
void expectWholeFilesOnly(const QString& out)
{
    for (const QString& name : filesIn(out))
        EXPECT_TRUE(QRegularExpression("^invitation-\\d{3}\\.(doc|pdf)$").match(name).hasMatch()) << name.toStdString();
}

}  // namespace

TEST(WatchedWorkers, AWorkerThatHangsIsEndedAndItsRowMadeAgainOnce)
{
    const QString folder = TestEnvironment::newFolder("hung-worker");
    writeFile(folder + "/details.csv", numberedRows(5));
    // Every worker that gets row 3 hangs on it: the first is ended and a second tries it.
    const CommandRun run = make({"--batch", folder + "/details.csv", "--out-dir", folder + "/out", "--jobs", "2"},
                                {{"ZOZAVEVED_TEST_WORKER_HANGS_AT_ROW", "3"}, {"ZOZAVEVED_TEST_LEAST_WAIT_MS", "2000"}});
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 1) << run.errors.toStdString();
    EXPECT_TRUE(run.errors.contains(QRegularExpression(
        "A worker process ended unexpectedly \\(it did not answer within \\d+ seconds and was ended\\) while making "
        "invitation-003.doc; a new worker makes it again.")))
        << run.errors.toStdString();
    EXPECT_TRUE(run.errors.contains(QRegularExpression(
        "\\[3/5\\] invitation-003.doc failed \\(row from line 4\\): The worker process making it ended unexpectedly "
        "\\(it did not answer within \\d+ seconds and was ended\\), and so did the one before.")))
        << run.errors.toStdString();
    EXPECT_EQ(progressLines(run.errors).size(), 5);
    EXPECT_EQ(filesIn(folder + "/out"), QStringList({"invitation-001.doc", "invitation-002.doc", "invitation-004.doc",
                                                     "invitation-005.doc"}));
    EXPECT_EQ(filesIn(run.temp), QStringList());
}

TEST(WatchedWorkers, ARequestToEndStopsTheBatchWhateverTheWorkersDo)
{
    const QString folder = TestEnvironment::newFolder("hung-interrupted");
    writeFile(folder + "/details.csv", numberedRows(8));
    struct Case {
        const char* what;
        QList<int> signals;
    };
    const Case cases[] = {{"Ctrl+C", {SIGINT}}, {"Ctrl+C twice", {SIGINT, SIGINT}}, {"SIGTERM", {SIGTERM}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString out = TestEnvironment::newFolder("out");
        const QString temp = TestEnvironment::newFolder("temp");
        QProcessEnvironment environment = commandEnvironment(temp);
        environment.insert("ZOZAVEVED_TEST_WORKER_HANGS_AT_ROW", "2");
        QProcess command;
        command.setProcessEnvironment(environment);
        command.start(ZOZAVEVED_MAKE_WITH_TEST_HOOKS, {"--batch", folder + "/details.csv", "--out-dir", out, "--pdfs", "--jobs", "2"});
        // Row 2 hangs; the other worker goes on with the rows after it.
        ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(out + "/invitation-003.doc"); }, 120000));
        const QList<qint64> workers = childrenOf(command.processId());
        for (int signal : c.signals)
            ::kill(pid_t(command.processId()), signal);
        ASSERT_TRUE(command.waitForFinished(60000));
        EXPECT_EQ(command.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(command.exitCode(), 130);
        const QString errors = QString::fromUtf8(command.readAllStandardError());
        EXPECT_TRUE(errors.contains(QRegularExpression("Interrupted after \\d+ of 8 invitations."))) << errors.toStdString();
        EXPECT_FALSE(errors.contains("[2/8] invitation-002.doc failed")) << errors.toStdString();
        for (qint64 worker : workers)
            EXPECT_TRUE(QTest::qWaitFor([worker] { return !isRunning(worker); }, 10000)) << worker;
        expectWholeFilesOnly(out);
        EXPECT_FALSE(QFileInfo::exists(out + "/invitation-002.doc"));
        EXPECT_EQ(filesIn(temp), QStringList());
    }
}

TEST(WatchedWorkers, NoWorkerOutlivesItsCommandOrItsProfile)
{
    const QString folder = TestEnvironment::newFolder("orphans");
    writeFile(folder + "/details.csv", numberedRows(6));
    const QString cache = TestEnvironment::newFolder("orphan-cache");
    const QString temp = TestEnvironment::newFolder("temp");
    QProcessEnvironment environment = commandEnvironment(temp);
    environment.insert("XDG_CACHE_HOME", cache);
    environment.insert("ZOZAVEVED_TEST_WORKER_HANGS_AT_ROW", "1");
    QProcess command;
    command.setProcessEnvironment(environment);
    command.start(ZOZAVEVED_MAKE_WITH_TEST_HOOKS, {"--batch", folder + "/details.csv", "--out-dir", folder + "/out", "--jobs", "2"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(folder + "/out/invitation-002.doc"); }, 120000));
    const QList<qint64> workers = childrenOf(command.processId());
    ASSERT_EQ(workers.size(), 2);
    // Killed as no handler can see: its workers go with it.
    ::kill(pid_t(command.processId()), SIGKILL);
    command.waitForFinished(10000);
    for (qint64 worker : workers)
        EXPECT_TRUE(QTest::qWaitFor([worker] { return !isRunning(worker); }, 10000)) << worker;

    // A worker holds the lock of its own profile while it lives, not the command that started
    // it; the next batch takes other profiles meanwhile.
    QProcess busy;
    busy.setProcessEnvironment(environment);
    busy.start(ZOZAVEVED_MAKE_WITH_TEST_HOOKS, {"--batch", folder + "/details.csv", "--out-dir", folder + "/out-busy", "--jobs", "2"});
    const QString profiles = cache + "/Zozaveved/worker-profiles";
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(folder + "/out-busy/invitation-002.doc"); }, 120000));
    const QList<qint64> busyWorkers = childrenOf(busy.processId());
    ASSERT_FALSE(busyWorkers.isEmpty());
    QList<qint64> holders;
    for (const char* lock : {"/1.lock", "/2.lock"})
        if (QFileInfo::exists(profiles + lock))
            holders.append(contentOf(profiles + lock).split('\n').value(0).toLongLong());
    for (qint64 worker : busyWorkers)
        EXPECT_TRUE(holders.contains(worker)) << worker;
    const CommandRun next = make({"--batch", folder + "/details.csv", "--out-dir", folder + "/out-next", "--jobs", "2"},
                                 {{"XDG_CACHE_HOME", cache}});
    EXPECT_EQ(next.exitCode, 0) << next.errors.toStdString();
    EXPECT_TRUE(QFileInfo(profiles + "/3/user").isDir());
    EXPECT_TRUE(QFileInfo(profiles + "/4/user").isDir());
    ::kill(pid_t(busy.processId()), SIGKILL);
    busy.waitForFinished(10000);
}
