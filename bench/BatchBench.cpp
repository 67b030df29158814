// Timings and memory of zozaveved-make batches, as a user runs them, printed as a table:
//
//   build/bench/zozaveved-bench-batch            100 rows: ms an invitation with and without
//                                                its picture, --jobs 1 and one a core, and the
//                                                office's own converter on the same documents
//   build/bench/zozaveved-bench-batch --memory   the largest resident size of the command and
//                                                of each of its workers, 50 rows against 1000
//
// Every figure is the whole batch, from the command's start to its end, divided by its rows.
#include "BenchFolder.h"
#include "support/ChildProcesses.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QThread>
#include <QUrl>
#include <cstdio>

namespace {

BenchFolder* scratch = nullptr;

QString scratchFile(const QString& name)
{
    return scratch->filePath(name);
}

// The rows of BM_Batch20WithPreviews in EngineBench, as many as asked for.
QString detailsFile(int rows)
{
    QByteArray csv = "Bride's Name,Groom's Name,Bride's Parent,Groom's Parent,Wedding Date,Wedding Year,"
                     "Wedding Time,Wedding Location\n";
    for (int row = 1; row <= rows; ++row)
        csv += QString("Bride %1,Groom %1,Mr. and Mrs. Lynne %1,Mr. and Mrs. Anderson %1,"
                       "\"Saturday, The %1th Of September\",Two Thousand and Fifteen,Eleven O'Clock,"
                       "Castle By The Sea Estates\n")
                   .arg(row)
                   .toUtf8();
    const QString path = scratchFile(QString("rows%1.csv").arg(rows));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(csv) != csv.size()) {
        std::fprintf(stderr, "Cannot write %s\n", qPrintable(path));
        std::exit(1);
    }
    return path;
}

struct Run {
    bool ok = false;
    double seconds = 0;
    qint64 commandPeak = 0;     // KB
    QMap<qint64, qint64> workerPeaks;  // by process id, KB
    QString errors;
};

// Runs a command to its end; with `watch`, reads the peaks of it and of its children every
// 20 ms (a worker's peak is kept in /proc while it runs, and it runs far longer than that).
Run run(const QString& program, const QStringList& arguments, bool watch)
{
    Run result;
    QProcess process;
    QElapsedTimer clock;
    clock.start();
    process.start(program, arguments);
    if (!process.waitForStarted())
        return result;
    const qint64 pid = process.processId();
    while (!process.waitForFinished(watch ? 20 : 1000)) {
        if (process.state() == QProcess::NotRunning)
            break;
        if (!watch)
            continue;
        result.commandPeak = qMax(result.commandPeak, peakMemoryOf(pid));
        for (qint64 child : childrenOf(pid))
            result.workerPeaks[child] = qMax(result.workerPeaks.value(child), peakMemoryOf(child));
    }
    result.seconds = clock.nsecsElapsed() / 1e9;
    result.errors = QString::fromUtf8(process.readAllStandardError());
    result.ok = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    return result;
}

Run batch(int rows, int jobs, const QStringList& more, bool watch = false)
{
    static int batches = 0;
    const QString out = scratchFile(QString("out-%1").arg(++batches));
    Run result = run(ZOZAVEVED_MAKE,
                     QStringList{"--batch", detailsFile(rows), "--out-dir", out, "--jobs", QString::number(jobs)} + more,
                     watch);
    if (!result.ok)
        std::fprintf(stderr, "zozaveved-make failed:\n%s\n", qPrintable(result.errors.right(2000)));
    QDir(out).removeRecursively();
    return result;
}

void timings(int rows)
{
    const int cores = QThread::idealThreadCount();
    batch(2, 1, {});  // the profiles are made once, untimed
    batch(2 * cores, cores, {});
    std::printf("%-44s %10s %14s\n", qPrintable(QString("batch of %1 rows").arg(rows)), "seconds", "ms/invitation");
    const auto line = [rows](const QString& what, const Run& r) {
        std::printf("%-44s %10.2f %14.1f%s\n", qPrintable(what), r.seconds, 1000 * r.seconds / rows, r.ok ? "" : "  FAILED");
        std::fflush(stdout);
    };
    for (int jobs : QList<int>{1, cores}) {
        line(QString("zozaveved-make --jobs %1 --previews").arg(jobs), batch(rows, jobs, {"--previews"}));
        line(QString("zozaveved-make --jobs %1").arg(jobs), batch(rows, jobs, {}));
        line(QString("zozaveved-make --jobs %1 --pdfs").arg(jobs), batch(rows, jobs, {"--pdfs"}));
    }
    // Where the time of a worker goes before its first invitation: the process and its office.
    line(QString("  one row (start and office load), x%1").arg(rows), batch(1, 1, {}));

    // The office's own converter on the documents of one batch, all in one run.
    const QString documents = scratchFile("documents");
    run(ZOZAVEVED_MAKE, {"--batch", detailsFile(rows), "--out-dir", documents, "--jobs", QString::number(cores)}, false);
    QStringList files;
    for (const QString& name : QDir(documents).entryList({"*.doc"}, QDir::Files, QDir::Name))
        files.append(documents + "/" + name);
    const QString profile = QUrl::fromLocalFile(scratchFile("soffice-profile")).toString();
    const QString converted = scratchFile("converted");
    run("soffice", {"-env:UserInstallation=" + profile, "--headless", "--convert-to", "pdf", "--outdir", converted,
                    files.first()}, false);  // its profile is made once, untimed
    Run soffice = run("soffice", QStringList{"-env:UserInstallation=" + profile, "--headless", "--convert-to", "pdf",
                                             "--outdir", converted} + files, false);
    soffice.ok = soffice.ok && QDir(converted).entryList({"*.pdf"}, QDir::Files).size() == files.size();
    line(QString("soffice --headless --convert-to pdf, %1 files").arg(files.size()), soffice);
}

void memory()
{
    const int cores = QThread::idealThreadCount();
    std::printf("%-34s %8s %14s %18s %8s\n", "batch (--previews --pdfs)", "seconds", "command, MB", "largest worker, MB",
                "workers");
    for (int jobs : QList<int>{cores, 1})
        for (int rows : {50, 1000}) {
            const Run r = batch(rows, jobs, {"--previews", "--pdfs"}, true);
            qint64 largest = 0;
            for (qint64 peak : r.workerPeaks)
                largest = qMax(largest, peak);
            std::printf("%-34s %8.1f %14.1f %18.1f %8lld%s\n",
                        qPrintable(QString("%1 rows, --jobs %2").arg(rows).arg(jobs)), r.seconds, r.commandPeak / 1024.0,
                        largest / 1024.0, qint64(r.workerPeaks.size()), r.ok ? "" : "  FAILED");
            std::fflush(stdout);
        }
}

}  // namespace

int main(int argc, char* argv[])
{
    BenchFolder folder;
    scratch = &folder;
    QCoreApplication application(argc, argv);

    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption memoryOption("memory", "Memory of batches of 50 and 1000 rows instead of timings.");
    const QCommandLineOption rowsOption("rows", "Rows of the timed batches (100).", "N", "100");
    parser.addOption(memoryOption);
    parser.addOption(rowsOption);
    parser.process(application);

    if (parser.isSet(memoryOption))
        memory();
    else
        timings(qMax(1, parser.value(rowsOption).toInt()));
    return 0;
}
