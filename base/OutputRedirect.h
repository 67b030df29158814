#pragma once

#include <QString>

// While it lives, what the process writes on its standard output and standard error goes to
// the end of a log file (the office prints "No language allowlisted, ..." as it loads a
// document); then both go back to where they went before, the terminal as a rule.
//
// Redirects nest, also from several threads: only the first moves the two descriptors, and
// only the last to end puts them back. Without a log (an empty path, or one that cannot be
// opened) nothing changes.
class OutputRedirect {
public:
    explicit OutputRedirect(const QString& logPath);
    ~OutputRedirect();
    OutputRedirect(const OutputRedirect&) = delete;
    OutputRedirect& operator=(const OutputRedirect&) = delete;

    // True when the output goes to the log while this one lives.
    bool active() const { return mActive; }

private:
    bool mActive = false;
};
