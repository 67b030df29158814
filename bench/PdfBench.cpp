// What a PDF adds to an invitation, with the office loaded: the same saved invitation made
// into a picture (as zozaveved-make --preview does), and into a picture and a PDF.
#include "base/WorkFolder.h"
#include "core/engine/Office.h"
#include "core/engine/OfficeDocument.h"
#include "core/invitation/Invitation.h"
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
        auto document = Invitation::open(benchOffice(), templatePath);
        Invitation::fill(*document, WeddingDetails::sample());
        Invitation::fit(*document, WeddingDetails::sample());
        const QString saved = WorkFolder::file("invitation.doc");
        Invitation::save(*document, saved);
        return saved;
    }();
    return path;
}

void BM_ReopenAndRender(benchmark::State& state)
{
    for (auto _ : state) {
        auto document = Invitation::open(benchOffice(), savedInvitation());
        benchmark::DoNotOptimize(Invitation::render(*document));
    }
}
BENCHMARK(BM_ReopenAndRender)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ReopenRenderAndExportPdf(benchmark::State& state)
{
    const QString pdf = WorkFolder::file("invitation.pdf");
    for (auto _ : state) {
        auto document = Invitation::open(benchOffice(), savedInvitation());
        benchmark::DoNotOptimize(Invitation::render(*document));
        Invitation::exportPdf(*document, pdf);
    }
}
BENCHMARK(BM_ReopenRenderAndExportPdf)->Unit(benchmark::kMillisecond)->UseRealTime();

// The PDF alone, from a document already open.
void BM_ExportPdf(benchmark::State& state)
{
    const QString pdf = WorkFolder::file("invitation.pdf");
    auto document = Invitation::open(benchOffice(), savedInvitation());
    for (auto _ : state)
        Invitation::exportPdf(*document, pdf);
}
BENCHMARK(BM_ExportPdf)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char* argv[])
{
    // The invitation is made before any timing.
    runOfficeBenchmarks(argc, argv, [] { savedInvitation(); });
}
