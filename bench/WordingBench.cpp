// What a wording costs an invitation, with the office loaded: the template opened, its fixed
// phrases put in the language (nothing for English), filled with the sample and fitted. The
// difference from English is the wording's own searches, and any shrinking its longer phrases
// ask of the fit.
#include "base/Files.h"
#include "base/WorkFolder.h"
#include "core/invitation/Invitation.h"
#include "core/invitation/InvitationSession.h"
#include "core/invitation/WeddingDetails.h"
#include "core/invitation/Wording.h"

#include "BenchOffice.h"

#include <benchmark/benchmark.h>

namespace {

// Argument: the wording's place in the catalogue (0 is English).
void BM_WordingInvitation(benchmark::State& state)
{
    const QString code = Wording::codes().at(int(state.range(0)));
    state.SetLabel(code.toStdString());
    const QString templatePath = WorkFolder::file("template.doc");
    Invitation::writeTemplate(templatePath);
    const WeddingDetails sample = WeddingDetails::sample();
    for (auto _ : state) {
        InvitationSession session(benchOffice());
        session.open(templatePath);
        session.applyWording(code);
        session.fill(sample);
        session.fit(sample);
    }
}
BENCHMARK(BM_WordingInvitation)->DenseRange(0, 6, 1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char* argv[])
{
    runOfficeBenchmarks(argc, argv, [] {});
}
