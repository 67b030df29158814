// What a PDF adds to an invitation, with the office loaded: the same saved invitation made
// into a picture (as zozaveved-make --preview does), and into a picture and a PDF.
#include "base/WorkFolder.h"
#include "core/engine/Office.h"
#include "core/engine/OfficeDocument.h"
#include "core/invitation/Invitation.h"
#include "core/invitation/InvitationSession.h"
#include "core/invitation/WeddingDetails.h"

#include "BenchOffice.h"

#include <QDir>
#include <benchmark/benchmark.h>

namespace {

// The sample invitation, filled, fitted and saved once.
QString savedInvitation()
{
    static const QString path = [] {
        const QString templatePath = WorkFolder::file("template.doc");
        Invitation::writeTemplate(templatePath);
        InvitationSession session(benchOffice());
        session.open(templatePath);
        session.fill(WeddingDetails::sample());
        session.fit(WeddingDetails::sample());
        const QString saved = WorkFolder::file("invitation.doc");
        session.save(saved);
        return saved;
    }();
    return path;
}

void BM_ReopenAndRender(benchmark::State& state)
{
    for (auto _ : state) {
        InvitationSession session(benchOffice());
        session.open(savedInvitation());
        benchmark::DoNotOptimize(session.render());
    }
}
BENCHMARK(BM_ReopenAndRender)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ReopenRenderAndExportPdf(benchmark::State& state)
{
    const QString pdf = WorkFolder::file("invitation.pdf");
    for (auto _ : state) {
        InvitationSession session(benchOffice());
        session.open(savedInvitation());
        benchmark::DoNotOptimize(session.render());
        session.exportPdf(pdf);
    }
}
BENCHMARK(BM_ReopenRenderAndExportPdf)->Unit(benchmark::kMillisecond)->UseRealTime();

// The PDF alone, from a document already open.
void BM_ExportPdf(benchmark::State& state)
{
    const QString pdf = WorkFolder::file("invitation.pdf");
    InvitationSession session(benchOffice());
    session.open(savedInvitation());
    for (auto _ : state)
        session.exportPdf(pdf);
}
BENCHMARK(BM_ExportPdf)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char* argv[])
{
    // The invitation is made before any timing.
    runOfficeBenchmarks(argc, argv, [] { savedInvitation(); });
}
