#include "batch/MakeCommand.h"

#include "base/Failure.h"
#include "base/FileSizeLimit.h"
#include "base/WorkFolder.h"
#include "base/WriteTarget.h"
#include "batch/BatchProgress.h"
#include "batch/BatchWorker.h"
#include "batch/DetailsCsv.h"
#include "batch/Interruption.h"
#include "batch/WorkerPool.h"
#include "batch/WorkerProfiles.h"
#include "batch/WorkerProtocol.h"
#include "core/engine/Office.h"
#include "core/invitation/CombinedPdf.h"
#include "core/invitation/DetailText.h"
#include "core/invitation/InvitationMaker.h"

#include <QDir>
#include <QFile>
#include <QThread>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

namespace {

// The command's own messages. Once the office is loaded they have standard error to
// themselves, and the office's chatter goes to a log in the work folder.
FILE* messages = stderr;

// Control characters of file names and CSV text are written out, never sent to the terminal.
void say(const QString& line)
{
    std::fputs((DetailText::escaped(line) + '\n').toUtf8().constData(), messages);
    std::fflush(messages);
}

void sayError(const QString& message)
{
    say("zozaveved-make: " + message);
}

std::unique_ptr<InvitationMaker> theMaker;

// A worker gets a fresh office after this many invitations: the office grows with every
// document it opens, by about 0.4 MB an invitation with its picture and PDF, from about
// 225 MB once loaded. Measured with bench/BatchBench.cpp --memory, this keeps a worker of a
// long batch within 5 % of one that makes 25 invitations; starting one costs about 1.5 s.
constexpr int InvitationsPerWorker = 60;

// Loads the office. Its own temporary files go into the run's work folder, which goes when
// the command ends. What it prints on standard error ("No language allowlisted, ...") is
// kept apart from the command's messages, and shown only when it cannot be loaded.
Office* loadOffice(QString* whyNot, QString* officeSaid)
{
    const QString logPath = WorkFolder::file("office.log");
    std::fflush(stderr);
    const int ownError = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    const int log = ::open(QFile::encodeName(logPath).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    FILE* own = ownError >= 0 ? ::fdopen(ownError, "w") : nullptr;
    if (own && log >= 0) {
        ::dup2(log, STDERR_FILENO);
        messages = own;
    } else if (own) {
        std::fclose(own);
    } else if (ownError >= 0) {
        ::close(ownError);
    }
    if (log >= 0)
        ::close(log);
    Office* office = Office::load(whyNot, WorkFolder::path());
    if (!office) {
        std::fflush(stderr);
        QFile output(logPath);
        if (output.open(QIODevice::ReadOnly))
            *officeSaid = QString::fromUtf8(output.readAll()).trimmed();
    }
    return office;
}

}  // namespace

int MakeCommand::run(const QStringList& arguments)
{
    Interruption::catchSignals();
    FileSizeLimit::watch();
    MakeOptions options;
    try {
        options = MakeOptions::parse(arguments);
    } catch (const Failure& failure) {
        sayError(failure.description());
        say("Try 'zozaveved-make --help' for more information.");
        return WrongUsage;
    }
    switch (options.mode) {
    case MakeOptions::Mode::Help:
        std::fputs(MakeOptions::usage().toUtf8().constData(), stdout);
        std::fflush(stdout);
        return Success;
    case MakeOptions::Mode::Version:
        std::fputs(MakeOptions::version().toUtf8().constData(), stdout);
        std::fflush(stdout);
        return Success;
    case MakeOptions::Mode::Single:
        return makeOne(options);
    case MakeOptions::Mode::Batch:
        return makeBatch(options);
    case MakeOptions::Mode::Worker:
        return BatchWorker::serve();
    }
    return Failed;
}

InvitationMaker* MakeCommand::maker()
{
    if (theMaker)
        return theMaker.get();
    QString whyNot;
    QString officeSaid;
    Office* office = nullptr;
    try {
        office = loadOffice(&whyNot, &officeSaid);
    } catch (const Failure& failure) {
        sayError(failure.description());
        return nullptr;
    }
    if (!office) {
        sayError(whyNot);
        if (!officeSaid.isEmpty())
            say("The office said: " + officeSaid);
        return nullptr;
    }
    try {
        theMaker = std::make_unique<InvitationMaker>(*office);
    } catch (const Failure& failure) {
        sayError(failure.description());
        return nullptr;
    }
    return theMaker.get();
}

int MakeCommand::makeOne(const MakeOptions& options)
{
    // What can be told without the office is told before it loads.
    try {
        DetailText::check(options.details);
        for (const QString& path : {options.output, options.preview, options.pdf})
            if (!path.isEmpty())
                WriteTarget::check(path);
    } catch (const Failure& failure) {
        sayError(failure.description());
        return Failed;
    }
    InvitationMaker* invitations = maker();
    if (!invitations)
        return Failed;
    if (Interruption::requested()) {
        sayError("Interrupted before the invitation was made.");
        return Interrupted;
    }
    try {
        invitations->make(options.details, {options.output, options.preview, options.pdf}, CardStyle(),
                          options.wording);
    } catch (const Failure& failure) {
        sayError(failure.description());
        return Failed;
    }
    return Success;
}

QString MakeCommand::batchName(int row, int count)
{
    const int width = qMax(3, int(QString::number(count).size()));
    return QString("invitation-%1").arg(row, width, 10, QChar('0'));
}

int MakeCommand::makeBatch(const MakeOptions& options)
{
    QList<DetailsCsv::Row> rows;
    try {
        rows = DetailsCsv::read(options.detailsFile);
    } catch (const Failure& failure) {
        sayError(failure.description());
        return Failed;
    }
    if (rows.isEmpty()) {
        sayError(QString("%1 holds no invitations: it has a header row only.")
                     .arg(QDir::toNativeSeparators(options.detailsFile)));
        return Failed;
    }

    const int count = int(rows.size());
    const QString folder = QDir(options.outputFolder).absolutePath();
    try {
        // The pages of the combined PDF: the invitations' own PDFs, or copies in the work folder.
        const QString pages = options.combinedPdf.isEmpty() || options.batchPdfs ? QString() : WorkFolder::path();
        // What each row writes and says, worked out when it is needed.
        const auto jobOf = [&options, &rows, count, folder, pages](int row) {
            const QString name = batchName(row, count);
            WorkerProtocol::Job job{row, rows[row - 1].details, {folder + "/" + name + ".doc", {}, {}},
                                    rows[row - 1].wording.isEmpty() ? options.wording : rows[row - 1].wording};
            if (options.batchPreviews)
                job.files.picture = folder + "/" + name + ".png";
            if (options.batchPdfs)
                job.files.pdf = folder + "/" + name + ".pdf";
            else if (!options.combinedPdf.isEmpty())
                job.files.pdf = pages + "/" + name + ".pdf";
            return job;
        };
        const auto rowOf = [&options, &rows, count, jobOf](int row) {
            const QString name = batchName(row, count);
            BatchProgress::Row said{name + ".doc", {}, rows[row - 1].line, {}};
            if (options.batchPreviews)
                said.also.append(name + ".png");
            if (options.batchPdfs)
                said.also.append(name + ".pdf");
            if (!options.combinedPdf.isEmpty())
                said.pdf = jobOf(row).files.pdf;
            return said;
        };
        BatchProgress progress(count, rowOf, say);
        const int workers = qMin(options.jobs > 0 ? options.jobs : QThread::idealThreadCount(), count);
        if (workers <= 1 && count <= InvitationsPerWorker)
            return makeBatchHere(options, jobOf, progress);
        return makeBatchInWorkers(options, jobOf, progress, qMax(1, workers));
    } catch (const Failure& failure) {
        sayError(failure.description());
        return Failed;
    }
}

// The office first: without it no folder is created. Then the folder, made and tried before
// the first invitation rather than found unwritable after the last.
bool MakeCommand::prepareFolder(const MakeOptions& options)
{
    if (Interruption::requested())
        return true;  // said when the batch stops
    const QString folder = QDir(options.outputFolder).absolutePath();
    if (!QDir().mkpath(folder)) {
        sayError(QString("Cannot create the folder %1.").arg(QDir::toNativeSeparators(folder)));
        return false;
    }
    try {
        WriteTarget::checkFolder(folder);
        if (!options.combinedPdf.isEmpty())
            WriteTarget::check(options.combinedPdf);
    } catch (const Failure& failure) {
        sayError(failure.description());
        return false;
    }
    return true;
}

int MakeCommand::makeBatchHere(const MakeOptions& options, const JobOfRow& jobOf, BatchProgress& progress)
{
    InvitationMaker* invitations = maker();
    if (!invitations)
        return Failed;
    if (!prepareFolder(options))
        return Failed;
    for (int row = 1; row <= progress.rowCount(); ++row) {
        if (Interruption::requested())
            break;
        const WorkerProtocol::Job job = jobOf(row);
        try {
            invitations->make(job.details, job.files, CardStyle(), job.wording);
            progress.finished(job.row, {});
        } catch (const Failure& failure) {
            progress.finished(job.row, failure.description());
        }
    }
    return endBatch(options, progress);
}

int MakeCommand::makeBatchInWorkers(const MakeOptions& options, const JobOfRow& jobOf, BatchProgress& progress,
                                    int workers)
{
    const WorkerProfiles profiles(workers);
    WorkerPool pool(profiles.folders(), WorkFolder::path(), InvitationsPerWorker, sayError);
    QString whyNot;
    QString officeSaid;
    if (!pool.start(&whyNot, &officeSaid) && !Interruption::requested()) {
        sayError(whyNot);
        if (!officeSaid.isEmpty())
            say("The office said: " + officeSaid);
        return Failed;
    }
    if (!prepareFolder(options))
        return Failed;
    pool.make(progress.rowCount(), jobOf,
              [&progress](int row, const QString& failure) { progress.finished(row, failure); });
    return endBatch(options, progress);
}

int MakeCommand::endBatch(const MakeOptions& options, BatchProgress& progress)
{
    const int count = progress.rowCount();
    if (Interruption::requested() && progress.finishedCount() < count) {
        progress.sayTheRest();
        sayError(QString("Interrupted after %1 of %2 invitations.").arg(progress.finishedCount()).arg(count));
        return Interrupted;
    }
    if (progress.failedCount() > 0) {
        sayError(QString("%1 of %2 invitations failed.").arg(progress.failedCount()).arg(count));
        if (!options.combinedPdf.isEmpty())
            sayError(QString("%1 is not written: it would lack the invitations that failed.")
                         .arg(QDir::toNativeSeparators(options.combinedPdf)));
        return Failed;
    }
    if (!options.combinedPdf.isEmpty()) {
        const QStringList pages = progress.pages();
        try {
            CombinedPdf::write(pages, options.combinedPdf);
            say(QString("%1: %2 pages")
                    .arg(QDir::toNativeSeparators(options.combinedPdf), QString::number(pages.size())));
        } catch (const Failure& failure) {
            sayError(failure.description());
            return Failed;
        }
    }
    return Success;
}
