// The program as started from a terminal: what it prints on the standard output and error.
#include "app/Forms.h"
#include "app/WeddingInvitation.h"
#include "base/ProgramEnd.h"
#include "base/WorkFolder.h"
#include "core/invitation/CardStyle.h"
#include "support/Terminal.h"
#include "support/SharedOffice.h"
#include "support/AnsweringMessageBoxes.h"
#include "support/TestEnvironment.h"
#include "support/TestFiles.h"
#include "windows/details/Form1.h"
#include "windows/preview/DesignGallery.h"
#include "windows/preview/Form2.h"
#include "windows/preview/StationeryDialog.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

namespace {

// What the office says on its standard error the first time it loads a document.
const QString OfficeNotice = "No language allowlisted";
// Long enough for the office to load and open a document on a busy machine; a start that
// gets there sooner is not held up.
constexpr int OfficeWait = 180000;

struct ConsoleCase {
    const char* what;
    QString platform;
    QString loggingRules;  // empty: not set
    QStringList shown;
    QStringList notShown;
};

QString textOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QString();
}

// The office's log in the work folder that the program made inside `temp`.
QString officeLogIn(const QString& temp)
{
    QDirIterator folders(temp, {"zozaveved-*"}, QDir::Dirs | QDir::NoDotAndDotDot);
    return folders.hasNext() ? textOf(folders.next() + "/office.log") : QString();
}

// Starts the program without XDG_RUNTIME_DIR, which makes Qt say so as it starts. Once the
// template is open (the office's first document has said its notice, on the terminal or into
// its log) the program is ended; or it ends by itself when it cannot start.
QString standardErrorOfAStart(const ConsoleCase& start)
{
    const QString temp = TestEnvironment::newFolder("temp");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("XDG_RUNTIME_DIR");
    environment.remove("QT_LOGGING_RULES");
    // No display, whatever the machine that runs the tests has.
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    if (!start.loggingRules.isEmpty())
        environment.insert("QT_LOGGING_RULES", start.loggingRules);
    environment.insert("QT_QPA_PLATFORM", start.platform);
    environment.insert("TEMP", temp);
    environment.insert("XDG_CACHE_HOME", TestEnvironment::newFolder("cache"));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(ZOZAVEVED_PROGRAM);
    if (!program.waitForStarted())
        return "not started: " + program.errorString();
    // Waiting on the process, not sleeping: only a wait sees that it has ended (a start that
    // fails ends before any folder is made).
    QString printed;
    QElapsedTimer waited;
    waited.start();
    while (!program.waitForFinished(20)) {
        printed += QString::fromLocal8Bit(program.readAllStandardError());
        if (printed.contains(OfficeNotice) || officeLogIn(temp).contains(OfficeNotice) || waited.hasExpired(OfficeWait))
            break;
    }
    if (program.state() == QProcess::Running)
        ::kill(pid_t(program.processId()), SIGTERM);
    program.waitForFinished(-1);
    printed += QString::fromLocal8Bit(program.readAllStandardError());
    return printed + QString::fromLocal8Bit(program.readAllStandardOutput());
}


}  // namespace

TEST(ConsoleNotices, QtNoticesAreQuietUnlessAskedForAndAFailedStartSaysWhy)
{
    const QString runtimeNotice = "XDG_RUNTIME_DIR not set";
    const ConsoleCase cases[] = {
        {"a start as usual, until the template is open", "offscreen", "", {}, {runtimeNotice, OfficeNotice}},
        {"notices asked for", "offscreen", "*.warning=true", {runtimeNotice}, {OfficeNotice}},
        {"a platform that cannot be loaded", "no-such-platform", "",
         {"Could not find the Qt platform plugin \"no-such-platform\"",
          "no Qt platform plugin could be initialized"},
         {runtimeNotice}},
        {"no display to show the windows on", "xcb", "",
         {"could not connect to display", "no Qt platform plugin could be initialized"},
         {runtimeNotice}},
    };
    for (const ConsoleCase& start : cases) {
        SCOPED_TRACE(start.what);
        const QString printed = standardErrorOfAStart(start);
        for (const QString& text : start.shown)
            EXPECT_TRUE(printed.contains(text)) << text.toStdString() << " in:\n" << printed.toStdString();
        for (const QString& text : start.notShown)
            EXPECT_FALSE(printed.contains(text)) << text.toStdString() << " in:\n" << printed.toStdString();
    }
}

// The office prints as it loads and as it opens documents: the template, the gallery's
// designs, the envelopes and reply cards. All of it goes to office.log in the work folder.
TEST(ConsoleNotices, TheOfficesWordsGoToItsLogWhateverTheWindowsDo)
{
    // As the program filters Qt's notices, so that what is left is what the office says.
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false\n*.warning=false"));
    TestEnvironment::clearSettings();
    ProgramEnd::reset();
    AnsweringMessageBoxes boxes;
    const QString guests = TestEnvironment::newFolder("guests") + "/guests.csv";
    writeFile(guests, "Guest,Address\n\"Ms. Amelia Hartley\",\"3 Quay Street\nGalway\"\n");
    const QString saved = TestEnvironment::newFolder("stationery");
    const QString terminal = TestEnvironment::newFolder("terminal") + "/output";
    bool galleryShown = false;
    bool stationeryMade = false;
    {
        const Terminal capture(terminal);
        // As the program starts: the office is loaded and the template opened ahead.
        Form1& details = Forms::form1();
        details.present();
        WeddingInvitation::PrepareNext(officeOwner(), CardStyle::stored());
        details.PushButton3->click();  // the sample
        details.PushButton1->click();  // "Start Creating Template"
        QTimer::singleShot(0, [&] {
            auto* gallery = dynamic_cast<DesignGallery*>(QApplication::activeModalWidget());
            if (!gallery)
                return;
            galleryShown = QTest::qWaitFor([&] { return gallery->thumbnailsReady(); }, OfficeWait);
            gallery->reject();
        });
        Forms::form2().mnuChooseDesign_Click();
        QTimer::singleShot(0, [&] {
            auto* dialog = dynamic_cast<StationeryDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            dialog->setGuestList(guests);
            dialog->folderField()->setText(QDir::toNativeSeparators(saved));
            QTest::mouseClick(dialog->makeButton(), Qt::LeftButton);
            stationeryMade = QTest::qWaitFor([&] { return dialog->progress() == nullptr; }, OfficeWait)
                             && QFile::exists(saved + "/" + StationeryDialog::EnvelopesFile);
            dialog->reject();
        });
        Forms::form2().mnuStationery_Click();
    }
    EXPECT_TRUE(galleryShown);
    EXPECT_TRUE(stationeryMade);
    EXPECT_TRUE(boxes.shown.size() <= 1) << boxes.texts().join("\n").toStdString();  // "... were saved in ..."
    const QString printed = textOf(terminal);
    EXPECT_FALSE(printed.contains(OfficeNotice)) << printed.toStdString();
    EXPECT_TRUE(printed.isEmpty()) << "On the terminal:\n" << printed.toStdString();
    EXPECT_TRUE(textOf(WorkFolder::file("office.log")).contains(OfficeNotice));
    Forms::unloadAll();
    ProgramEnd::reset();
}
