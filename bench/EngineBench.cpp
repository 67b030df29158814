// Timings of the office engine path: filling, fitting, saving and rendering an invitation in
// the loaded office, against the office's own command line, which starts anew for every file.
#include "BenchFolder.h"
#include "base/Files.h"
#include "core/engine/OfficeOwner.h"
#include "core/engine/OfficeDocument.h"
#include "core/invitation/CardFit.h"
#include "core/invitation/Invitation.h"
#include "core/invitation/PlaceholderTable.h"
#include "core/invitation/PreviewPicture.h"
#include "core/invitation/WeddingDetails.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QUrl>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>

namespace {

BenchFolder* scratch = nullptr;

QString scratchFile(const QString& name)
{
    return scratch->filePath(name);
}

OfficeOwner& office()
{
    // Kept to the end of the process, as zozaveved-make keeps its office.
    static OfficeOwner* owner = new OfficeOwner;
    QString whyNot;
    if (!owner->load(&whyNot)) {
        std::fprintf(stderr, "%s\n", qPrintable(whyNot));
        std::exit(1);
    }
    return *owner;
}

// The template as the program writes it out.
QString templatePath()
{
    static const QString path = [] {
        const QString file = scratchFile("template.doc");
        Invitation::writeTemplate(file);
        return file;
    }();
    return path;
}

// The sample wedding in the order of the placeholder table.
QStringList sampleValues()
{
    return WeddingDetails::sample().inReplacementOrder();
}

void fillAndSave(const QString& out)
{
    std::unique_ptr<OfficeDocument> document = office().open(templatePath());
    PlaceholderTable::fill(*document, sampleValues());
    document->saveAs(out, OfficeDocument::Format::Word97);
}

bool run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(600000);
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// What zozaveved-make does for one invitation with a preview: fill, save, reopen the saved
// document and render page 1.
void BM_FillSaveRender(benchmark::State& state)
{
    const QString out = scratchFile("fill-save-render.doc");
    for (auto _ : state) {
        fillAndSave(out);
        std::unique_ptr<OfficeDocument> saved = office().open(out);
        QImage picture = PreviewPicture::render(*saved);
        benchmark::DoNotOptimize(picture.constBits());
    }
}
BENCHMARK(BM_FillSaveRender)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same, rendering the filled document while it is still open instead of the saved file.
void BM_FillSaveRenderOpenDocument(benchmark::State& state)
{
    const QString out = scratchFile("fill-save-render-open.doc");
    for (auto _ : state) {
        std::unique_ptr<OfficeDocument> document = office().open(templatePath());
        PlaceholderTable::fill(*document, sampleValues());
        document->saveAs(out, OfficeDocument::Format::Word97);
        QImage picture = PreviewPicture::render(*document);
        benchmark::DoNotOptimize(picture.constBits());
    }
}
BENCHMARK(BM_FillSaveRenderOpenDocument)->Unit(benchmark::kMillisecond)->UseRealTime();

// Opening a saved invitation and rendering page 1: the picture part of BM_FillSaveRender.
void BM_OpenAndRender(benchmark::State& state)
{
    const QString out = scratchFile("open-render.doc");
    fillAndSave(out);
    for (auto _ : state) {
        std::unique_ptr<OfficeDocument> document = office().open(out);
        QImage picture = PreviewPicture::render(*document);
        benchmark::DoNotOptimize(picture.constBits());
    }
}
BENCHMARK(BM_OpenAndRender)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FillSave(benchmark::State& state)
{
    const QString out = scratchFile("fill-save.doc");
    for (auto _ : state)
        fillAndSave(out);
}
BENCHMARK(BM_FillSave)->Unit(benchmark::kMillisecond)->UseRealTime();

// Page 1 of an open, filled document.
void BM_Render(benchmark::State& state)
{
    const QString out = scratchFile("render.doc");
    fillAndSave(out);
    std::unique_ptr<OfficeDocument> document = office().open(out);
    for (auto _ : state) {
        QImage picture = PreviewPicture::render(*document);
        benchmark::DoNotOptimize(picture.constBits());
    }
}
BENCHMARK(BM_Render)->Unit(benchmark::kMillisecond)->UseRealTime();

// A wedding whose names need smaller type, and one whose other details do.
WeddingDetails longNames()
{
    WeddingDetails details = WeddingDetails::sample();
    details.set("Bride's Name", "Isabella Maria Fernanda de los Santos");
    details.set("Groom's Name", "Alexander Jonathan Worthington-Blake");
    details.set("Bride's Parent", "Mr. and Mrs. Richard Edward Worthington-Blake Sr.");
    details.set("Groom's Parent", "Mr. and Mrs. Montgomery Fitzgerald Worthington-Blake III");
    details.set("Wedding Location", "The Grand Harbour Ballroom of the Seaside Hotel, Half Moon Bay, California");
    return details;
}

WeddingDetails longDetails()
{
    WeddingDetails details = WeddingDetails::sample();
    details.set("Bride's Parent", "The Honourable Mr. Justice and Mrs. Cornelius Bartholomew van der "
                                  "Westhuizen-Fairbanks of Stellenbosch, Western Cape, and of Kensington "
                                  "Palace Gardens, London");
    details.set("Groom's Parent", "Brigadier General (Retired) and Doctor Maximilian Augustus "
                                  "Featherstonehaugh-Cholmondeley of Castle Dunmore, County Galway, Ireland, "
                                  "and of Beacon Hill, Boston, Massachusetts");
    details.set("Wedding Date", "Saturday, The Twenty-Seventh Of September, In The Year Of Our Lord");
    details.set("Wedding Year", "Two Thousand and Twenty-Seven, Being The Year Of The Golden Jubilee");
    details.set("Wedding Time", "Five O'Clock in the Evening Precisely, With Carriages At Midnight");
    details.set("Wedding Location", "The Grand Ballroom of the Royal Palace of Caserta, Viale Douhet 2/a, "
                                    "81100 Caserta, Campania, Italy, With Reception In The Palatine Gardens");
    return details;
}

// What one iteration times: opening the template and filling it, the same with the fit, or
// the fit alone.
enum class Timed { Fill, FillAndFit, Fit };

void fillAndFit(benchmark::State& state, const WeddingDetails& details, Timed timed)
{
    for (auto _ : state) {
        if (timed == Timed::Fit)
            state.PauseTiming();
        // The fit itself, on the document, so that the commands it ran can be counted.
        std::unique_ptr<OfficeDocument> document = office().open(templatePath());
        PlaceholderTable::fill(*document, details.inReplacementOrder());
        if (timed == Timed::Fit)
            state.ResumeTiming();
        // A refusal is timed too; the office commands that the fit ran are counted, a figure
        // that a busy machine does not change.
        if (timed != Timed::Fill)
            state.counters["commands"] = CardFit(*document).fit(details).commands;
        if (timed == Timed::Fit)
            state.PauseTiming();
        document.reset();
        if (timed == Timed::Fit)
            state.ResumeTiming();
    }
}

void BM_Fill(benchmark::State& state)
{
    fillAndFit(state, WeddingDetails::sample(), Timed::Fill);
}
BENCHMARK(BM_Fill)->Unit(benchmark::kMillisecond)->UseRealTime();

// The sample fits as designed: the fit only measures.
void BM_FillFitSample(benchmark::State& state)
{
    fillAndFit(state, WeddingDetails::sample(), Timed::FillAndFit);
}
BENCHMARK(BM_FillFitSample)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FillFitLongNames(benchmark::State& state)
{
    fillAndFit(state, longNames(), Timed::FillAndFit);
}
BENCHMARK(BM_FillFitLongNames)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FillFitLongDetails(benchmark::State& state)
{
    fillAndFit(state, longDetails(), Timed::FillAndFit);
}
BENCHMARK(BM_FillFitLongDetails)->Unit(benchmark::kMillisecond)->UseRealTime();

// The fit alone, of the same three weddings.
void BM_FitSample(benchmark::State& state)
{
    fillAndFit(state, WeddingDetails::sample(), Timed::Fit);
}
BENCHMARK(BM_FitSample)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FitLongNames(benchmark::State& state)
{
    fillAndFit(state, longNames(), Timed::Fit);
}
BENCHMARK(BM_FitLongNames)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FitLongDetails(benchmark::State& state)
{
    fillAndFit(state, longDetails(), Timed::Fit);
}
BENCHMARK(BM_FitLongDetails)->Unit(benchmark::kMillisecond)->UseRealTime();

// Names too long for one line at 60 %: each set on two lines (those of the issue that asked
// for it); the same with a long rest of the card, which shrinks too; and the two refusals:
// names too long even for two lines, and a card whose other details cannot fit.
WeddingDetails withNamesOnTwoLines(WeddingDetails details)
{
    details.set("Bride's Name", "Maria Guadalupe Fernández de la Concepción y Villaseñor");
    details.set("Groom's Name", "Jean-Baptiste Alexandre Marie de Montmorency-Laval");
    return details;
}

WeddingDetails namesOnTwoLines()
{
    return withNamesOnTwoLines(WeddingDetails::sample());
}

WeddingDetails namesOnTwoLinesAndLongDetails()
{
    return withNamesOnTwoLines(longDetails());
}

WeddingDetails namesTooLong()
{
    WeddingDetails details = WeddingDetails::sample();
    details.set("Bride's Name", "Princess Alexandrina Victoria Wilhelmina Charlotte Augusta Louise Ferdinanda "
                                "Maria Theresa of Saxe-Coburg and Gotha");
    return details;
}

WeddingDetails detailsTooLong()
{
    WeddingDetails details = longDetails();
    for (const char* key : {"Bride's Parent", "Groom's Parent", "Wedding Location"})
        details.set(key, QStringList(3, details.value(key)).join(", "));
    return details;
}

// The fit alone of each of them, as BM_Fit/NamesOnTwoLines ...
void BM_Fit(benchmark::State& state, WeddingDetails (*details)())
{
    fillAndFit(state, details(), Timed::Fit);
}
BENCHMARK_CAPTURE(BM_Fit, NamesOnTwoLines, namesOnTwoLines)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Fit, NamesOnTwoLinesAndLongDetails, namesOnTwoLinesAndLongDetails)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_Fit, RefusedNames, namesTooLong)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Fit, RefusedDetails, detailsTooLong)->Unit(benchmark::kMillisecond)->UseRealTime();

// The office's own command line: a new office process for every file. It reports success
// even when it writes nothing (the office installed here has no PNG export for text
// documents), so success is judged by the file it leaves.
bool sofficeConvert(const QString& format, const QString& outDir)
{
    const QString profile = scratchFile("soffice-profile");
    const QString result = outDir + "/template." + format;
    QFile::remove(result);
    run("soffice", {"-env:UserInstallation=" + QUrl::fromLocalFile(profile).toString(), "--headless",
                    "--convert-to", format, "--outdir", outDir, templatePath()});
    return QFile::exists(result);
}

void sofficeConvertEach(benchmark::State& state, const QString& format, int files)
{
    const QString outDir = scratchFile("soffice-" + format);
    sofficeConvert(format, outDir);  // the office's profile is made once, untimed
    for (auto _ : state)
        for (int i = 0; i < files; ++i)
            if (!sofficeConvert(format, outDir)) {
                state.SkipWithError(qPrintable("soffice wrote no " + format));
                break;
            }
}

void BM_SofficeConvertToPng(benchmark::State& state)
{
    sofficeConvertEach(state, "png", 1);
}
BENCHMARK(BM_SofficeConvertToPng)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// PDF export renders the page too, and this office has it.
void BM_SofficeConvertToPdf(benchmark::State& state)
{
    sofficeConvertEach(state, "pdf", 1);
}
BENCHMARK(BM_SofficeConvertToPdf)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// Twenty invitations with pictures: one zozaveved-make batch ...
void BM_Batch20WithPreviews(benchmark::State& state)
{
    QByteArray csv = "Bride's Name,Groom's Name,Bride's Parent,Groom's Parent,Wedding Date,Wedding Year,"
                     "Wedding Time,Wedding Location\n";
    for (int row = 1; row <= 20; ++row)
        csv += QString("Bride %1,Groom %1,Mr. and Mrs. Lynne %1,Mr. and Mrs. Anderson %1,"
                       "\"Saturday, The %1th Of September\",Two Thousand and Fifteen,Eleven O'Clock,"
                       "Castle By The Sea Estates\n")
                   .arg(row)
                   .toUtf8();
    const QString details = scratchFile("batch20.csv");
    QFile file(details);
    if (!file.open(QIODevice::WriteOnly) || file.write(csv) != csv.size())
        state.SkipWithError("cannot write the details file");
    file.close();
    const QString outDir = scratchFile("batch20");
    for (auto _ : state)
        if (!run(ZOZAVEVED_MAKE, {"--batch", details, "--out-dir", outDir, "--previews"}))
            state.SkipWithError("zozaveved-make failed");
}
BENCHMARK(BM_Batch20WithPreviews)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

// ... against twenty runs of the office's command line, which only renders and fills nothing.
void BM_Soffice20ConvertToPdf(benchmark::State& state)
{
    sofficeConvertEach(state, "pdf", 20);
}
BENCHMARK(BM_Soffice20ConvertToPdf)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace

int main(int argc, char* argv[])
{
    scratch = new BenchFolder;
    QCoreApplication application(argc, argv);
    QCoreApplication::setOrganizationName("Vodarevov");
    QCoreApplication::setApplicationName("Zozaveved");

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    office();  // loaded once, before any timing
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::fflush(stdout);
    // The office is not torn down; the scratch folder is all there is to remove.
    delete scratch;
    std::_Exit(0);
}
