#include "shell/ProgramEnd.h"

#include "shell/WorkFolder.h"

#include <cstdlib>

namespace {

bool ended = false;

void leaveProcess()
{
    // Every settings write was flushed when it was made; the work folder is all that is left.
    WorkFolder::remove();
    std::_Exit(0);
}

std::function<void()> action = leaveProcess;

}  // namespace

void EndProgram()
{
    if (ended)
        return;
    ended = true;
    action();
}

bool ProgramEnd::hasEnded()
{
    return ended;
}

void ProgramEnd::setAction(std::function<void()> newAction)
{
    action = newAction ? std::move(newAction) : leaveProcess;
}

void ProgramEnd::reset()
{
    ended = false;
}
