// A wedding's stationery for 150 guests, for each design: the fit of every guest's text
// alone; the envelopes (a PDF page each) with the reply cards (a .doc and a PDF of 38 sheets)
// made through this process's office; and zozaveved-make making the envelopes and the .doc.
#include "base/WorkFolder.h"
#include "core/invitation/Design.h"
#include "core/stationery/GuestList.h"
#include "core/stationery/StationeryJob.h"

#include "BenchOffice.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <benchmark/benchmark.h>

namespace {

constexpr int Guests = 150;

QByteArray guestCsv()
{
    static const QByteArray csv = [] {
        const QStringList names = {"Mr. and Mrs. Daniel Okafor", "Dr. Ingrid Sæther-Lindqvist", "Κυρία Ελένη Παπαδοπούλου",
                                   "Господин и госпожа Александровы", "The Honourable Lady Philippa Fitzwilliam-Montgomery"};
        const QStringList addresses = {"221 Elm Street, Apt 4B\nSpringfield, IL 62704", "Storgata 12\n0155 Oslo\nNorway",
                                       "Οδός Ερμού 25\n105 63 Αθήνα\nGreece"};
        QByteArray csv = "Guest;Address;Party\n";
        for (int g = 0; g < Guests; ++g)
            csv += QString("\"%1 %2\";\"%3\";%4\n").arg(names[g % names.size()]).arg(g + 1).arg(addresses[g % addresses.size()]).arg(g % 4 + 1).toUtf8();
        return csv;
    }();
    return csv;
}

QList<Guest> guests()
{
    static const QList<Guest> list = GuestList::parse(guestCsv(), "guests.csv").guests();
    return list;
}

StationeryOrder orderFor(const Design& design)
{
    StationeryOrder order;
    order.guests = guests();
    order.style = CardStyle(design, Paper::Letter);
    order.reply = {{"Emily Rose Carter & James Okafor", "14 Orchard Lane", "Portland, OR 97201"}, "the First of August"};
    return order;
}

StationeryFiles allFiles()
{
    return {WorkFolder::file("envelopes.pdf"), {}, WorkFolder::file("reply.doc"), WorkFolder::file("reply.pdf")};
}

// Reading the order and fitting every text, before the office is asked anything.
void BM_FitEveryGuest(benchmark::State& state)
{
    const StationeryOrder order = orderFor(Design::all()[state.range(0)]);
    for (auto _ : state)
        benchmark::DoNotOptimize(StationeryJob(benchOffice(), order, allFiles()).stepCount());
    state.SetLabel(Design::all()[state.range(0)].name().toStdString());
}
BENCHMARK(BM_FitEveryGuest)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_EnvelopesAndReplyCards(benchmark::State& state)
{
    const StationeryOrder order = orderFor(Design::all()[state.range(0)]);
    // The longest step: how long a window that runs one step an event-loop turn waits.
    qint64 longest = 0;
    for (auto _ : state) {
        StationeryJob job(benchOffice(), order, allFiles());
        while (!job.finished()) {
            QElapsedTimer step;
            step.start();
            job.runStep();
            longest = std::max(longest, step.elapsed());
        }
        job.commit();
    }
    state.counters["longest_step_ms"] = double(longest);
    state.SetLabel(Design::all()[state.range(0)].name().toStdString());
}
BENCHMARK(BM_EnvelopesAndReplyCards)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

// The whole command as users run it: the envelopes in its own office and the reply cards in a
// second one, on another core.
void BM_Command(benchmark::State& state)
{
    const QString list = WorkFolder::file("guests.csv");
    QFile file(list);
    file.open(QIODevice::WriteOnly);
    file.write(guestCsv());
    file.close();
    const QString design = Design::all()[state.range(0)].name();
    for (auto _ : state) {
        QProcess command;
        command.start(ZOZAVEVED_MAKE, {"--guests", list, "--envelopes", WorkFolder::file("envelopes.pdf"), "--reply-cards",
                                       WorkFolder::file("reply.doc"), "--return-address", "Emily & James\\n14 Orchard Lane",
                                       "--reply-by", "the First of August", "--design", design});
        command.waitForFinished(-1);
        if (command.exitCode() != 0)
            state.SkipWithError(command.readAllStandardError().constData());
    }
    state.SetLabel(design.toStdString());
}
BENCHMARK(BM_Command)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

int main(int argc, char* argv[])
{
    runOfficeBenchmarks(argc, argv, [] { guests(); });
}
