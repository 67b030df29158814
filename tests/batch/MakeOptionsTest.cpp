#include "base/Failure.h"
#include "batch/MakeCommand.h"
#include "batch/MakeOptions.h"
#include "core/invitation/DetailTable.h"

#include <gtest/gtest.h>

namespace {

struct WrongLine {
    const char* name;
    QStringList arguments;
    const char* message;  // part of the error
};

class RejectsArguments : public ::testing::TestWithParam<WrongLine> {};

TEST_P(RejectsArguments, SaysWhatIsWrong)
{
    const WrongLine& c = GetParam();
    try {
        MakeOptions::parse(c.arguments);
        FAIL() << "no error";
    } catch (const Failure& failure) {
        EXPECT_TRUE(failure.description().contains(QString::fromUtf8(c.message)))
            << failure.description().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RejectsArguments,
    ::testing::Values(
        WrongLine{"UnknownOption", {"--bride", "Ann", "-o", "a.doc"}, "Unknown option --bride"},
        WrongLine{"StrayArgument", {"-o", "a.doc", "extra"}, "Unexpected argument \"extra\""},
        WrongLine{"MissingValue", {"-o", "a.doc", "--date"}, "--date needs a value"},
        WrongLine{"MissingOutputValue", {"--sample", "-o"}, "-o needs a value"},
        WrongLine{"MissingOutput", {"--sample"}, "Missing -o"},
        WrongLine{"NothingAtAll", {}, "Missing -o"},
        WrongLine{"GivenTwice", {"--year", "1", "--year", "2", "-o", "a.doc"}, "--year is given more than once"},
        WrongLine{"PreviewWithoutName", {"-o", "a.doc", "--preview"}, "--preview needs a picture file name"},
        WrongLine{"PreviewOtherFormat", {"-o", "a.doc", "--preview", "a.jpg"}, "must end in .png or .bmp"},
        WrongLine{"PreviewIsTheDocument", {"-o", "a.png", "--preview", "./a.png"}, "cannot be the same file"},
        WrongLine{"SampleTakesNoValue", {"--sample=yes", "-o", "a.doc"}, "--sample takes no value"},
        WrongLine{"OutDirAlone", {"-o", "a.doc", "--out-dir", "x"}, "--out-dir is for --batch"},
        WrongLine{"BatchWithoutOutDir", {"--batch", "d.csv"}, "needs --out-dir"},
        WrongLine{"BatchWithoutFile", {"--batch=", "--out-dir", "x"}, "--batch needs the name"},
        WrongLine{"BatchWithOutput", {"--batch", "d.csv", "--out-dir", "x", "-o", "a.doc"}, "-o is for one invitation"},
        WrongLine{"BatchWithDetail", {"--batch", "d.csv", "--out-dir", "x", "--date", "May"}, "come from its file"},
        WrongLine{"BatchWithSample", {"--batch", "d.csv", "--out-dir", "x", "--sample"}, "--sample is for one invitation"},
        WrongLine{"BatchPreviewNamed", {"--batch", "d.csv", "--out-dir", "x", "--preview", "p.png"}, "takes no file name"}),
    [](const ::testing::TestParamInfo<WrongLine>& info) { return std::string(info.param.name); });

TEST(MakeOptions, SampleThenOverridesAndTheRestEmpty)
{
    MakeOptions sample = MakeOptions::parse({"--sample", "--groom-name", "Theo", "-o", "a.doc", "--preview", "a.png"});
    EXPECT_EQ(sample.mode, MakeOptions::Mode::Single);
    EXPECT_EQ(sample.output, "a.doc");
    EXPECT_EQ(sample.preview, "a.png");
    EXPECT_EQ(sample.details.value("Bride's Name"), "Savannah Lynne");
    EXPECT_EQ(sample.details.value("Groom's Name"), "Theo");
    EXPECT_EQ(sample.details.value("Wedding Location"), "Castle By The Sea Estates");
    // The replacement order is the placeholder table's: bride's parent first.
    EXPECT_EQ(sample.details.inReplacementOrder().first(), "Mr. and Mrs. Alan Lynne");

    MakeOptions bare = MakeOptions::parse({"--date=1 May", "--location", "--literally", "--output", "b.doc"});
    EXPECT_EQ(bare.details.value("Wedding Date"), "1 May");
    EXPECT_EQ(bare.details.value("Wedding Location"), "--literally");
    EXPECT_EQ(bare.details.value("Bride's Name"), "");
    EXPECT_EQ(bare.output, "b.doc");
    EXPECT_TRUE(bare.preview.isEmpty());
}

TEST(MakeOptions, EveryDetailOptionFillsItsOwnDetail)
{
    const QStringList options = {"--bride-name", "--groom-name", "--bride-parents", "--groom-parents",
                                 "--date", "--year", "--time", "--location"};
    QStringList arguments = {"-o", "a.doc"};
    for (const QString& option : options)
        arguments << option << "value of " + option;
    const MakeOptions parsed = MakeOptions::parse(arguments);
    const QStringList keys = DetailTable::keys();
    for (int i = 0; i < options.size(); ++i)
        EXPECT_EQ(parsed.details.value(keys[i]), "value of " + options[i]) << keys[i].toStdString();
}

TEST(MakeOptions, BatchAndHelp)
{
    const MakeOptions batch = MakeOptions::parse({"--batch", "d.csv", "--preview", "--out-dir", "out"});
    EXPECT_EQ(batch.mode, MakeOptions::Mode::Batch);
    EXPECT_EQ(batch.detailsFile, "d.csv");
    EXPECT_EQ(batch.outputFolder, "out");
    EXPECT_TRUE(batch.batchPreviews);
    EXPECT_FALSE(MakeOptions::parse({"--batch", "d.csv", "--out-dir", "out"}).batchPreviews);
    EXPECT_EQ(MakeOptions::parse({"-o", "a.doc", "--help", "--bogus"}).mode, MakeOptions::Mode::Help);
    EXPECT_TRUE(MakeOptions::usage().contains("--batch DETAILS.csv"));
}

TEST(MakeCommand, NamesBatchFilesSoThatTheySortInRowOrder)
{
    EXPECT_EQ(MakeCommand::batchName(3, 20), "invitation-003");
    EXPECT_EQ(MakeCommand::batchName(999, 999), "invitation-999");
    EXPECT_EQ(MakeCommand::batchName(7, 1200), "invitation-0007");
}

}  // namespace
