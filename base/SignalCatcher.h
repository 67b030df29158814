#pragma once

// Requests to end from outside: Ctrl+C (SIGINT), SIGTERM and a closed terminal (SIGHUP). The
// handler only counts them and wakes a pipe, so that an event loop watching descriptor() does
// what ending means there: the program closes its windows, the batch command stops its workers.
class SignalCatcher {
public:
    // Every request to end is caught. Installed first thing; while the office loads the signals
    // wait, and its own handlers are replaced by these again (see Office::load).
    static void catchRequests();
    // In a worker process of a batch: Ctrl+C and a closed terminal reach the whole process
    // group, and the command that started the worker decides when it stops; SIGTERM alone
    // stops it. Not restarted: a worker waiting for its next invitation stops waiting.
    static void catchTerminationOnly();

    // How many requests came so far: a second Ctrl+C asks for more haste than the first.
    static int requests();
    static bool requested() { return requests() > 0; }
    // Readable while a request has not been taken (take() empties it), so that an event loop
    // can wait for requests too.
    static int descriptor();
    static void take();

    // Tests only: no request has come.
    static void reset();
};
