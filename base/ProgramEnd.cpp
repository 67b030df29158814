#include "base/ProgramEnd.h"

#include "base/SignalCatcher.h"
#include "base/WorkFolder.h"

#include <QSocketNotifier>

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

void ProgramEnd::endOnTermination()
{
    static QSocketNotifier* notifier = nullptr;
    if (notifier)
        return;
    SignalCatcher::catchRequests();
    if (SignalCatcher::descriptor() < 0)
        return;
    // The handler only counts the request; the event loop ends the program.
    notifier = new QSocketNotifier(SignalCatcher::descriptor(), QSocketNotifier::Read);
    QObject::connect(notifier, &QSocketNotifier::activated, [] {
        SignalCatcher::take();
        EndProgram();
    });
}

void ProgramEnd::reset()
{
    ended = false;
}
