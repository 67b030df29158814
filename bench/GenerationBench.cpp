// The whole generation as the user waits for it: from the click on "Start Creating Template"
// to the preview window shown, with the office loaded at start-up as in the program.
#include "app/Forms.h"
#include "base/MessageBoxes.h"
#include "core/invitation/CardPicture.h"
#include "core/invitation/CardStyle.h"
#include "core/engine/OfficeOwner.h"
#include "core/invitation/WeddingDetails.h"
#include "windows/details/Form1.h"
#include "windows/preview/Form2.h"

#include "BenchFolder.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPushButton>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// Any message box would wait for a user: count it instead, and fail the run.
class CountingMessageBoxes : public MessageBoxes {
public:
    Answer ask(const Box& box) override
    {
        last = box.text;
        ++count;
        return box.buttons == Buttons::YesNo ? No : Ok;
    }
    QString last;
    int count = 0;
};

CountingMessageBoxes boxes;
// The program's one office, as its main makes it.
std::unique_ptr<OfficeOwner> owner;

// What the program does while the user reads the preview: the next template is prepared, the
// documents done with are closed.
void readForAMoment()
{
    QElapsedTimer reading;
    reading.start();
    while (reading.elapsed() < 400)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

void BM_ClickToPreviewShown(benchmark::State& state)
{
    Form1& details = Forms::form1();
    details.present();
    details.PushButton3_Click();
    for (auto _ : state) {
        details.PushButton1->click();
        state.PauseTiming();
        Form2& preview = Forms::form2();
        if (!preview.isVisible() || boxes.count > 0) {
            state.SkipWithError(qPrintable("no preview: " + boxes.last));
            break;
        }
        // The user reads the invitation for a moment, then goes back, which deletes the document.
        readForAMoment();
        preview.PushButton8->click();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ClickToPreviewShown)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// A design chosen in the gallery, to the new preview shown: the invitation made again in the
// other design (each iteration goes to the next one, so none finds its template prepared).
void BM_DesignChosenToPreviewShown(benchmark::State& state)
{
    Form1& details = Forms::form1();
    details.present();
    details.PushButton3_Click();
    details.PushButton1->click();
    Form2& preview = Forms::form2();
    int next = 1;
    for (auto _ : state) {
        const CardStyle style(Design::all().at(next++ % Design::all().size()), Paper::Letter);
        preview.applyDesign(style);
        state.PauseTiming();
        if (!preview.isVisible() || !(preview.mCardStyle == style) || boxes.count > 0) {
            state.SkipWithError(qPrintable("no preview: " + boxes.last));
            break;
        }
        readForAMoment();
        state.ResumeTiming();
    }
    preview.PushButton8->click();
}
BENCHMARK(BM_DesignChosenToPreviewShown)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// The gallery's pictures of every design, filled with the sample, one after another.
void BM_GalleryPictures(benchmark::State& state)
{
    for (auto _ : state)
        for (const Design& design : Design::all())
            benchmark::DoNotOptimize(CardPicture::of(*owner, WeddingDetails::sample(), CardStyle(design, Paper::Letter), 480));
}
BENCHMARK(BM_GalleryPictures)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

}  // namespace

int main(int argc, char* argv[])
{
    BenchFolder home;
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QCoreApplication::setOrganizationName("Vodarevov");
    QCoreApplication::setApplicationName("Zozaveved");
    MessageBoxes::install(&boxes);
    owner = std::make_unique<OfficeOwner>();
    Forms::useOffice(*owner);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Forms::unloadAll();
    // The office goes first: it writes its profile as it goes, and the folder goes after it.
    owner.reset();
    std::fflush(stdout);
    home.remove();
    std::_Exit(0);
}
