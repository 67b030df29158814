#include "base/Failure.h"
#include "base/SharedProcedures.h"
#include "core/engine/OfficeDocument.h"
#include "core/invitation/InvitationTemplate.h"
#include "core/invitation/PlaceholderTable.h"
#include "support/SharedOffice.h"
#include "support/TestEnvironment.h"

#include <QElapsedTimer>
#include <QFile>
#include <gtest/gtest.h>

namespace {

QString writtenTemplate()
{
    const QString path = TestEnvironment::newFolder("engine") + "/template.doc";
    Main::WriteBytesToFile(InvitationTemplate::bytes(), path);
    return path;
}

QString fillAndSave(const QStringList& values)
{
    const QString templatePath = writtenTemplate();
    auto document = sharedOffice().open(templatePath);
    PlaceholderTable::fill(*document, values);
    const QString out = templatePath + ".filled.doc";
    document->saveAsWord97(out);
    return out;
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

    const QString text = catdocText(out);
    for (const QString& value : values)
        EXPECT_EQ(text.count(value), 2) << value.toStdString() << "\n" << text.toStdString();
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
}

TEST(OfficeDocument, InsertsValuesLiterallyUnderTheMatchingRules)
{
    const QString longText = QString("Grand Ballroom of the Old Harbour Hotel ").repeated(6).trimmed();
    const QStringList values = {
        // A later phrase inside a value is replaced too: case ignored, inside a longer word.
        "Parents of gROOM's nAMEs & Co. $1 \\1",
        "Zoë Ångström-Łukasiewicz",
        "Иван Петров Ὀδυσσεύς",
        "a\\nb\\tc \\ [end] (x) *y* ? ^p",
        "“Quoted” 'single' \"double\"",
        "",                                        // an empty value removes its phrase
        longText,
        "Bride's Name",                            // an earlier phrase inside a value stays
    };
    const QString text = catdocText(fillAndSave(values));
    const QString expected[] = {
        "Mr. & Mrs. Parents of Иван Петров Ὀδυσσεύςs & Co. $1 \\1",
        "Zoë Ångström-Łukasiewicz",
        "a\\nb\\tc \\ [end] (x) *y* ? ^p",
        "“Quoted” 'single' \"double\"",
        "At Bride's Name. ",
    };
    for (const QString& line : expected)
        EXPECT_EQ(text.count(line), 2) << line.toStdString() << "\n" << text.toStdString();
    EXPECT_EQ(text.count(longText), 2);
    EXPECT_FALSE(text.contains("Two thousand"));
    EXPECT_FALSE(text.contains("[Year]"));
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
    Main::WriteBytesToFile("x", notAFolder);
    EXPECT_THROW(document->saveAsWord97(notAFolder + "/out.doc"), Failure);
}
