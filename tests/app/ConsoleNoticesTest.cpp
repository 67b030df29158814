// The built program started as from a terminal: what it prints on the standard error.
#include "support/TestEnvironment.h"

#include <QDir>
#include <QProcess>
#include <gtest/gtest.h>
#include <signal.h>

namespace {

struct ConsoleCase {
    const char* what;
    QString platform;
    QString loggingRules;  // empty: not set
    QStringList shown;
    QStringList notShown;
};

// Starts the program without XDG_RUNTIME_DIR, which makes Qt say so as it starts; once the
// program has made its work folder it is ended, or it ends by itself when it cannot start.
QString standardErrorOfAStart(const ConsoleCase& start)
{
    const QString temp = TestEnvironment::newFolder("temp");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("XDG_RUNTIME_DIR");
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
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
    while (QDir(temp).isEmpty() && !program.waitForFinished(5)) {
    }
    if (program.state() == QProcess::Running)
        ::kill(pid_t(program.processId()), SIGTERM);
    program.waitForFinished(-1);
    return QString::fromLocal8Bit(program.readAllStandardError());
}

}  // namespace

TEST(ConsoleNotices, QtNoticesAreQuietUnlessAskedForAndAFailedStartSaysWhy)
{
    const QString runtimeNotice = "XDG_RUNTIME_DIR not set";
    const ConsoleCase cases[] = {
        {"a start as usual", "offscreen", "", {}, {runtimeNotice}},
        {"notices asked for", "offscreen", "*.warning=true", {runtimeNotice}, {}},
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
