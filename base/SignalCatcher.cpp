/*
 * Counts outside requests to end in a signal handler, and writes one byte per request into a
 * non-blocking pipe whose read end an event loop can watch. take() drains the pipe, and reset()
 * also clears the count. Both install functions open the pipe before they set the handlers, so a
 * handler always finds the pipe's descriptors already filled in, or -1.
 */
#include "base/SignalCatcher.h"

#include <csignal>
#include <fcntl.h>
#include <initializer_list>
#include <unistd.h>

namespace {

// Written by the handler and read by requests(); volatile sig_atomic_t is the type a handler may
// share with the main flow.
volatile std::sig_atomic_t received = 0;
int wakePipe[2] = {-1, -1};

void note(int)
{
    received = received + 1;
    if (wakePipe[1] >= 0) {
        const char byte = 1;
        // The result is ignored: when the write fails because the pipe is full, an unread byte is
        // already waiting, so the event loop still wakes.
        [[maybe_unused]] const ssize_t written = ::write(wakePipe[1], &byte, 1);
    }
}

void handle(std::initializer_list<int> signals, void (*handler)(int))
{
    struct sigaction action = {};
    // sa_flags stays zero, so there is no SA_RESTART: a blocking call that the signal interrupts
    // returns with EINTR instead of going on.
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    for (int signal : signals)
        sigaction(signal, &action, nullptr);
}

void openPipe()
{
    // Non-blocking: a burst of signals never blocks the handler, and take() reads what is there.
    if (wakePipe[0] < 0 && ::pipe2(wakePipe, O_CLOEXEC | O_NONBLOCK) != 0)
        wakePipe[0] = wakePipe[1] = -1;
}

}  // namespace

void SignalCatcher::catchRequests()
{
    openPipe();
    handle({SIGINT, SIGTERM, SIGHUP}, note);
}

void SignalCatcher::catchTerminationOnly()
{
    openPipe();
    handle({SIGINT, SIGHUP}, SIG_IGN);
    handle({SIGTERM}, note);
}

int SignalCatcher::requests()
{
    return int(received);
}

int SignalCatcher::descriptor()
{
    return wakePipe[0];
}

void SignalCatcher::take()
{
    char bytes[64];
    while (wakePipe[0] >= 0 && ::read(wakePipe[0], bytes, sizeof bytes) > 0) {
    }
}

void SignalCatcher::reset()
{
    take();
    received = 0;
}
