#include "base/OutputRedirect.h"

#include <QFile>
#include <cstdio>
#include <fcntl.h>
#include <mutex>
#include <unistd.h>

namespace {

std::mutex lock;
int depth = 0;
// Where standard output and standard error went before the first redirect.
int savedOutput = -1;
int savedError = -1;

void flushBoth()
{
    std::fflush(stdout);
    std::fflush(stderr);
}

}  // namespace

OutputRedirect::OutputRedirect(const QString& logPath)
{
    if (logPath.isEmpty())
        return;
    const std::lock_guard<std::mutex> held(lock);
    if (depth > 0) {
        ++depth;
        mActive = true;
        return;
    }
    const int log = ::open(QFile::encodeName(logPath).constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (log < 0)
        return;
    savedOutput = ::fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 0);
    savedError = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    if (savedOutput < 0 || savedError < 0) {
        for (int saved : {savedOutput, savedError})
            if (saved >= 0)
                ::close(saved);
        savedOutput = savedError = -1;
        ::close(log);
        return;
    }
    // What the program wrote before still goes where it was meant to.
    flushBoth();
    ::dup2(log, STDOUT_FILENO);
    ::dup2(log, STDERR_FILENO);
    ::close(log);
    depth = 1;
    mActive = true;
}

OutputRedirect::~OutputRedirect()
{
    if (!mActive)
        return;
    const std::lock_guard<std::mutex> held(lock);
    if (--depth > 0)
        return;
    // What the office left in the streams' buffers belongs in the log too.
    flushBoth();
    ::dup2(savedOutput, STDOUT_FILENO);
    ::dup2(savedError, STDERR_FILENO);
    ::close(savedOutput);
    ::close(savedError);
    savedOutput = savedError = -1;
}
