/*
 * Checks how a details CSV is parsed into rows of wedding details. A parameterised suite feeds
 * whole texts to DetailsCsv::parse and compares each row's eight values, collected in
 * DetailTable::keys() order, together with the line each row starts on. A second suite expects a
 * Failure whose description starts with the file name given to parse and contains the line and the
 * reason. Separate tests cover the optional wording, design and paper columns and DetailsCsv::read
 * on a missing file and on a real one.
 */
#include "base/Failure.h"
#include "batch/DetailsCsv.h"
#include "core/invitation/DetailTable.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// The header has no line break at the end, so each case adds "\n" or "\r\n", or extra columns
// after a comma.
const QByteArray Header = "Bride's Name,Groom's Name,Bride's Parent,Groom's Parent,Wedding Date,"
                          "Wedding Year,Wedding Time,Wedding Location";

// One text the parser must accept. Its name becomes the suffix of the test's name.
struct Readable {
    const char* name;
    QByteArray text;
    // Expected rows: the eight values in the order of the header above, and the start line.
    QList<QStringList> rows;
    QList<int> lines;
};

// Reads the values by key in DetailTable::keys() order, so the result does not depend on the
// file's column order.
QStringList valuesInFieldOrder(const WeddingDetails& details)
{
    QStringList values;
    for (const QString& key : DetailTable::keys())
        values.append(details.value(key));
    return values;
}

// Returns "a" to "h" with the two ends replaced. For example, eight("A", "H") gives A, b, c, d, e,
// f, g, H.
QStringList eight(const QString& first, const QString& last = "h")
{
    return {first, "b", "c", "d", "e", "f", "g", last};
}

class ReadsCsv : public ::testing::TestWithParam<Readable> {};

// The row count is asserted first, so c.rows[i] and c.lines[i] stay in range in the loop.
TEST_P(ReadsCsv, GivesTheRowsAsWritten)
{
    const Readable& c = GetParam();
    const QList<DetailsCsv::Row> rows = DetailsCsv::parse(c.text, "details.csv");
    ASSERT_EQ(rows.size(), c.rows.size());
    for (qsizetype i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(valuesInFieldOrder(rows[i].details), c.rows[i]) << "row " << i + 1;
        EXPECT_EQ(rows[i].line, c.lines[i]) << "row " << i + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadsCsv,
    ::testing::Values(
        Readable{"Plain", Header + "\na,b,c,d,e,f,g,h\nA,b,c,d,e,f,g,H\n", {eight("a"), eight("A", "H")}, {2, 3}},
        Readable{"NoLineBreakAtTheEnd", Header + "\na,b,c,d,e,f,g,h", {eight("a")}, {2}},
        Readable{"CrLf", Header + "\r\na,b,c,d,e,f,g,h\r\nx,b,c,d,e,f,g,h\r\n", {eight("a"), eight("x")}, {2, 3}},
        Readable{"ByteOrderMark", "\xEF\xBB\xBF" + Header + "\na,b,c,d,e,f,g,h\n", {eight("a")}, {2}},
        Readable{"QuotedComma", Header + "\n\"Lynne, Savannah\",b,c,d,e,f,g,\"Paris, France\"\n",
                 {eight("Lynne, Savannah", "Paris, France")}, {2}},
        Readable{"DoubledQuotes", Header + "\n\"Jo \"\"JJ\"\" Lee\",b,c,d,e,f,g,\"\"\"\"\n",
                 {eight("Jo \"JJ\" Lee", "\"")}, {2}},
        Readable{"LineBreaksInQuotes", Header + "\r\n\"Line 1\r\nLine 2\",b,c,d,e,f,g,\"x\ny\"\r\nz,b,c,d,e,f,g,h\r\n",
                 {eight("Line 1\nLine 2", "x\ny"), eight("z")}, {2, 5}},
        Readable{"EmptyFieldsAndBlanks", Header + "\n, b ,,,,,,\n\"\",b,c,d,e,f,g,\"\"\n",
                 {QStringList{"", " b ", "", "", "", "", "", ""}, eight("", "")}, {2, 3}},
        Readable{"BlankLinesAreSkipped", Header + "\n\na,b,c,d,e,f,g,h\n\n\n", {eight("a")}, {3}},
        Readable{"ColumnsInAnyOrder",
                 "Wedding Location,Wedding Time,Wedding Year,Wedding Date,Groom's Parent,"
                 "Bride's Parent,Groom's Name,Bride's Name\nh,g,f,e,d,c,b,a\n",
                 {eight("a")}, {2}},
        Readable{"ColumnNamesForgiving",
                 "bride’s name, GROOM'S NAME ,Bride's Parent,Groom's Parent,Wedding Date,"
                 "Wedding Year,Wedding Time,\"Wedding Location\"\na,b,c,d,e,f,g,h\n",
                 {eight("a")}, {2}},
        Readable{"NonLatinAndSpecials",
                 Header + "\nАнна,Γιώργος,王先生,🎉,$1 & \\n,[Year],(*),'x'\n",
                 {QStringList{"Анна", "Γιώργος", "王先生", "🎉", "$1 & \\n", "[Year]", "(*)", "'x'"}}, {2}},
        Readable{"HeaderOnly", Header + "\n", {}, {}}),
    [](const ::testing::TestParamInfo<Readable>& info) { return std::string(info.param.name); });

// A text the parser must refuse.
struct Unreadable {
    const char* name;
    QByteArray text;
    // The message only has to appear somewhere in the description.
    const char* message;  // part of the error
};

class RejectsCsv : public ::testing::TestWithParam<Unreadable> {};

// If parse returns normally, FAIL reports it. Only a Failure is caught and checked here.
TEST_P(RejectsCsv, SaysWhatAndWhere)
{
    const Unreadable& c = GetParam();
    try {
        DetailsCsv::parse(c.text, "details.csv");
        FAIL() << "no error";
    } catch (const Failure& failure) {
        EXPECT_TRUE(failure.description().contains(QString::fromUtf8(c.message)))
            << failure.description().toStdString();
        // The description must begin with the name given to parse.
        EXPECT_TRUE(failure.description().startsWith("details.csv")) << failure.description().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RejectsCsv,
    ::testing::Values(
        Unreadable{"Empty", "", "needs a header row"},
        Unreadable{"UnclosedQuote", Header + "\na,b,c,d,e,f,g,h\n\"never closed,b\nc,d\n", "line 3: a quoted field is never closed"},
        Unreadable{"TextAfterClosingQuote", Header + "\na,b,c,d,e,f,g,h\r\n\"x\"y,b,c,d,e,f,g,h\r\n", "line 3: text after the closing quote"},
        Unreadable{"QuoteInsideUnquoted", Header + "\na,b,c,d,e,f,g,h\na,b\"c,c,d,e,f,g,h\n", "line 3: a quote inside a field"},
        Unreadable{"TooFewFields", Header + "\n\"multi\nline\",b,c,d,e,f,g,h\na,b,c\n", "line 4: 3 fields where the header has 8"},
        Unreadable{"TooManyFields", Header + "\na,b,c,d,e,f,g,h,i\n", "line 2: 9 fields where the header has 8"},
        Unreadable{"MissingColumns", "Bride's Name,Groom's Name,Bride's Parent,Groom's Parent,Wedding Date,Wedding Year\na,b,c,d,e,f\n",
                   "line 1: missing columns \"Wedding Time\", \"Wedding Location\""},
        Unreadable{"UnknownColumn", Header + ",Dress Code\na,b,c,d,e,f,g,h,i\n", "line 1: unknown column \"Dress Code\""},
        Unreadable{"TwiceTheSameColumn", "Bride's Name,Bride's Name,Groom's Name,Bride's Parent,Groom's Parent,"
                   "Wedding Date,Wedding Year,Wedding Time,Wedding Location\n", "line 1: the column \"Bride's Name\" appears twice"},
        Unreadable{"UnknownWording", Header + ",Wording\na,b,c,d,e,f,g,h,de\na,b,c,d,e,f,g,h,xx\n",
                   "line 3: unknown wording \"xx\". Known wordings: en (English), es (Español)"},
        Unreadable{"UnknownDesign", Header + ",Design\na,b,c,d,e,f,g,h,modern\na,b,c,d,e,f,g,h,rococo\n",
                   "line 3: unknown design \"rococo\"; the designs are classic, botanical, art-deco, modern."},
        Unreadable{"UnknownPaper", Header + ",Paper\na,b,c,d,e,f,g,h,Legal\n",
                   "line 2: unknown paper \"Legal\"; the papers are letter and a4."},
        Unreadable{"NotUtf8", Header + "\na,b,c,d,e,f,g,h\nCaf\xE9,b,c,d,e,f,g,h\n", "line 3: the text is not UTF-8"},
        Unreadable{"EndlessRow", Header + "\na,b,c,d,e,f,g,h\n\"" + QByteArray(2 << 20, 'x'),
                   "line 3: the row is longer than 1 MB; no invitation holds so much text."},
        Unreadable{"EndlessBlankLinesAreNoRow", Header + QByteArray(2 << 20, '\n') + "a,b\n",
                   "2 fields where the header has 8"}),
    [](const ::testing::TestParamInfo<Unreadable>& info) { return std::string(info.param.name); });

TEST(DetailsCsv, AWordingColumnGivesEachRowItsLanguage)
{
    // The wording column comes first, padded and in lower case, before the eight detail columns.
    const QList<DetailsCsv::Row> rows =
        DetailsCsv::parse(" wording ," + Header + "\nde,a,b,c,d,e,f,g,h\n,a,b,c,d,e,f,g,h\nru ,a,b,c,d,e,f,g,h\n",
                          "details.csv");
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].wording, "de");
    EXPECT_EQ(rows[1].wording, "");  // the command's
    // The cell "ru " gives "ru", so the space in a wording cell is dropped.
    EXPECT_EQ(rows[2].wording, "ru");
    EXPECT_EQ(valuesInFieldOrder(rows[2].details), eight("a"));
    // Without a wording column every row's wording is empty.
    EXPECT_EQ(DetailsCsv::parse(Header + "\na,b,c,d,e,f,g,h\n", "details.csv").first().wording, "");
}

TEST(DetailsCsv, DesignAndPaperColumnsGiveEachRowItsLook)
{
    // The column names "paper" and "DESIGN" are matched whatever their case, and the cell
    // "Botanical" gives the design named "botanical".
    const QList<DetailsCsv::Row> rows =
        DetailsCsv::parse("paper,DESIGN," + Header + "\na4,Botanical,a,b,c,d,e,f,g,h\n,,a,b,c,d,e,f,g,h\n", "details.csv");
    ASSERT_EQ(rows.size(), 2);
    // The design compares equal to the value that Design::named returns, and an empty cell gives
    // nullptr.
    EXPECT_EQ(rows[0].design, Design::named("botanical"));
    EXPECT_EQ(rows[0].paper, Paper::A4);
    // Empty cells: the command's design and paper.
    EXPECT_EQ(rows[1].design, nullptr);
    EXPECT_FALSE(rows[1].paper.has_value());
    EXPECT_EQ(valuesInFieldOrder(rows[1].details), eight("a"));
}

// The folder is new, so missing.csv does not exist, and the error must name its full path.
TEST(DetailsCsvFile, NamesAFileThatCannotBeRead)
{
    const QString path = TestEnvironment::newFolder("csv") + "/missing.csv";
    try {
        DetailsCsv::read(path);
        FAIL() << "no error";
    } catch (const Failure& failure) {
        EXPECT_TRUE(failure.description().contains(path)) << failure.description().toStdString();
    }
}

TEST(DetailsCsvFile, ReadsAFile)
{
    const QString path = TestEnvironment::newFolder("csv") + "/details.csv";
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The file has CRLF line ends and goes through read, which does the file access before
    // parsing.
    file.write(Header + "\r\na,b,c,d,e,f,g,h\r\n");
    file.close();
    const QList<DetailsCsv::Row> rows = DetailsCsv::read(path);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(valuesInFieldOrder(rows[0].details), eight("a"));
}

}  // namespace
