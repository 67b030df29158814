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

    // A request to end from outside (Ctrl+C, a logout, kill) ends the program as closing a
    // window does, so the work folder goes too. Installed first thing, before the office
    // loads; the office's own handlers would end the process at once, and Office::load puts
    // these back after it.
    static void endOnTermination();

    // Tests only: the program runs again.
    static void reset();
};
