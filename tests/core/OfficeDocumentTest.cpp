#include "base/Failure.h"
#include "base/Files.h"
#include "core/engine/OfficeDocument.h"
#include "core/invitation/CardStyle.h"
#include "core/invitation/PlaceholderTable.h"
#include "support/AwkwardValues.h"
#include "support/SharedOffice.h"
#include "support/TestEnvironment.h"

#include <QElapsedTimer>
#include <QFile>
#include <gtest/gtest.h>

namespace {

QString writtenTemplate()
{
    const QString path = TestEnvironment::newFolder("engine") + "/template.doc";
    Files::WriteBytesToFile(CardStyle().templateBytes(), path);
    return path;
}

QString fillAndSave(const QStringList& values)
{
    const QString templatePath = writtenTemplate();
    auto document = sharedOffice().open(templatePath);
    PlaceholderTable::fill(*document, values);
    const QString out = templatePath + ".filled.doc";
    document->saveAs(out, OfficeDocument::Format::Word97);
    return out;
}

// What is drawn in one area of a rendered page.
struct Ink {
    double drawn = 0;  // share of the pixels that are not white
    int amber = 0;     // pixels in the ornaments' amber
    int dark = 0;      // pixels as dark as the text
};

Ink inkIn(const QImage& page, const QRect& area)
{
    Ink ink;
    int drawn = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = page.pixelColor(x, y);
            drawn += qGray(c.rgb()) < 235;
            ink.amber += c.red() > 150 && c.green() > 90 && c.green() < 190 && c.blue() < 90;
            ink.dark += qGray(c.rgb()) < 100;
        }
    ink.drawn = double(drawn) / (area.width() * area.height());
    return ink;
}

}  // namespace

TEST(OfficeDocument, FillsEveryTextBoxAndSavesWord97)
{
    const QStringList values = {"Mr. and Mrs. Alan Lynne", "Savannah Lynne", "Jeremy Ryan Anderson",
                                "Mr. and Mrs. Stephan Anderson", "Saturday, The Twenty-Seventh Of September",
                                "Two Thousand and Fifteen", "Eleven O'Clock", "Castle By The Sea Estates"};
    const QString out = fillAndSave(values);
    QFile file(out);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(8) == QByteArray::fromHex("d0cf11e0a1b11ae1"));  // OLE compound file

    EXPECT_TRUE(eachValueTwice(out, values));
    const QString text = catdocText(out);
    for (const QString& phrase : {"Bride", "Groom", "Twenty-First", "[Year]", "morning", "Location City"})
        EXPECT_FALSE(text.contains(phrase)) << phrase.toStdString();
    EXPECT_TRUE(text.contains("Cut along dotted line (US Size  5x7 inches)"));
}

TEST(OfficeDocument, RendersTheFirstPageWithItsShapes)
{
    auto document = sharedOffice().open(fillAndSave({"Parents", "Savannah Lynne", "Jeremy Anderson"}));
    QElapsedTimer timer;
    timer.start();
    const QImage page = document->renderFirstPage(1584);
    const qint64 ms = timer.elapsed();
    ASSERT_EQ(page.width(), 1584);
    EXPECT_EQ(page.height(), 1584 * 12240 / 15840);
    if (qEnvironmentVariableIsSet("ZOZAVEVED_KEEP_RENDERING"))
        page.save(qEnvironmentVariable("ZOZAVEVED_KEEP_RENDERING")), printf("render %lld ms\n", ms);

    // The page is 15840 x 12240 twips, 10 twips a pixel here: a card on each half, each
    // with its ornamental frame in amber and its text box (4989 x 7248 twips at 1714,2722
    // and at 9157,2722) holding the dark text.
    struct Area {
        const char* what;
        QRect pixels;
        double drawnAtLeast;
        int amberAtLeast;
        int darkAtLeast;
    };
    const Area areas[] = {
        {"left card", QRect(0, 0, 792, 1224), 0.04, 10000, 5000},
        {"right card", QRect(792, 0, 792, 1224), 0.04, 10000, 5000},
        {"left text box", QRect(171, 272, 499, 725), 0.03, 0, 5000},
        {"right text box", QRect(916, 272, 499, 725), 0.03, 0, 5000},
    };
    Ink inks[std::size(areas)];
    for (size_t i = 0; i < std::size(areas); ++i) {
        const Area& area = areas[i];
        SCOPED_TRACE(area.what);
        inks[i] = inkIn(page, area.pixels);
        EXPECT_GE(inks[i].drawn, area.drawnAtLeast);
        EXPECT_GE(inks[i].amber, area.amberAtLeast);
        EXPECT_GE(inks[i].dark, area.darkAtLeast);
    }
    // Both cards say the same: their text boxes hold as much text, within 5 %.
    EXPECT_NEAR(inks[2].dark, inks[3].dark, inks[2].dark / 20);
}

TEST(OfficeDocument, InsertsValuesLiterallyUnderTheMatchingRules)
{
    const QStringList values = {
        // A later phrase inside a value is replaced too: case ignored, inside a longer word.
        "Parents of gROOM's nAMEs & Co. $1 \\1",
        "Savannah Lynne",
        "Иван Петров Ὀδυσσεύς",
        "Mr. and Mrs. Stephan Anderson",
        "Saturday, The Twenty-Seventh Of September",
        "",                                        // an empty value removes its phrase
        "Eleven O'Clock",
        "Bride's Name",                            // an earlier phrase inside a value stays
    };
    const QString text = catdocText(fillAndSave(values));
    const QString expected[] = {
        "Mr. & Mrs. Parents of Иван Петров Ὀδυσσεύςs & Co. $1 \\1",
        "At Bride's Name. ",
    };
    for (const QString& line : expected)
        EXPECT_EQ(text.count(line), 2) << line.toStdString() << "\n" << text.toStdString();
    EXPECT_FALSE(text.contains("Two thousand"));
    EXPECT_FALSE(text.contains("[Year]"));
}

TEST(OfficeDocument, InsertsAwkwardValuesExactlyAsGiven)
{
    for (const QStringList& values : awkwardInvitations()) {
        SCOPED_TRACE(values.first().toStdString());
        EXPECT_TRUE(eachValueTwice(fillAndSave(values), values));
    }
}

TEST(OfficeDocument, FailuresNameTheFileAndTheCause)
{
    const QString missing = TestEnvironment::root() + "/missing.doc";
    try {
        sharedOffice().open(missing);
        FAIL() << "opened a missing file";
    } catch (const Failure& failure) {
        EXPECT_TRUE(failure.description().startsWith("The office engine cannot open " + missing))
            << failure.what();
    }
    auto document = sharedOffice().open(writtenTemplate());
    const QString notAFolder = TestEnvironment::root() + "/plain-file";
    Files::WriteBytesToFile("x", notAFolder);
    EXPECT_THROW(document->saveAs(notAFolder + "/out.doc", OfficeDocument::Format::Word97), Failure);
}

TEST(OfficeDocument, CommandsReachTheirOwnDocumentWhileOthersComeAndGo)
{
    // A template kept open while another document is opened and closed (printing, a PDF):
    // its replaces used to go to no document at all and wait until they timed out.
    auto kept = sharedOffice().open(writtenTemplate());
    auto other = sharedOffice().open(writtenTemplate());
    other->replaceAll(PlaceholderTable::find("Bride's Name", "Other Bride"));
    other.reset();
    auto third = sharedOffice().open(writtenTemplate());
    kept->replaceAll(PlaceholderTable::find("Bride's Name", "Kept Bride"));

    const QString folder = TestEnvironment::newFolder("several");
    kept->saveAs(folder + "/kept.doc", OfficeDocument::Format::Word97);
    third->saveAs(folder + "/third.doc", OfficeDocument::Format::Word97);
    EXPECT_EQ(catdocText(folder + "/kept.doc").count("Kept Bride"), 2);
    const QString untouched = catdocText(folder + "/third.doc");
    EXPECT_FALSE(untouched.contains("Kept Bride"));
    EXPECT_EQ(untouched.count("Bride"), 4);  // untouched: both phrases of the bride on both cards
}
