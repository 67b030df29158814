#pragma once

// Faults and waits that only the tests ask for: a worker that dies as a crash would, or hangs,
// at the start of a row, and a shorter least wait for a hung worker. The shipped command has
// none; the command's test build (zozaveved-make-test) reads them from its environment, and
// every part that honours one is handed them.
struct TestHooks {
    int workerDiesAtRow = 0;   // 0: none
    int workerHangsAtRow = 0;  // 0: none
    int leastWaitMs = 0;       // 0: the pool's own
};
