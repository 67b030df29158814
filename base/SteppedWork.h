#pragma once

#include <QString>

// Long work done a step at a time, so that whoever runs it can show its progress and stop
// between steps: the window under a progress dialog, the command with lines on a terminal.
class SteppedWork {
public:
    virtual ~SteppedWork() = default;

    virtual int stepCount() const = 0;
    virtual int stepsDone() const = 0;
    bool finished() const { return stepsDone() == stepCount(); }
    // What the next step makes, for a person to read ("envelopes 26 to 50 of 150").
    virtual QString nextStep() const = 0;
    // Runs the next step; throws a Failure that says what went wrong.
    virtual void runStep() = 0;
};
