#include "batch/MakeCommand.h"

#include "base/Failure.h"
#include "base/FileSizeLimit.h"
#include "base/WorkFolder.h"
#include "base/WriteTarget.h"
#include "batch/DetailsCsv.h"
#include "core/engine/Office.h"
#include "core/invitation/CombinedPdf.h"
#include "core/invitation/DetailText.h"
#include "core/invitation/InvitationMaker.h"

#include <QDir>
#include <QFile>
#include <csignal>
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

volatile std::sig_atomic_t interrupted = 0;

void noteInterruption(int)
{
    interrupted = 1;
}

// Ctrl+C or a request to end stops a batch between two invitations, so that no file is left
// half made and the work folder is removed. Installed first thing; while the office loads
// the signals wait, and its own handlers are replaced by these again (see Office::load).
void catchInterruptions()
{
    struct sigaction action = {};
    action.sa_handler = noteInterruption;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGINT, SIGTERM, SIGHUP})
        sigaction(signal, &action, nullptr);
}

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
    catchInterruptions();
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
    if (interrupted) {
        sayError("Interrupted before the invitation was made.");
        return Interrupted;
    }
    try {
        invitations->make(options.details, {options.output, options.preview, options.pdf});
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
    // The office first: without it no folder is created. Then the folder, made and tried
    // before the first invitation rather than found unwritable after the last.
    InvitationMaker* invitations = maker();
    if (!invitations)
        return Failed;
    const QString folder = QDir(options.outputFolder).absolutePath();
    if (!interrupted) {
        if (!QDir().mkpath(folder)) {
            sayError(QString("Cannot create the folder %1.").arg(QDir::toNativeSeparators(folder)));
            return Failed;
        }
        try {
            WriteTarget::checkFolder(folder);
            if (!options.combinedPdf.isEmpty())
                WriteTarget::check(options.combinedPdf);
        } catch (const Failure& failure) {
            sayError(failure.description());
            return Failed;
        }
    }

    const int count = int(rows.size());
    int failed = 0;
    // The pages of the combined PDF: the invitations' own PDFs, or copies in the work folder.
    QStringList pages;
    for (int row = 1; row <= count; ++row) {
        if (interrupted) {
            sayError(QString("Interrupted after %1 of %2 invitations.").arg(row - 1).arg(count));
            return Interrupted;
        }
        const QString name = batchName(row, count);
        const QString document = name + ".doc";
        const QString picture = options.batchPreviews ? name + ".png" : QString();
        const QString pdf = options.batchPdfs ? name + ".pdf" : QString();
        QString progress = QString("[%1/%2] %3").arg(QString::number(row), QString::number(count), document);
        InvitationMaker::Files files{folder + "/" + document, picture.isEmpty() ? QString() : folder + "/" + picture,
                                     pdf.isEmpty() ? QString() : folder + "/" + pdf};
        if (files.pdf.isEmpty() && !options.combinedPdf.isEmpty())
            files.pdf = WorkFolder::file(name + ".pdf");
        try {
            invitations->make(rows[row - 1].details, files);
            for (const QString& also : {picture, pdf})
                if (!also.isEmpty())
                    progress += " " + also;
            say(progress);
            if (!options.combinedPdf.isEmpty())
                pages.append(files.pdf);
        } catch (const Failure& failure) {
            ++failed;
            say(QString("%1 failed (row from line %2): %3")
                    .arg(progress, QString::number(rows[row - 1].line), failure.description()));
        }
    }
    if (failed > 0) {
        sayError(QString("%1 of %2 invitations failed.").arg(failed).arg(count));
        if (!options.combinedPdf.isEmpty())
            sayError(QString("%1 is not written: it would lack the invitations that failed.")
                         .arg(QDir::toNativeSeparators(options.combinedPdf)));
        return Failed;
    }
    if (!options.combinedPdf.isEmpty()) {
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
