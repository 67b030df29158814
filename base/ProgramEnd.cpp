#include "base/ProgramEnd.h"

#include "base/WorkFolder.h"

#include <QSocketNotifier>

#include <csignal>
#include <cstdlib>
#include <unistd.h>

namespace {

bool ended = false;

void leaveProcess()
{
    // Every settings write was flushed when it was made; the work folder is all that is left.
    WorkFolder::remove();
    std::_Exit(0);
}

std::function<void()> action = leaveProcess;

int terminationPipe[2] = {-1, -1};

void noteTermination(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(terminationPipe[1], &byte, 1);
}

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
    if (terminationPipe[0] >= 0 || ::pipe(terminationPipe) != 0)
        return;
    // The handler only writes a byte; the event loop ends the program.
    auto* notifier = new QSocketNotifier(terminationPipe[0], QSocketNotifier::Read);
    QObject::connect(notifier, &QSocketNotifier::activated, [] {
        char byte;
        [[maybe_unused]] const ssize_t read = ::read(terminationPipe[0], &byte, 1);
        EndProgram();
    });
    struct sigaction handler = {};
    handler.sa_handler = noteTermination;
    sigemptyset(&handler.sa_mask);
    for (int signal : {SIGINT, SIGTERM, SIGHUP})
        sigaction(signal, &handler, nullptr);
}

void ProgramEnd::reset()
{
    ended = false;
}
