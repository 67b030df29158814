/*
 * Checks how MakeOptions::parse turns a command line into options. A parameterised suite feeds it
 * command lines it must refuse and expects a Failure whose description contains a given fragment.
 * Plain tests check the accepted forms: sample details with overrides, wording, each detail
 * option, batch flags, help, version, worker mode, design and paper. Help text is compared in
 * German and English by installing translations, and English is put back because the installed
 * translation stays in force for later tests. BatchCommand::batchName is checked for the zero
 * padding that keeps file names in row order.
 */
#include "base/Failure.h"
#include "base/Translations.h"
#include "batch/BatchCommand.h"
#include "batch/MakeCommand.h"
#include "batch/MakeOptions.h"
#include "core/invitation/DetailTable.h"

#include <gtest/gtest.h>

namespace {

// One command line that parse must refuse; the lambda at the end of the instantiation makes name
// the test's suffix, so each name must be unique and a valid gtest identifier.
struct WrongLine {
    const char* name;
    QStringList arguments;
    // Matched with contains, so a short fragment is enough and the rest of the description may
    // change freely.
    const char* message;  // part of the error
};

class RejectsArguments : public ::testing::TestWithParam<WrongLine> {};

TEST_P(RejectsArguments, SaysWhatIsWrong)
{
    const WrongLine& c = GetParam();
    // If parse returns, FAIL marks the case; an exception that is not a Failure escapes the catch
    // and gtest reports it as an error instead.
    try {
        MakeOptions::parse(c.arguments);
        FAIL() << "no error";
    } catch (const Failure& failure) {
        // The fragment goes through fromUtf8 so non-ASCII text such as the wording list (Español,
        // Русский) compares correctly.
        EXPECT_TRUE(failure.description().contains(QString::fromUtf8(c.message)))
            << failure.description().toStdString();
    }
}

// Some cases pin subtle rules: an empty list still wants -o, "--batch=" with an empty inline value
// has its own message, "./a.png" must count as the same file as "a.png", and a bare flag such as
// --sample refuses an "=value".
INSTANTIATE_TEST_SUITE_P(
    Cases, RejectsArguments,
    ::testing::Values(
        WrongLine{"UnknownOption", {"--bride", "Ann", "-o", "a.doc"}, "Unknown option --bride"},
        WrongLine{"StrayArgument", {"-o", "a.doc", "extra"}, "Unexpected argument \"extra\""},
        WrongLine{"MissingValue", {"-o", "a.doc", "--date"}, "Missing value after '--date'"},
        WrongLine{"MissingOutputValue", {"--sample", "-o"}, "Missing value after '-o'"},
        WrongLine{"MissingOutput", {"--sample"}, "Missing -o"},
        WrongLine{"NothingAtAll", {}, "Missing -o"},
        WrongLine{"GivenTwice", {"--year", "1", "--year", "2", "-o", "a.doc"}, "--year is given more than once"},
        WrongLine{"PreviewWithoutName", {"-o", "a.doc", "--preview"}, "Missing value after '--preview'"},
        WrongLine{"PreviewOtherFormat", {"-o", "a.doc", "--preview", "a.jpg"}, "must end in .png or .bmp"},
        WrongLine{"PreviewIsTheDocument", {"-o", "a.png", "--preview", "./a.png"}, "cannot be the same file"},
        WrongLine{"SampleTakesNoValue", {"--sample=yes", "-o", "a.doc"}, "Unexpected value after '--sample'"},
        WrongLine{"PdfIsTheDocument", {"-o", "a.pdf", "--pdf", "a.pdf"}, "cannot be the same file"},
        WrongLine{"PdfsAlone", {"-o", "a.doc", "--pdfs"}, "--pdfs is for --batch"},
        WrongLine{"JobsNotANumber", {"--batch", "d.csv", "--out-dir", "x", "--jobs", "many"}, "--jobs needs a number"},
        WrongLine{"OutDirAlone", {"-o", "a.doc", "--out-dir", "x"}, "--out-dir is for --batch"},
        WrongLine{"BatchWithoutOutDir", {"--batch", "d.csv"}, "needs --out-dir"},
        WrongLine{"BatchWithoutFile", {"--batch=", "--out-dir", "x"}, "--batch needs the name"},
        WrongLine{"BatchWithOutput", {"--batch", "d.csv", "--out-dir", "x", "-o", "a.doc"}, "-o is for one invitation"},
        WrongLine{"BatchWithDetail", {"--batch", "d.csv", "--out-dir", "x", "--date", "May"}, "come from its file"},
        WrongLine{"BatchWithSample", {"--batch", "d.csv", "--out-dir", "x", "--sample"}, "--sample is for one invitation"},
        WrongLine{"BatchPreviewNamed", {"--batch", "d.csv", "--out-dir", "x", "--preview", "p.png"}, "--preview is for one invitation"},
        WrongLine{"BatchPdfNamed", {"--batch", "d.csv", "--out-dir", "x", "--pdf", "p.pdf"}, "--pdf is for one invitation"},
        WrongLine{"UnknownWording", {"--sample", "-o", "a.doc", "--wording", "klingon"},
                  "Unknown wording \"klingon\". Known wordings: en (English), es (Español), fr (Français), de (Deutsch), "
                  "it (Italiano), pt (Português), ru (Русский)."},
        WrongLine{"WordingAsLocale", {"--batch", "d.csv", "--out-dir", "x", "--wording", "de_DE"}, "Unknown wording \"de_DE\""},
        WrongLine{"WordingWithoutCode", {"--sample", "-o", "a.doc", "--wording"}, "Missing value after '--wording'"},
        WrongLine{"UnknownDesign", {"--sample", "-o", "a.doc", "--design", "baroque"},
                  "Unknown design \"baroque\". The designs are classic, botanical, art-deco, modern."},
        WrongLine{"UnknownPaper", {"--batch", "d.csv", "--out-dir", "x", "--paper", "legal"},
                  "Unknown paper \"legal\". The papers are letter and a4."},
        WrongLine{"DesignWithoutName", {"--sample", "-o", "a.doc", "--design"}, "Missing value after '--design'"}),
    [](const ::testing::TestParamInfo<WrongLine>& info) { return std::string(info.param.name); });

TEST(MakeOptions, SampleThenOverridesAndTheRestEmpty)
{
    // --sample fills every detail with the sample wording, and --groom-name, given after it,
    // replaces only the groom's name; the other sample values stay.
    MakeOptions sample = MakeOptions::parse({"--sample", "--groom-name", "Theo", "-o", "a.doc", "--preview", "a.png"});
    EXPECT_EQ(sample.mode, MakeOptions::Mode::Single);
    EXPECT_EQ(sample.output, "a.doc");
    EXPECT_EQ(sample.preview, "a.png");
    EXPECT_EQ(sample.details.value("Bride's Name"), "Savannah Lynne");
    EXPECT_EQ(sample.details.value("Groom's Name"), "Theo");
    EXPECT_EQ(sample.details.value("Wedding Location"), "Castle By The Sea Estates");
    // The replacement order is the placeholder table's: bride's parent first.
    EXPECT_EQ(sample.details.inReplacementOrder().first(), "Mr. and Mrs. Alan Lynne");

    // "--date=1 May" keeps the space inside an inline value, and "--literally" after --location is
    // taken as that option's value rather than as an option. Without --sample, details not given
    // are empty.
    MakeOptions bare = MakeOptions::parse({"--date=1 May", "--location", "--literally", "--output", "b.doc"});
    EXPECT_EQ(bare.details.value("Wedding Date"), "1 May");
    EXPECT_EQ(bare.details.value("Wedding Location"), "--literally");
    EXPECT_EQ(bare.details.value("Bride's Name"), "");
    EXPECT_EQ(bare.output, "b.doc");
    EXPECT_TRUE(bare.preview.isEmpty());

    // A PDF alone is an invitation too.
    const MakeOptions pdfOnly = MakeOptions::parse({"--sample", "--pdf", "c.pdf"});
    EXPECT_EQ(pdfOnly.pdf, "c.pdf");
    EXPECT_TRUE(pdfOnly.output.isEmpty());
}

TEST(MakeOptions, WordingIsEnglishUnlessChosen)
{
    // The wording defaults to "en"; both the separate form and the "=" form choose another code.
    EXPECT_EQ(MakeOptions::parse({"--sample", "-o", "a.doc"}).wording, "en");
    EXPECT_EQ(MakeOptions::parse({"--sample", "-o", "a.doc", "--wording", "ru"}).wording, "ru");
    EXPECT_EQ(MakeOptions::parse({"--batch", "d.csv", "--out-dir", "x", "--wording=fr"}).wording, "fr");
    EXPECT_TRUE(MakeOptions::usage().contains("--wording <CODE>"));
}

TEST(MakeOptions, HelpSpeaksTheUsersLanguage)
{
    // The translation is put back right after the German text is captured, before any check, so a
    // failing check cannot leave German help for the tests that follow.
    Translations::install(QLocale("de_DE"));
    const QString german = MakeOptions::usage();
    Translations::install(QLocale("en_US"));
    EXPECT_TRUE(german.startsWith("Aufruf: zozaveved-make [Optionen]\nFüllt die Vorlage der Hochzeitseinladung aus"))
        << german.toStdString();
    // The run of spaces in the expected line pins the width of the translated option column.
    EXPECT_TRUE(german.contains("--wording <CODE>          Die Sprache der festen Texte der Karte")) << german.toStdString();
    EXPECT_TRUE(german.contains("Zeigt Hilfe zu den Kommandozeilenoptionen an.")) << german.toStdString();
    const QString english = MakeOptions::usage();
    EXPECT_TRUE(english.startsWith("Usage: zozaveved-make [options]\nFills the wedding invitation template"));
    EXPECT_TRUE(english.contains("\"Wedding Location\".\nAn optional \"Wording\" column gives each row's language code.\n"));
}

// Each option is paired by position with DetailTable::keys(), so the list must follow that table's
// order: "--date", the fifth option, must fill keys()[4].
TEST(MakeOptions, EveryDetailOptionFillsItsOwnDetail)
{
    const QStringList options = {"--bride-name", "--groom-name", "--bride-parents", "--groom-parents",
                                 "--date", "--year", "--time", "--location"};
    QStringList arguments = {"-o", "a.doc"};
    for (const QString& option : options)
        arguments << option << "value of " + option;
    // Every value is "value of " plus its option, so any detail filled by the wrong option shows
    // up as a mismatch naming the key.
    const MakeOptions parsed = MakeOptions::parse(arguments);
    const QStringList keys = DetailTable::keys();
    for (int i = 0; i < options.size(); ++i)
        EXPECT_EQ(parsed.details.value(keys[i]), "value of " + options[i]) << keys[i].toStdString();
}

TEST(MakeOptions, BatchAndHelp)
{
    const MakeOptions batch = MakeOptions::parse(
        {"--batch", "d.csv", "--previews", "--out-dir", "out", "--pdfs", "--combined-pdf", "all.pdf", "--jobs", "3"});
    EXPECT_EQ(batch.mode, MakeOptions::Mode::Batch);
    EXPECT_EQ(batch.detailsFile, "d.csv");
    EXPECT_EQ(batch.outputFolder, "out");
    EXPECT_TRUE(batch.batchPreviews);
    EXPECT_TRUE(batch.batchPdfs);
    EXPECT_EQ(batch.combinedPdf, "all.pdf");
    EXPECT_EQ(batch.jobs, 3);
    const MakeOptions plain = MakeOptions::parse({"--batch", "d.csv", "--out-dir", "out"});
    EXPECT_FALSE(plain.batchPreviews);
    EXPECT_FALSE(plain.batchPdfs);
    EXPECT_TRUE(plain.combinedPdf.isEmpty());
    // Without --jobs, jobs stays 0.
    EXPECT_EQ(plain.jobs, 0);
    // --help wins over everything else on the line, even an unknown option that would otherwise be
    // refused.
    EXPECT_EQ(MakeOptions::parse({"-o", "a.doc", "--help", "--bogus"}).mode, MakeOptions::Mode::Help);
    // Listed by --help, so it is help too (it was refused for want of -o).
    EXPECT_EQ(MakeOptions::parse({"--help-all"}).mode, MakeOptions::Mode::Help);
    EXPECT_EQ(MakeOptions::parse({"--version"}).mode, MakeOptions::Mode::Version);
    EXPECT_EQ(MakeOptions::version(), "zozaveved-make 1.0\n");
    const QString usage = MakeOptions::usage();
    EXPECT_TRUE(usage.startsWith("Usage: zozaveved-make [options]\n")) << usage.toStdString();
    for (const char* option : {"--batch <DETAILS.csv>", "--pdf <OUT.pdf>", "--combined-pdf <ALL.pdf>", "--previews",
                               "--pdfs", "--jobs <N>", "--bride-parents <TEXT>", "columns, in any order:\n\"Bride's Name\""})
        EXPECT_TRUE(usage.contains(option)) << option;
    // The worker processes' own option is the command's business alone.
    EXPECT_FALSE(usage.contains("--batch-worker")) << usage.toStdString();
    // --batch-worker alone selects Worker mode, and joining it with batch options is refused.
    EXPECT_EQ(MakeOptions::parse({"--batch-worker"}).mode, MakeOptions::Mode::Worker);
    EXPECT_THROW(MakeOptions::parse({"--batch-worker", "--batch", "d.csv", "--out-dir", "out"}), Failure);
}

TEST(MakeCommand, NamesBatchFilesSoThatTheySortInRowOrder)
{
    // The number is padded to the digit count of the total, with at least three digits: 20 rows
    // give "003", 999 gives "999" unpadded, and 1200 rows give four digits, "0007".
    EXPECT_EQ(BatchCommand::batchName(3, 20), "invitation-003");
    EXPECT_EQ(BatchCommand::batchName(999, 999), "invitation-999");
    EXPECT_EQ(BatchCommand::batchName(7, 1200), "invitation-0007");
}

}  // namespace

TEST(MakeOptions, DesignAndPaperAreChosenByNameInAnyCaseAndListed)
{
    // " Art-Deco" and "A4" are accepted, so the test expects parse to ignore surrounding spaces
    // and letter case in both names.
    const MakeOptions options = MakeOptions::parse({"--sample", "-o", "a.doc", "--design", " Art-Deco", "--paper", "A4"});
    EXPECT_EQ(options.style, CardStyle(*Design::named("art-deco"), Paper::A4));
    // Nothing given: Classic, on the paper of the locale (the tests run in the C locale).
    EXPECT_EQ(MakeOptions::parse({"--sample", "-o", "a.doc"}).style, CardStyle());

    EXPECT_EQ(MakeOptions::parse({"--list-designs"}).mode, MakeOptions::Mode::ListDesigns);
    // designList gives one line per design, in Design::all() order, each starting with the name
    // and a space and ending with the description; SkipEmptyParts drops the empty piece after the
    // final newline.
    const QStringList lines = MakeOptions::designList().split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), Design::all().size());
    for (int i = 0; i < lines.size(); ++i) {
        EXPECT_TRUE(lines[i].startsWith(Design::all()[i].name() + " ")) << lines[i].toStdString();
        EXPECT_TRUE(lines[i].endsWith(Design::all()[i].description())) << lines[i].toStdString();
    }
}
