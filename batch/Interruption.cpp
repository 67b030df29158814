/*
 * Turns SIGINT, SIGTERM and SIGHUP into a flag polled through requested() and a byte written into
 * a non-blocking pipe, whose read end descriptor() hands to event loops. A worker ignores SIGINT
 * and SIGHUP and reacts to SIGTERM alone.
 */
#include "batch/Interruption.h"

#include <csignal>
#include <fcntl.h>
#include <initializer_list>
#include <unistd.h>

namespace {

volatile std::sig_atomic_t interrupted = 0;
int wakePipe[2] = {-1, -1};

void note(int)
{
    interrupted = 1;
    if (wakePipe[1] >= 0) {
        const char byte = 1;
        // Only the flag and a one-byte write happen in the handler; when the pipe is full the byte
        // is dropped, but the pipe is already readable and the flag set.
        [[maybe_unused]] const ssize_t written = ::write(wakePipe[1], &byte, 1);
    }
}

void handle(std::initializer_list<int> signals, void (*handler)(int))
{
    // sa_flags stays zero: with no SA_RESTART a blocking read returns when the signal arrives.
    struct sigaction action = {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    for (int signal : signals)
        sigaction(signal, &action, nullptr);
}

}  // namespace

void Interruption::catchSignals()
{
    // The pipe is made once; if that fails both ends become -1, so note() only sets the flag and
    // descriptor() returns -1.
    if (wakePipe[0] < 0 && ::pipe2(wakePipe, O_CLOEXEC | O_NONBLOCK) != 0)
        wakePipe[0] = wakePipe[1] = -1;
    handle({SIGINT, SIGTERM, SIGHUP}, note);
}

void Interruption::catchSignalsInWorker()
{
    handle({SIGINT, SIGHUP}, SIG_IGN);
    // Without SA_RESTART: a worker waiting for its next invitation stops waiting.
    handle({SIGTERM}, note);
}

bool Interruption::requested()
{
    return interrupted != 0;
}

int Interruption::descriptor()
{
    return wakePipe[0];
}
