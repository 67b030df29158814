// zozaveved-make's worker processes: the same files as one process, and none lost when one dies.
#include "MakeCommandRun.h"
#include "core/invitation/DetailTable.h"
#include "core/invitation/WeddingDetails.h"
#include "support/AwkwardValues.h"
#include "support/ChildProcesses.h"
#include "support/DocumentText.h"
#include "support/OverflowMarks.h"
#include "support/PdfReader.h"
#include "support/SampleWedding.h"
#include "support/SharedOffice.h"
#include "support/TestEnvironment.h"
#include "support/TestFiles.h"
#include "support/WeddingSets.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>
#include <QUrl>
#include <QXmlStreamReader>
#include <csignal>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

// The same CSV is run with one job and with two, and the stderr and output files are compared.
TEST(MakeCommand, TwoWorkersMakeWhatOneProcessMakes)
{
    const QString folder = TestEnvironment::newFolder("jobs");
    QByteArray csv = csvRow(DetailTable::keys());
    for (const QStringList& row : awkwardInvitations())
        csv += csvRow(row);
    // The too-long row guarantees one failure, so both runs end with exit code 1. With five
    // progress lines in all, awkwardInvitations supplies three rows.
    csv += csvRow(WeddingSets::tooLong().front().set.values);  // a row that fails
    csv += csvRow(SampleWedding);
    writeFile(folder + "/details.csv", csv);

    CommandRun runs[2];
    for (int jobs : {1, 2}) {
        const QString name = QString::number(jobs);
        // Each run gets its own output folder and combined PDF name, so the runs cannot touch each
        // other's files.
        runs[jobs - 1] = make({"--batch", folder + "/details.csv", "--out-dir", folder + "/out" + name, "--previews",
                               "--pdfs", "--combined-pdf", folder + "/all" + name + ".pdf", "--jobs", name});
        ASSERT_TRUE(runs[jobs - 1].finished);
        EXPECT_EQ(runs[jobs - 1].exitCode, 1) << runs[jobs - 1].errors.toStdString();
        EXPECT_EQ(filesIn(runs[jobs - 1].temp), QStringList());
    }
    // The same lines, in the same order, and the same summary.
    EXPECT_EQ(progressLines(runs[1].errors).size(), 5) << runs[1].errors.toStdString();
    EXPECT_EQ(progressLines(runs[1].errors), progressLines(runs[0].errors)) << runs[1].errors.toStdString();
    // After swapping the combined-PDF name, the whole of stderr must match, including the failure
    // text and the summary, not just the progress lines.
    EXPECT_EQ(QString(runs[1].errors).replace("all2.pdf", "all1.pdf"), runs[0].errors);

    const QStringList files = filesIn(folder + "/out1");
    // Each successful row yields three files: doc, preview and pdf. The regex counts progress
    // lines where ".doc" is followed by a space and a file name, not by "failed"; four such lines
    // would mean 12 files.
    EXPECT_EQ(files.size(), 3 * progressLines(runs[0].errors).filter(QRegularExpression("\\.doc [^f]")).size());
    EXPECT_EQ(filesIn(folder + "/out2"), files);
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        const QString one = folder + "/out1/" + file;
        const QString two = folder + "/out2/" + file;
        // Files are compared by content rather than by bytes: catdoc text for .doc, extracted text
        // for .pdf, and pixel size for previews.
        if (file.endsWith(".doc"))
            EXPECT_EQ(catdocText(two), catdocText(one));
        else if (file.endsWith(".pdf"))
            EXPECT_EQ(readPdf(two).text, readPdf(one).text);
        else
            EXPECT_EQ(QImage(two).size(), QImage(one).size());
    }
    // One failed row means no combined PDF is written in either run.
    EXPECT_FALSE(QFileInfo::exists(folder + "/all1.pdf"));
    EXPECT_FALSE(QFileInfo::exists(folder + "/all2.pdf"));
    // Each worker had an office profile of its own.
    for (const char* profile : {"1", "2"})
        EXPECT_TRUE(QFileInfo(TestEnvironment::root() + "/cache/Zozaveved/worker-profiles/" + profile + "/user")
                        .isDir())
            << profile;
}

// Both workers are killed right after the first progress line appears; every row must still be
// made, and the command must exit 0.
TEST(MakeCommand, AKilledWorkerLosesNoInvitation)
{
    const QString folder = TestEnvironment::newFolder("killed-worker");
    writeFile(folder + "/details.csv", numberedRows(12));
    const QString temp = TestEnvironment::newFolder("temp");
    QProcess command;
    command.setProcessEnvironment(commandEnvironment(temp));
    command.start(ZOZAVEVED_MAKE, {"--batch", folder + "/details.csv", "--out-dir", folder + "/out", "--pdfs",
                                   "--combined-pdf", folder + "/all.pdf", "--jobs", "2"});
    command.setReadChannel(QProcess::StandardError);
    QByteArray errors;
    // Stderr is read until "[1/12]" shows up; if no data arrives for 120 seconds, the loop gives
    // up and the worker count check below reports what was read.
    while (!errors.contains("[1/12]") && command.waitForReadyRead(120000))
        errors += command.readAllStandardError();
    // Both: the one that made row 1 is making another, the other may still be loading its office.
    const QList<qint64> workers = childrenOf(command.processId());
    // Exactly two children are expected, matching --jobs 2; killing both tests that every row in
    // progress is handed to a new worker.
    ASSERT_EQ(workers.size(), 2) << errors.toStdString();
    for (qint64 worker : workers)
        ::kill(pid_t(worker), SIGKILL);
    command.waitForFinished(120000);
    errors += command.readAllStandardError();
    const QString said = QString::fromUtf8(errors);

    ASSERT_EQ(command.exitStatus(), QProcess::NormalExit);
    // Exit code 0 shows that rows made again after a worker's death are not counted as failures.
    EXPECT_EQ(command.exitCode(), 0) << said.toStdString();
    // Said, and made again by a new worker.
    EXPECT_TRUE(QRegularExpression("zozaveved-make: A worker process ended unexpectedly \\(killed by signal 9 "
                                   "\\(Killed\\)\\) while making invitation-0\\d\\d\\.doc; a new worker makes it again\\.\n")
                    .match(said)
                    .hasMatch())
        << said.toStdString();
    QStringList expected;
    for (int row = 1; row <= 12; ++row)
        expected << QString("[%1/12] invitation-%2.doc invitation-%2.pdf").arg(row).arg(row, 3, 10, QChar('0'));
    EXPECT_EQ(progressLines(said), expected);
    // 24 files means 12 documents plus their 12 PDFs, with no leftovers from the killed workers.
    EXPECT_EQ(filesIn(folder + "/out").size(), 24);
    for (int row = 1; row <= 12; ++row)
        EXPECT_EQ(catdocText(folder + QString("/out/invitation-%1.doc").arg(row, 3, 10, QChar('0')))
                      .count(QString("Bride %1x").arg(row)),
                  2)
            << row;
    // The combined PDF still has one page per row, including rows made again.
    EXPECT_EQ(readPdf(folder + "/all.pdf").pages, 12);
    EXPECT_EQ(filesIn(temp), QStringList());
}

TEST(MakeCommand, AnInvitationThatTwoWorkersDieOnFailsAlone)
{
    const QString folder = TestEnvironment::newFolder("dying-row");
    writeFile(folder + "/details.csv", numberedRows(4));
    // The test hook makes every worker die on row 2, so the retry dies too, and that row alone
    // fails.
    const CommandRun run = make({"--batch", folder + "/details.csv", "--out-dir", folder + "/out", "--combined-pdf",
                                 folder + "/all.pdf", "--jobs", "2"},
                                {{"ZOZAVEVED_TEST_WORKER_DIES_AT_ROW", "2"}});
    ASSERT_TRUE(run.finished);
    // Rows 1, 3 and 4 succeed around the failed row; the single failure sets exit code 1.
    EXPECT_EQ(run.exitCode, 1);
    const QString killed = "killed by signal 9 (Killed)";
    for (const QString& line :
         {"zozaveved-make: A worker process ended unexpectedly (" + killed
              + ") while making invitation-002.doc; a new worker makes it again.\n",
          QString("[1/4] invitation-001.doc\n"),
          "[2/4] invitation-002.doc failed (row from line 3): The worker process making it ended unexpectedly ("
              + killed + "), and so did the one before.\n",
          QString("[3/4] invitation-003.doc\n[4/4] invitation-004.doc\n"),
          QString("zozaveved-make: 1 of 4 invitations failed.\n")})
        EXPECT_TRUE(run.errors.contains(line)) << line.toStdString() << "\n" << run.errors.toStdString();
    EXPECT_EQ(progressLines(run.errors).size(), 4);
    EXPECT_EQ(filesIn(folder + "/out"), QStringList({"invitation-001.doc", "invitation-003.doc", "invitation-004.doc"}));
    // With one row failed, the combined PDF is not written at all.
    EXPECT_FALSE(QFileInfo::exists(folder + "/all.pdf"));
    EXPECT_EQ(filesIn(run.temp), QStringList());
}

// ZOZAVEVED_MAKE is the build without test hooks, so the dies-at-row variable must have no effect.
TEST(MakeCommand, TheShippedCommandTakesNoFaultFromItsEnvironment)
{
    const QString folder = TestEnvironment::newFolder("no-hooks");
    writeFile(folder + "/details.csv", numberedRows(2));
    const QString temp = TestEnvironment::newFolder("no-hooks-temp");
    QProcessEnvironment environment = commandEnvironment(temp);
    // This is the same variable the hooked build obeys in the previous test.
    environment.insert("ZOZAVEVED_TEST_WORKER_DIES_AT_ROW", "1");
    QProcess command;
    command.setProcessEnvironment(environment);
    command.start(ZOZAVEVED_MAKE, {"--batch", folder + "/details.csv", "--out-dir", folder + "/out", "--jobs", "2"});
    ASSERT_TRUE(command.waitForFinished(300000));
    // Exit code 0 and both files present show that no worker died on row 1.
    EXPECT_EQ(command.exitCode(), 0) << command.readAllStandardError().toStdString();
    EXPECT_EQ(filesIn(folder + "/out"), QStringList({"invitation-001.doc", "invitation-002.doc"}));
}
