#pragma once

class CommandOffice;
struct MakeOptions;

// zozaveved-make with a guest list: the envelopes, their flap and the reply cards, all put in
// place together or none.
namespace StationeryCommand {
// Returns the command's exit code. `leastWaitMs` as WorkerPool takes it.
int run(const MakeOptions& options, CommandOffice& office, int leastWaitMs = 0);
}
