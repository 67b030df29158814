#pragma once

#include "batch/WorkerProtocol.h"
#include "core/invitation/InvitationMaker.h"

#include <QString>
#include <functional>

class BatchProgress;
class CommandOffice;
struct MakeOptions;

// zozaveved-make with a details file: an invitation for every row, in this process or in
// worker processes with an office each, then the summary and the combined PDF.
class BatchCommand {
public:
    // `leastWaitMs` as WorkerPool takes it.
    BatchCommand(const MakeOptions& options, CommandOffice& office, int leastWaitMs = 0);

    // Returns the command's exit code.
    int run();

    // "invitation-007" for row 7 of a batch of `count`: at least three digits, more when the
    // batch needs them, so that the names sort in row order.
    static QString batchName(int row, int count);

private:
    using JobOfRow = std::function<WorkerProtocol::Job(int row)>;
    using FilesOfRow = std::function<InvitationMaker::Files(int row)>;

    // A batch in this process, with its office, or in worker processes with one each.
    int makeHere(const JobOfRow& jobOf, BatchProgress& progress);
    int makeInWorkers(const JobOfRow& jobOf, BatchProgress& progress, int workers);
    // Creates and tries the output folder; false once it has said why it cannot be used.
    bool prepareFolder();
    // Told before the office loads: throws a Failure for a target that may not be written.
    void checkTargets(int count, const FilesOfRow& filesOf);
    // The summary, the combined PDF and the exit code.
    int end(BatchProgress& progress);

    const MakeOptions& mOptions;
    CommandOffice& mOffice;
    int mLeastWaitMs;
};
