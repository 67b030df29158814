#pragma once

#include <QString>
#include <cstdio>

// A log file for what a library in the process prints (the office says "No language
// allowlisted, ..." on standard error), so that the program's own messages or replies keep a
// stream of their own. The log shows only when something fails.
class OutputLog {
public:
    explicit OutputLog(QString path) : mPath(std::move(path)) {}

    // From now on what is written on `descriptor` (STDOUT_FILENO, STDERR_FILENO) goes into the
    // log. Returns a stream that writes where it wrote before, for the caller to keep and
    // close, or null with nothing changed when the log cannot be opened.
    FILE* divert(int descriptor) const;

    // What was written into the log so far, without the blanks around it.
    QString text() const;

    const QString& path() const { return mPath; }

private:
    QString mPath;
};
