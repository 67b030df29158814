// Its own program: the office can be loaded only once a process, and here it is never loaded.
#include "app/Forms.h"
#include "app/IsInstalled.h"
#include "base/ProgramEnd.h"
#include "support/AnsweringMessageBoxes.h"
#include "support/TestEnvironment.h"
#include "support/TestFiles.h"
#include "windows/details/Form1.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <csignal>
#include <gtest/gtest.h>
#include <signal.h>

namespace {

// Starts the program afresh; the start-up check runs as the window loads.
void start()
{
    // Unloading first makes form1() build a new window, and the check runs as it loads; ProgramEnd
    // is reset so an earlier end is not mistaken for this one.
    Forms::unloadAll();
    ProgramEnd::reset();
    Forms::form1().present();
}

}  // namespace

TEST(StartUp, WithoutASafeTemporaryFolderSaysWhyAndEnds)
{
    // A new folder opened to others serves as both temporary folders.
    const QString open = TestEnvironment::newFolder("open");
    QFile::setPermissions(open, QFile::Permissions(0x7777));
    const QByteArray oldTemp = qgetenv("TEMP"), oldTmpDir = qgetenv("TMPDIR");
    qputenv("TEMP", QFile::encodeName(open));
    qputenv("TMPDIR", QFile::encodeName(open));
    AnsweringMessageBoxes boxes;
    start();
    // Restored straight after start, so later tests use the real temporary folders.
    qputenv("TEMP", oldTemp);
    qputenv("TMPDIR", oldTmpDir);

    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_TRUE(boxes.shown[0].text.startsWith("There is no safe folder for temporary files: " + open + " lets others"))
        << boxes.shown[0].text.toStdString();
    EXPECT_TRUE(ProgramEnd::hasEnded());
    EXPECT_FALSE(Forms::form1().isVisible());
    // Nothing may be created in the folder that was refused.
    EXPECT_EQ(filesIn(open), QStringList());
}

TEST(StartUp, AnOfficeProfileThatCannotBeMadeGivesTheStartUpMessage)
{
    // The cache folder is a file: the profile cannot be made, whoever runs the program.
    const QString cache = TestEnvironment::root() + "/cache-file";
    // An empty file stands where the cache folder would be.
    QFile(cache).open(QIODevice::WriteOnly);
    const QByteArray oldCache = qgetenv("XDG_CACHE_HOME");
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cache));
    AnsweringMessageBoxes boxes;
    start();
    qputenv("XDG_CACHE_HOME", oldCache);

    ASSERT_EQ(boxes.shown.size(), 1);
    // The same message as when no office is found.
    EXPECT_EQ(boxes.shown[0].text, IsInstalled::WordUnavailableMessage());
    EXPECT_TRUE(ProgramEnd::hasEnded());
    EXPECT_FALSE(Forms::form1().isVisible());
}

TEST(StartUp, AnEndRequestedWhileTheOfficeLoadsIsACleanEnd)
{
    // Each signal is sent to a separately started copy of the program, so the office loads in that
    // process only.
    for (int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        const QString temp = TestEnvironment::newFolder("temp");
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("TEMP", temp);
        // Offscreen, so no display is needed; a fresh cache folder is given to each run.
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("XDG_CACHE_HOME", TestEnvironment::newFolder("cache"));
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(ZOZAVEVED_PROGRAM);
        ASSERT_TRUE(program.waitForStarted());
        // The work folder is made just before the office loads.
        while (filesIn(temp).isEmpty() && program.state() == QProcess::Running)
            QThread::msleep(5);
        ::kill(pid_t(program.processId()), signal);
        // Waits up to two minutes. A clean end means a normal exit with code 0 and nothing left in
        // the temporary folder.
        program.waitForFinished(120000);
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
        EXPECT_EQ(filesIn(temp), QStringList());
    }
}
