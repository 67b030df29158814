#pragma once

#include "batch/BatchProgress.h"
#include "batch/MakeOptions.h"
#include "batch/WorkerProtocol.h"
#include "core/invitation/InvitationMaker.h"

#include <functional>


// What zozaveved-make does once its command line is read: one invitation, or one for every
// row of a details file. Messages and progress go to standard error.
class MakeCommand {
public:
    enum ExitCode { Success = 0, Failed = 1, WrongUsage = 2, Interrupted = 130 };

    // The whole command: reads the arguments and runs them.
    static int run(const QStringList& arguments);
    // The same as the system hands them over (without the command's name): they must be UTF-8.
    static int run(const QList<QByteArray>& arguments);

    static int makeOne(const MakeOptions& options);
    static int makeBatch(const MakeOptions& options);
    // Envelopes and reply cards.
    static int makeStationery(const MakeOptions& options);

    // "invitation-007" for row 7 of a batch of `count`: at least three digits, more when the
    // batch needs them, so that the names sort in row order.
    static QString batchName(int row, int count);

private:
    // The office and the template, loaded once; null after a reported failure.
    static InvitationMaker* maker();

    // A batch in this process, with its office, or in worker processes with one each.
    using JobOfRow = std::function<WorkerProtocol::Job(int row)>;
    static int makeBatchHere(const MakeOptions& options, const JobOfRow& jobOf, BatchProgress& progress);
    static int makeBatchInWorkers(const MakeOptions& options, const JobOfRow& jobOf, BatchProgress& progress,
                                  int workers);
    // Creates and tries the output folder; false once it has said why it cannot be used.
    static bool prepareFolder(const MakeOptions& options);
    using FilesOfRow = std::function<InvitationMaker::Files(int row)>;
    static void checkTargets(const MakeOptions& options, int count, const FilesOfRow& filesOf);
    // The summary, the combined PDF and the exit code.
    static int endBatch(const MakeOptions& options, BatchProgress& progress);
};
