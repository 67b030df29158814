#pragma once

#include <functional>

// EndProgram: the program ends at once, and no further handler of any window runs.
void EndProgram();

class ProgramEnd {
public:
    static bool hasEnded();

    // What ending does. The program's own action cleans up and leaves the process; tests
    // install one that only records, so they can watch the end without ending themselves.
    static void setAction(std::function<void()> action);

    // Tests only: the program runs again.
    static void reset();
};
