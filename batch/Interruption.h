#pragma once

// Ctrl+C or a request to end (SIGINT, SIGTERM, SIGHUP) stops a batch between two invitations,
// so that no file is left half made and the work folder is removed.
class Interruption {
public:
    // Installed first thing; while the office loads the signals wait, and its own handlers
    // are replaced by these again (see Office::load).
    static void catchSignals();
    // In a worker process: Ctrl+C and a closed terminal reach the whole process group, and the
    // command that started the worker decides when it stops; SIGTERM alone stops it.
    static void catchSignalsInWorker();

    static bool requested();
    // Becomes readable when a request comes, so that an event loop can wait for it too.
    static int descriptor();
};
