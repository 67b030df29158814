/*
 * Checks that OutputRedirect sends both standard output and standard error into one log while any
 * redirect lives, and gives the terminal back after the last one ends. Output written through the
 * C library and output written straight to the descriptor are both covered. Nested redirects, and
 * one made and ended on another thread, all write to the first log. A log that cannot be opened,
 * or an empty path, leaves output on the terminal and reports inactive. Terminal captures what
 * would reach the terminal in a file, so that both results can be compared as text.
 */
#include "base/OutputRedirect.h"
#include "support/Terminal.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <cstdio>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <thread>
#include <unistd.h>

namespace {

QString textOf(const QString& path)
{
    QFile file(path);
    // Gives empty text when the file cannot be opened, so a missing log shows up as a mismatch
    // rather than an error.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Writes on both streams, as the office does, through the C library and straight to the
// descriptors.
void say(const char* what)
{
    // The flush pushes buffered stdout text to the descriptor before the stderr writes, which
    // keeps the order the expected strings rely on.
    std::printf("%s(out) ", what);
    std::fflush(stdout);
    std::fprintf(stderr, "%s(err) ", what);
    // The raw write of "|" bypasses stdio, so it shows that the descriptor itself is redirected;
    // stderr is unbuffered, so its fprintf text comes first.
    EXPECT_EQ(::write(STDERR_FILENO, "|", 1), 1);
}


}  // namespace

TEST(OutputRedirect, WhileItLivesBothStreamsGoToTheLogAndTheTerminalComesBackAfterTheLastOne)
{
    const QString folder = TestEnvironment::newFolder("redirect");
    const QString terminal = folder + "/terminal";
    const QString log = folder + "/office.log";
    bool outerActive = false;
    bool innerActive = false;
    bool otherThreadActive = false;
    {
        const Terminal capture(terminal);
        say("before");
        {
            const OutputRedirect outer(log);
            outerActive = outer.active();
            say("outer");
            {
                // A second one, as a document opened while the office loads: no second move.
                const OutputRedirect inner(folder + "/other.log");
                // The inner redirect reports active, yet its own file is never made and its output
                // goes to the outer log.
                innerActive = inner.active();
                say("inner");
            }
            say("after-inner");
            // One that another thread ends, before this one ends.
            std::thread([&] {
                const OutputRedirect fromAThread(log);
                otherThreadActive = fromAThread.active();
                say("thread");
            }).join();
            say("after-thread");
        }
        say("after");
        {
            // A log in a missing folder cannot be opened, so output stays on the terminal.
            const OutputRedirect nowhere(folder + "/no-such-folder/office.log");
            EXPECT_FALSE(nowhere.active());
            say("nowhere");
        }
        const OutputRedirect none{QString()};
        EXPECT_FALSE(none.active());
    }
    EXPECT_TRUE(outerActive);
    EXPECT_TRUE(innerActive);
    EXPECT_TRUE(otherThreadActive);
    // The terminal file holds exactly the writes made while no redirect was active; every other
    // write is in the log, in order.
    EXPECT_EQ(textOf(terminal).toStdString(), "before(out) before(err) |after(out) after(err) |nowhere(out) nowhere(err) |");
    EXPECT_EQ(textOf(log).toStdString(), "outer(out) outer(err) |inner(out) inner(err) |after-inner(out) after-inner(err) |"
                           "thread(out) thread(err) |after-thread(out) after-thread(err) |");
    EXPECT_FALSE(QFile::exists(folder + "/other.log"));
}
