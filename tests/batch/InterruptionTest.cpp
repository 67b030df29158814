// zozaveved-make interrupted: it stops between invitations and leaves whole files only.
#include "MakeCommandRun.h"
#include "core/invitation/DetailTable.h"
#include "core/invitation/WeddingDetails.h"
#include "support/AwkwardValues.h"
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

// Ctrl+C reaches every process of the terminal's group: the command and its workers. A kill
// reaches the command alone.
TEST(MakeCommand, AnInterruptedBatchStopsBetweenInvitations)
{
    const QString folder = TestEnvironment::newFolder("batch-interrupted");
    // Each bride is numbered and ends in x, so "Bride 1x" cannot be found inside "Bride 10x".
    QByteArray csv = "Bride's Name,Groom's Name,Bride's Parent,Groom's Parent,Wedding Date,Wedding Year,"
                     "Wedding Time,Wedding Location\n";
    for (int row = 1; row <= 30; ++row)
        csv += QString("Bride %1x,b,c,d,e,f,g,h\n").arg(row).toUtf8();
    writeFile(folder + "/details.csv", csv);
    struct Case {
        const char* what;
        QString jobs;
        bool wholeGroup;
    };
    const Case cases[] = {{"in the command's own process", "1", false},
                          {"two workers, the command killed", "2", false},
                          {"two workers, Ctrl+C to all", "2", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString out = TestEnvironment::newFolder("out");
        const QString temp = TestEnvironment::newFolder("temp");
        // Each case gets new out and temp folders, so files from one case never count in the next.
        QProcess command;
        command.setProcessEnvironment(commandEnvironment(temp));
        // A process group of its own, as a terminal gives a command.
        command.setChildProcessModifier([] { ::setpgid(0, 0); });
        command.start(ZOZAVEVED_MAKE, {"--batch", folder + "/details.csv", "--out-dir", out, "--previews", "--jobs", c.jobs});
        command.setReadChannel(QProcess::StandardError);
        QByteArray errors;
        // Reads errors until the first progress line, or until two minutes pass with no output, so
        // the signal comes after at least one invitation.
        while (!errors.contains("[1/30]") && command.waitForReadyRead(120000))
            errors += command.readAllStandardError();
        ASSERT_TRUE(errors.contains("[1/30]")) << errors.toStdString();
        ::kill(c.wholeGroup ? -pid_t(command.processId()) : pid_t(command.processId()), SIGINT);
        command.waitForFinished(120000);
        errors += command.readAllStandardError();

        ASSERT_EQ(command.exitStatus(), QProcess::NormalExit);
        // NormalExit shows the command handled the signal and exited rather than being killed. 130
        // is 128 plus the number of SIGINT, the shell's code for an interrupted command.
        EXPECT_EQ(command.exitCode(), 130);
        EXPECT_TRUE(errors.contains("zozaveved-make: Interrupted after ")) << errors.toStdString();
        // Whole invitations only, each with its picture and its line, and the work folder is gone.
        const QStringList made = filesIn(out);
        ASSERT_FALSE(made.isEmpty());
        // Fewer than 60 files, which would be 30 rows times a document and a picture, so the batch
        // stopped early.
        EXPECT_LT(made.size(), 60);
        // Each file is named once in the error output, so every file written was reported and
        // every reported file exists.
        EXPECT_EQ(errors.count("invitation-0"), made.size()) << errors.toStdString();  // "[3/30] invitation-003.doc invitation-003.png"
        for (const QString& file : made) {
            // The two digits give the row, for example "03" gives 3 and so "Bride 3x". The
            // extension says which check applies.
            const QRegularExpressionMatch name = QRegularExpression("^invitation-0(\\d\\d)\\.(doc|png)$").match(file);
            ASSERT_TRUE(name.hasMatch()) << file.toStdString();
            const QString bride = QString("Bride %1x").arg(name.captured(1).toInt());
            if (name.captured(2) == "doc") {
                // The test expects the bride's name twice in each document.
                EXPECT_EQ(catdocText(out + "/" + file).count(bride), 2) << file.toStdString();
                EXPECT_TRUE(made.contains(QString(file).replace(".doc", ".png"))) << file.toStdString();
            } else {
                expectAPicture(out + "/" + file);
                EXPECT_TRUE(made.contains(QString(file).replace(".png", ".doc"))) << file.toStdString();
            }
        }
        // An empty temp folder means the work folder was removed.
        EXPECT_EQ(filesIn(temp), QStringList());
    }
}

TEST(MakeCommand, AnInterruptionWhileTheOfficeLoadsEndsCleanly)
{
    const QString folder = TestEnvironment::newFolder("interrupted-early");
    writeFile(folder + "/two.csv", Header + "One,b,c,d,e,f,g,h\nTwo,b,c,d,e,f,g,h\n");
    // SIGTERM must end the command just as SIGINT does, with code 130.
    for (int signal : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(signal);
        const QString temp = TestEnvironment::newFolder("temp");
        QProcess command;
        command.setProcessEnvironment(commandEnvironment(temp));
        command.start(ZOZAVEVED_MAKE, {"--batch", folder + "/two.csv", "--out-dir", folder + "/out"});
        ASSERT_TRUE(command.waitForStarted());
        // The work folder is made just before the office loads.
        while (filesIn(temp).isEmpty() && command.state() == QProcess::Running)
            QThread::msleep(5);
        ::kill(pid_t(command.processId()), signal);
        // Waiting up to two minutes. After that, the exit status and code are checked.
        command.waitForFinished(120000);
        const QString errors = QString::fromUtf8(command.readAllStandardError());
        ASSERT_EQ(command.exitStatus(), QProcess::NormalExit) << errors.toStdString();
        EXPECT_EQ(command.exitCode(), 130) << errors.toStdString();
        // No invitation was finished, and the count still names both rows.
        EXPECT_TRUE(errors.contains("zozaveved-make: Interrupted after 0 of 2 invitations.")) << errors.toStdString();
        EXPECT_EQ(filesIn(temp), QStringList());
        // The out folder is never created when the signal comes before the first invitation.
        EXPECT_FALSE(QFileInfo::exists(folder + "/out"));
    }
}
