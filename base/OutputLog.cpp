/*
 * Moves a standard descriptor into an append-only log and reads the log back.
 */
#include "base/OutputLog.h"

#include <QFile>
#include <fcntl.h>
#include <unistd.h>

FILE* OutputLog::divert(int descriptor) const
{
    // Buffered output is flushed first, so text written earlier still goes to the old target.
    std::fflush(stdout);
    std::fflush(stderr);
    const int log = ::open(QFile::encodeName(mPath).constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (log < 0)
        return nullptr;
    // The old target is duplicated before dup2 replaces the descriptor, so the returned stream
    // still reaches it. On any failure the new descriptors are closed and the descriptor keeps its
    // target.
    const int own = ::fcntl(descriptor, F_DUPFD_CLOEXEC, 0);
    FILE* stream = own >= 0 ? ::fdopen(own, "w") : nullptr;
    if (!stream) {
        if (own >= 0)
            ::close(own);
        ::close(log);
        return nullptr;
    }
    ::dup2(log, descriptor);
    ::close(log);
    return stream;
}

QString OutputLog::text() const
{
    std::fflush(stdout);
    std::fflush(stderr);
    QFile log(mPath);
    return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()).trimmed() : QString();
}
