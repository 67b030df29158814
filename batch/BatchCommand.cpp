/*
 * Makes a batch of invitations from a details CSV. It reads the rows, works out from the options
 * which files each row writes, and checks all of those targets before the office loads. It then
 * makes the invitations either in this process or through a WorkerPool of worker processes,
 * reporting each row to BatchProgress. end() turns that progress into the summary and the exit
 * code, and into the combined PDF when no row failed. SignalCatcher is consulted before the output
 * folder is made, before each row made here, and at the end.
 */
#include "batch/BatchCommand.h"

#include "base/Failure.h"
#include "base/SignalCatcher.h"
#include "base/WorkFolder.h"
#include "base/WriteTarget.h"
#include "batch/BatchProgress.h"
#include "batch/CommandMessages.h"
#include "batch/CommandOffice.h"
#include "batch/DetailsCsv.h"
#include "batch/MakeCommand.h"
#include "batch/MakeOptions.h"
#include "batch/WorkerPool.h"
#include "batch/WorkerProfiles.h"
#include "core/invitation/CombinedPdf.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QThread>
#include <memory>
#include <sys/stat.h>
#include <vector>

namespace {

using CommandMessages::say;
using CommandMessages::sayError;

// A worker gets a fresh office after this many invitations: the office grows with every
// document it opens, by about 0.4 MB an invitation with its picture and PDF, from about
// 225 MB once loaded. Measured with bench/BatchBench.cpp --memory, this keeps a worker of a
// long batch within 5 % of one that makes 25 invitations; starting one costs about 1.5 s.
constexpr int InvitationsPerWorker = 60;

}  // namespace

// mOptions and mOffice are references, so both must outlive the command.
BatchCommand::BatchCommand(const MakeOptions& options, CommandOffice& office, int leastWaitMs)
    : mOptions(options), mOffice(office), mLeastWaitMs(leastWaitMs)
{
}

QString BatchCommand::batchName(int row, int count)
{
    // Example: count 150 gives width 3 and "invitation-007"; count 1200 gives width 4 and
    // "invitation-0007".
    const int width = qMax(3, int(QString::number(count).size()));
    return QString("invitation-%1").arg(row, width, 10, QChar('0'));
}

int BatchCommand::run()
{
    std::unique_ptr<DetailsCsv> csv;
    try {
        // A details file that cannot be read ends the command before any target is checked.
        csv = std::make_unique<DetailsCsv>(mOptions.detailsFile);
    } catch (const Failure& failure) {
        sayError(failure.description());
        return MakeCommand::Failed;
    }
    if (csv->rowCount() == 0) {
        sayError(QString("%1 holds no invitations: it has a header row only.")
                     .arg(QDir::toNativeSeparators(mOptions.detailsFile)));
        return MakeCommand::Failed;
    }

    const int count = csv->rowCount();
    // A relative output folder becomes absolute against the current folder, so every row's file
    // names are absolute.
    const QString folder = QDir(mOptions.outputFolder).absolutePath();
    try {
        // The pages of the combined PDF: the invitations' own PDFs, or copies in the work folder.
        const QString pages = mOptions.combinedPdf.isEmpty() || mOptions.batchPdfs ? QString() : WorkFolder::path();
        // What each row writes and says, worked out when it is needed.
        const auto filesOf = [this, count, folder, pages](int row) {
            const QString name = batchName(row, count);
            // The document is always written; the picture and PDF stay empty unless the options
            // ask for them.
            InvitationMaker::Files files{folder + "/" + name + ".doc", {}, {}};
            if (mOptions.batchPreviews)
                files.picture = folder + "/" + name + ".png";
            // Separate PDFs go to the output folder and also serve as the combined PDF's pages;
            // with only --combined-pdf, each row's PDF goes into the work folder under the same
            // name.
            if (mOptions.batchPdfs)
                files.pdf = folder + "/" + name + ".pdf";
            else if (!mOptions.combinedPdf.isEmpty())
                files.pdf = pages + "/" + name + ".pdf";
            return files;
        };
        const DetailsCsv& rows = *csv;
        // A row's own wording and design take the place of the command's; the paper falls back to
        // the command's when the row gives none.
        const auto jobOf = [this, &rows, filesOf](int row) {
            const DetailsCsv::Row& read = rows.row(row);
            return WorkerProtocol::Job{row, read.details, filesOf(row),
                                       read.wording.isEmpty() ? mOptions.wording : read.wording,
                                       CardStyle(read.design ? *read.design : mOptions.style.design(),
                                                 read.paper.value_or(mOptions.style.paper()))};
        };
        // What a row reports to progress. said.pdf is filled only for a combined PDF, so that
        // progress.pages() can list the pages for CombinedPdf::write.
        const auto rowOf = [this, &rows, count, filesOf](int row) {
            const QString name = batchName(row, count);
            BatchProgress::Row said{name + ".doc", {}, rows.line(row), {}};
            if (mOptions.batchPreviews)
                said.also.append(name + ".png");
            if (mOptions.batchPdfs)
                said.also.append(name + ".pdf");
            if (!mOptions.combinedPdf.isEmpty())
                said.pdf = filesOf(row).pdf;
            return said;
        };
        // Runs before the office or any worker starts, so a bad target costs no startup time.
        checkTargets(count, filesOf);
        BatchProgress progress(count, rowOf, CommandMessages::say);
        // There are never more workers than rows; jobs of zero or less means the machine's ideal
        // thread count.
        const int workers = qMin(mOptions.jobs > 0 ? mOptions.jobs : QThread::idealThreadCount(), count);
        // One worker with at most 60 rows stays in this process. With 61 rows and jobs 1, the work
        // goes to one worker process, which gets a fresh office after 60 invitations.
        if (workers <= 1 && count <= InvitationsPerWorker)
            return makeHere(jobOf, progress);
        return makeInWorkers(jobOf, progress, qMax(1, workers));
    } catch (const Failure& failure) {
        sayError(failure.description());
        return MakeCommand::Failed;
    }
}

// Told before the office loads: an output folder that others could meddle with, and a
// combined PDF that would replace the details file or a file that the batch itself writes.
void BatchCommand::checkTargets(int count, const FilesOfRow& filesOf)
{
    // Only a folder that already exists is checked here; a missing one is created and checked in
    // prepareFolder().
    const QString folder = QDir(mOptions.outputFolder).absolutePath();
    if (QFileInfo::exists(folder))
        WriteTarget::checkFolder(folder);
    // The files that no invitation may replace: what each is called in a message, and where
    // it is once links are followed.
    struct Kept {
        QString called;
        QString real;
        // Filled by stat on the resolved path; it is compared only when exists is true.
        struct stat status;
        bool exists;
    };
    std::vector<Kept> kept;
    const auto keep = [&kept](const QString& called, const QString& path) {
        Kept file{called, WriteTarget::resolved(path), {}, false};
        file.exists = ::stat(QFile::encodeName(file.real).constData(), &file.status) == 0;
        kept.push_back(file);
    };
    keep(QString("The details file %1").arg(QDir::toNativeSeparators(mOptions.detailsFile)), mOptions.detailsFile);
    if (!mOptions.combinedPdf.isEmpty()) {
        WriteTarget::check(mOptions.combinedPdf);
        if (WriteTarget::sameFile(mOptions.combinedPdf, mOptions.detailsFile))
            throw Failure(QString("--combined-pdf %1 is the details file; it would be replaced.")
                              .arg(QDir::toNativeSeparators(mOptions.combinedPdf)));
        keep(QString("--combined-pdf %1").arg(QDir::toNativeSeparators(mOptions.combinedPdf)), mOptions.combinedPdf);
    }
    // By name once links are followed, or as the same file under another name (a hard link).
    QHash<QString, QString> realFolders;
    // Every file that every row writes is compared with each kept file, by resolved name and by
    // device and inode.
    for (int row = 1; row <= count; ++row) {
        const InvitationMaker::Files files = filesOf(row);
        for (const QString& file : {files.document, files.picture, files.pdf}) {
            if (file.isEmpty())
                continue;
            const QFileInfo info(file);
            // Each folder is resolved once and cached, since all the rows share the output folder
            // and, for pages, the work folder.
            auto real = realFolders.find(info.absolutePath());
            if (real == realFolders.end())
                real = realFolders.insert(info.absolutePath(), WriteTarget::resolved(info.absolutePath()));
            struct stat status;
            const bool exists = ::lstat(QFile::encodeName(file).constData(), &status) == 0;
            // A link is judged by where it leads; any other name is placed in its folder's
            // resolved path, so that a file not yet written is compared too.
            const QString where = exists && S_ISLNK(status.st_mode) ? WriteTarget::resolved(file)
                                                                    : *real + "/" + info.fileName();
            // stat follows links, so a dangling link leaves reached false and only the name
            // comparison applies.
            const bool reached = exists && ::stat(QFile::encodeName(file).constData(), &status) == 0;
            for (const Kept& other : kept)
                if (where == other.real
                    || (reached && other.exists && status.st_dev == other.status.st_dev
                        && status.st_ino == other.status.st_ino))
                    throw Failure(QString("%1 is %2, which the batch writes for row %3; it would be replaced.")
                                      .arg(other.called, QDir::toNativeSeparators(file), QString::number(row)));
        }
    }
}

// The office first: without it no folder is created. Then the folder, made and tried before
// the first invitation rather than found unwritable after the last.
bool BatchCommand::prepareFolder()
{
    // A request that came while the office loaded leaves the folder uncreated; end() reports the
    // interruption.
    if (SignalCatcher::requested())
        return true;  // said when the batch stops
    const QString folder = QDir(mOptions.outputFolder).absolutePath();
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(folder)) {
        sayError(QString("Cannot create the folder %1.").arg(QDir::toNativeSeparators(folder)));
        return false;
    }
    try {
        // Checked again because a folder created just now was not checked in checkTargets().
        WriteTarget::checkFolder(folder);
        if (!mOptions.combinedPdf.isEmpty())
            WriteTarget::check(mOptions.combinedPdf);
    } catch (const Failure& failure) {
        sayError(failure.description());
        return false;
    }
    return true;
}

int BatchCommand::makeHere(const JobOfRow& jobOf, BatchProgress& progress)
{
    // Without a maker there is no batch, and the command fails before it creates the folder.
    InvitationMaker* invitations = mOffice.maker();
    if (!invitations)
        return MakeCommand::Failed;
    if (!prepareFolder())
        return MakeCommand::Failed;
    for (int row = 1; row <= progress.rowCount(); ++row) {
        // Checked between rows only: the row under way is finished first, and end() names the rows
        // that are left.
        if (SignalCatcher::requested())
            break;
        try {
            const WorkerProtocol::Job job = jobOf(row);
            invitations->make(job.details, job.files, job.style, job.wording);
            progress.finished(row, {});
        } catch (const Failure& failure) {
            // A failing row is recorded, and the batch goes on with the next row.
            progress.finished(row, failure.description());
        }
    }
    return end(progress);
}

int BatchCommand::makeInWorkers(const JobOfRow& jobOf, BatchProgress& progress, int workers)
{
    const WorkerProfiles profiles(workers, WorkFolder::path());
    WorkerPool pool(profiles.folders(), WorkFolder::path(), InvitationsPerWorker, sayError, mLeastWaitMs);
    // Workers start before the folder is prepared, for the same reason as in makeHere: no folder
    // without an office.
    if (!CommandOffice::startWorkers(pool))
        return MakeCommand::Failed;
    if (!prepareFolder())
        return MakeCommand::Failed;
    // Rows 1 to rowCount are handed to the pool; each result comes back through the callback into
    // progress.
    pool.make(progress.rowCount(), jobOf,
              [&progress](int row, const QString& failure) { progress.finished(row, failure); });
    return end(progress);
}

int BatchCommand::end(BatchProgress& progress)
{
    const int count = progress.rowCount();
    // An interruption counts only while rows are left; a signal after the last row still ends with
    // the normal summary.
    if (SignalCatcher::requested() && progress.finishedCount() < count) {
        progress.sayTheRest();
        sayError(QString("Interrupted after %1 of %2 invitations.").arg(progress.finishedCount()).arg(count));
        return MakeCommand::Interrupted;
    }
    // Any failed row means the combined PDF is not written and the command fails.
    if (progress.failedCount() > 0) {
        sayError(QString("%1 of %2 invitations failed.").arg(progress.failedCount()).arg(count));
        if (!mOptions.combinedPdf.isEmpty())
            sayError(QString("%1 is not written: it would lack the invitations that failed.")
                         .arg(QDir::toNativeSeparators(mOptions.combinedPdf)));
        return MakeCommand::Failed;
    }
    if (!mOptions.combinedPdf.isEmpty()) {
        // The pages that progress collected from the finished rows.
        const QStringList pages = progress.pages();
        try {
            CombinedPdf::write(pages, mOptions.combinedPdf);
            say(QString("%1: %2 pages")
                    .arg(QDir::toNativeSeparators(mOptions.combinedPdf), QString::number(pages.size())));
        } catch (const Failure& failure) {
            sayError(failure.description());
            return MakeCommand::Failed;
        }
    }
    return MakeCommand::Success;
}
