#pragma once

#include <QString>

// While it lives, what this test program writes on its standard output and error goes into the
// file at `path`: the terminal that a test stands for.
class Terminal {
public:
    explicit Terminal(const QString& path);
    ~Terminal();
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;

private:
    int mOutput;
    int mError;
};
