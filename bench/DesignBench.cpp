// What each card design costs an invitation, with the office loaded: its template written
// out, opened, filled with the sample, saved and its page rendered, on each paper. The
// artwork is what differs; a gallery makes one of these for every design.
#include "base/Files.h"
#include "base/WorkFolder.h"
#include "core/engine/Office.h"
#include "core/engine/OfficeDocument.h"
#include "core/invitation/Design.h"
#include "core/invitation/Invitation.h"
#include "core/invitation/InvitationSession.h"
#include "core/invitation/WeddingDetails.h"

#include "BenchOffice.h"

#include <benchmark/benchmark.h>

namespace {

// Arguments: the design's place in the catalogue, then 0 for US Letter or 1 for A4.
void BM_DesignInvitation(benchmark::State& state)
{
    const Design& design = Design::all().at(int(state.range(0)));
    const Paper paper = state.range(1) ? Paper::A4 : Paper::Letter;
    state.SetLabel(QString("%1 %2").arg(design.name(), Papers::name(paper)).toStdString());
    const QByteArray bytes = design.templateBytes(paper);
    const QString templatePath = WorkFolder::file("template.doc");
    const QString saved = WorkFolder::file("invitation.doc");
    for (auto _ : state) {
        Files::WriteBytesToFile(bytes, templatePath);
        InvitationSession session(benchOffice());
        session.open(templatePath);
        session.fill(WeddingDetails::sample());
        session.save(saved);
        benchmark::DoNotOptimize(session.render());
    }
}
BENCHMARK(BM_DesignInvitation)
    ->ArgsProduct({benchmark::CreateDenseRange(0, 3, 1), {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

int main(int argc, char* argv[])
{
    runOfficeBenchmarks(argc, argv, [] {});
}
