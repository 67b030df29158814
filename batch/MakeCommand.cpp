#include "batch/MakeCommand.h"

#include "base/Failure.h"
#include "base/FileSizeLimit.h"
#include "base/OutputLog.h"
#include "base/SignalCatcher.h"
#include "base/WorkFolder.h"
#include "base/WriteTarget.h"
#include "batch/BatchProgress.h"
#include "batch/BatchWorker.h"
#include "batch/DetailsCsv.h"
#include "batch/ReplyCardsProcess.h"
#include "batch/WorkerPool.h"
#include "batch/WorkerProfiles.h"
#include "batch/WorkerProtocol.h"
#include "core/engine/Office.h"
#include "core/invitation/CombinedPdf.h"
#include "core/invitation/DetailText.h"
#include "core/invitation/Invitation.h"
#include "core/invitation/InvitationMaker.h"
#include "core/stationery/GuestList.h"
#include "core/stationery/StationeryJob.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QThread>
#include <cstdio>
#include <memory>
#include <sys/stat.h>
#include <vector>
#include <unistd.h>

namespace {

// The command's own messages. Once the office is loaded they have standard error to
// themselves, and the office's chatter goes to a log in the work folder.
FILE* messages = stderr;

// Control characters and line breaks of file names and CSV text are written out, never sent
// to the terminal: every message is one line.
void say(const QString& line)
{
    std::fputs((DetailText::escapedLine(line) + '\n').toUtf8().constData(), messages);
    std::fflush(messages);
}

void sayError(const QString& message)
{
    say("zozaveved-make: " + message);
}

int sayWrongUsage(const Failure& failure)
{
    sayError(failure.description());
    say("Try 'zozaveved-make --help' for more information.");
    return MakeCommand::WrongUsage;
}

// What the office printed when it could not be loaded, a line at a time.
void sayOfficeOutput(const QString& officeSaid)
{
    const QStringList lines = officeSaid.split('\n', Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < lines.size(); ++i)
        say((i == 0 ? "The office said: " : "  ") + lines[i]);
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
    const OutputLog log(WorkFolder::file("office.log"));
    if (FILE* own = log.divert(STDERR_FILENO))
        messages = own;
    Office* office = Office::load(whyNot, WorkFolder::path());
    if (!office)
        *officeSaid = log.text();
    return office;
}

}  // namespace

int MakeCommand::run(const QList<QByteArray>& arguments)
{
    QStringList text;
    try {
        text = MakeOptions::decoded(arguments);
    } catch (const Failure& failure) {
        return sayWrongUsage(failure);
    }
    return run(text);
}

int MakeCommand::run(const QStringList& arguments)
{
    SignalCatcher::catchRequests();
    FileSizeLimit::watch();
    MakeOptions options;
    try {
        options = MakeOptions::parse(arguments);
    } catch (const Failure& failure) {
        return sayWrongUsage(failure);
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
    case MakeOptions::Mode::ListDesigns:
        std::fputs(MakeOptions::designList().toUtf8().constData(), stdout);
        std::fflush(stdout);
        return Success;
    case MakeOptions::Mode::Single:
        return makeOne(options);
    case MakeOptions::Mode::Batch:
        return makeBatch(options);
    case MakeOptions::Mode::Stationery:
        return makeStationery(options);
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
        sayOfficeOutput(officeSaid);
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
        Invitation::refuseAbsurdLengths(options.details);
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
    if (SignalCatcher::requested()) {
        sayError("Interrupted before the invitation was made.");
        return Interrupted;
    }
    try {
        invitations->make(options.details, {options.output, options.preview, options.pdf}, options.style,
                          options.wording);
    } catch (const Failure& failure) {
        sayError(failure.description());
        return Failed;
    }
    return Success;
}

int MakeCommand::makeStationery(const MakeOptions& options)
{
    // The guest list is read, and every name fitted, before the office loads: a fault of the
    // list writes nothing.
    StationeryOrder order;
    order.style = options.style;
    order.wording = options.wording;
    order.reply = options.reply;
    order.envelope = options.envelope.value_or(Envelopes::forPaper(options.style.paper()));
    order.returnPlace = options.stationery.flap.isEmpty() ? StationeryOrder::ReturnPlace::Front
                                                          : StationeryOrder::ReturnPlace::Flap;
    // With the envelopes, the reply cards are made by a second command on another core.
    const bool twoOffices = QThread::idealThreadCount() > 1
                            && (!options.stationery.replyCards.isEmpty() || !options.stationery.replyCardsPdf.isEmpty())
                            && (!options.stationery.envelopes.isEmpty() || !options.stationery.flap.isEmpty());
    StationeryFiles here = options.stationery;
    if (twoOffices)
        here.replyCards = here.replyCardsPdf = QString();
    std::unique_ptr<StationeryJob> job;
    try {
        if (!options.guestList.isEmpty()) {
            const GuestList list = GuestList::read(options.guestList);
            for (const QString& warning : list.warnings())
                say("zozaveved-make: warning: " + warning);
            if (list.guests().isEmpty())
                throw Failure(QString("%1 holds no guests: it has a header row only.")
                                  .arg(QDir::toNativeSeparators(options.guestList)));
            order.guests = list.guests();
            order.guestList = QDir::toNativeSeparators(options.guestList);
        }
        job = std::make_unique<StationeryJob>(order, here);
        // The reply cards' text is checked and fitted here too, before an office loads.
        if (twoOffices)
            StationeryJob(order, {{}, {}, options.stationery.replyCards, options.stationery.replyCardsPdf});
    } catch (const Failure& failure) {
        sayError(failure.description());
        return Failed;
    }
    try {
        std::unique_ptr<WorkerProfiles> profile;
        std::unique_ptr<ReplyCardsProcess> replyCards;
        const QString replyCardsTarget = options.stationery.replyCards.isEmpty() ? options.stationery.replyCardsPdf
                                                                                 : options.stationery.replyCards;
        const QString replyCardsMade = WorkFolder::file("reply-cards." + QFileInfo(replyCardsTarget).suffix().toLower());
        if (twoOffices) {
            profile = std::make_unique<WorkerProfiles>(1, WorkFolder::path());
            replyCards = std::make_unique<ReplyCardsProcess>(options, replyCardsMade, profile->folders().first());
        }
        QString whyNot;
        QString officeSaid;
        if (!loadOffice(&whyNot, &officeSaid)) {
            sayError(whyNot);
            sayOfficeOutput(officeSaid);
            return Failed;
        }
        while (!job->finished() && !SignalCatcher::requested())
            job->runStep();
        if (replyCards) {
            QString said;
            const std::optional<int> status = replyCards->wait(&said);
            if (status && *status != Success) {
                // Its own messages, less what this command said already.
                for (const QString& line : said.split('\n', Qt::SkipEmptyParts))
                    if (!line.contains(": warning: "))
                        say(line);
                return *status;
            }
            job->addMade(replyCardsMade, replyCardsTarget);
        }
        if (SignalCatcher::requested()) {
            sayError("Interrupted: no envelope or reply card was written.");
            return Interrupted;
        }
        job->commit();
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
    std::unique_ptr<DetailsCsv> csv;
    try {
        csv = std::make_unique<DetailsCsv>(options.detailsFile);
    } catch (const Failure& failure) {
        sayError(failure.description());
        return Failed;
    }
    if (csv->rowCount() == 0) {
        sayError(QString("%1 holds no invitations: it has a header row only.")
                     .arg(QDir::toNativeSeparators(options.detailsFile)));
        return Failed;
    }

    const int count = csv->rowCount();
    const QString folder = QDir(options.outputFolder).absolutePath();
    try {
        // The pages of the combined PDF: the invitations' own PDFs, or copies in the work folder.
        const QString pages = options.combinedPdf.isEmpty() || options.batchPdfs ? QString() : WorkFolder::path();
        // What each row writes and says, worked out when it is needed.
        const auto filesOf = [&options, count, folder, pages](int row) {
            const QString name = batchName(row, count);
            InvitationMaker::Files files{folder + "/" + name + ".doc", {}, {}};
            if (options.batchPreviews)
                files.picture = folder + "/" + name + ".png";
            if (options.batchPdfs)
                files.pdf = folder + "/" + name + ".pdf";
            else if (!options.combinedPdf.isEmpty())
                files.pdf = pages + "/" + name + ".pdf";
            return files;
        };
        const DetailsCsv& rows = *csv;
        const auto jobOf = [&rows, &options, filesOf](int row) {
            const DetailsCsv::Row& read = rows.row(row);
            return WorkerProtocol::Job{row, read.details, filesOf(row),
                                       read.wording.isEmpty() ? options.wording : read.wording,
                                       CardStyle(read.design ? *read.design : options.style.design(),
                                                 read.paper.value_or(options.style.paper()))};
        };
        const auto rowOf = [&options, &rows, count, filesOf](int row) {
            const QString name = batchName(row, count);
            BatchProgress::Row said{name + ".doc", {}, rows.line(row), {}};
            if (options.batchPreviews)
                said.also.append(name + ".png");
            if (options.batchPdfs)
                said.also.append(name + ".pdf");
            if (!options.combinedPdf.isEmpty())
                said.pdf = filesOf(row).pdf;
            return said;
        };
        checkTargets(options, count, filesOf);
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

// Told before the office loads: an output folder that others could meddle with, and a
// combined PDF that would replace the details file or a file that the batch itself writes.
void MakeCommand::checkTargets(const MakeOptions& options, int count, const FilesOfRow& filesOf)
{
    const QString folder = QDir(options.outputFolder).absolutePath();
    if (QFileInfo::exists(folder))
        WriteTarget::checkFolder(folder);
    // The files that no invitation may replace: what each is called in a message, and where
    // it is once links are followed.
    struct Kept {
        QString called;
        QString real;
        struct stat status;
        bool exists;
    };
    std::vector<Kept> kept;
    const auto keep = [&kept](const QString& called, const QString& path) {
        Kept file{called, WriteTarget::resolved(path), {}, false};
        file.exists = ::stat(QFile::encodeName(file.real).constData(), &file.status) == 0;
        kept.push_back(file);
    };
    keep(QString("The details file %1").arg(QDir::toNativeSeparators(options.detailsFile)), options.detailsFile);
    if (!options.combinedPdf.isEmpty()) {
        WriteTarget::check(options.combinedPdf);
        if (WriteTarget::sameFile(options.combinedPdf, options.detailsFile))
            throw Failure(QString("--combined-pdf %1 is the details file; it would be replaced.")
                              .arg(QDir::toNativeSeparators(options.combinedPdf)));
        keep(QString("--combined-pdf %1").arg(QDir::toNativeSeparators(options.combinedPdf)), options.combinedPdf);
    }
    // By name once links are followed, or as the same file under another name (a hard link).
    QHash<QString, QString> realFolders;
    for (int row = 1; row <= count; ++row) {
        const InvitationMaker::Files files = filesOf(row);
        for (const QString& file : {files.document, files.picture, files.pdf}) {
            if (file.isEmpty())
                continue;
            const QFileInfo info(file);
            auto real = realFolders.find(info.absolutePath());
            if (real == realFolders.end())
                real = realFolders.insert(info.absolutePath(), WriteTarget::resolved(info.absolutePath()));
            struct stat status;
            const bool exists = ::lstat(QFile::encodeName(file).constData(), &status) == 0;
            const QString where = exists && S_ISLNK(status.st_mode) ? WriteTarget::resolved(file)
                                                                    : *real + "/" + info.fileName();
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
bool MakeCommand::prepareFolder(const MakeOptions& options)
{
    if (SignalCatcher::requested())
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
        if (SignalCatcher::requested())
            break;
        try {
            const WorkerProtocol::Job job = jobOf(row);
            invitations->make(job.details, job.files, job.style, job.wording);
            progress.finished(row, {});
        } catch (const Failure& failure) {
            progress.finished(row, failure.description());
        }
    }
    return endBatch(options, progress);
}

int MakeCommand::makeBatchInWorkers(const MakeOptions& options, const JobOfRow& jobOf, BatchProgress& progress,
                                    int workers)
{
    const WorkerProfiles profiles(workers, WorkFolder::path());
    WorkerPool pool(profiles.folders(), WorkFolder::path(), InvitationsPerWorker, sayError);
    QString whyNot;
    QString officeSaid;
    if (!pool.start(&whyNot, &officeSaid) && !SignalCatcher::requested()) {
        sayError(whyNot);
        sayOfficeOutput(officeSaid);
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
    if (SignalCatcher::requested() && progress.finishedCount() < count) {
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
