// zozaveved-make making a batch: a file of every row, in row order, and a row that fails alone.
#include "MakeCommandRun.h"
#include "core/invitation/DetailTable.h"
#include "core/invitation/WeddingDetails.h"
#include "support/AwkwardValues.h"
#include "support/DocumentText.h"
#include "support/OverflowMarks.h"
#include "support/PdfReader.h"
#include "support/SampleWedding.h"
#include "support/SharedOffice.h"
#include "support/TestEnvironment.h"
#include "support/TestFiles.h"
#include "support/WeddingSets.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>
#include <QUrl>
#include <QXmlStreamReader>
#include <csignal>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

TEST(MakeCommand, BatchWithPreviews)
{
    const QString folder = TestEnvironment::newFolder("batch");
    // Columns in their own order, a byte order mark, CRLF, a quoted comma, doubled quotes and
    // a line break inside a field.
    writeFile(folder + "/details.csv",
              "\xEF\xBB\xBF"
              "Wedding Location,Bride's Name,Groom's Name,Bride's Parent,Groom's Parent,Wedding Date,"
              "Wedding Year,Wedding Time\r\n"
              "\"Paris, France\",Amélie Rose,\"Jean \"\"Jo\"\" Dupont\",Marie Rose,Paul Dupont,1 May,2026,Noon\r\n"
              "Rome,Giulia Bianchi,Marco Rossi,Anna Bianchi,Luca Rossi,2 June,2027,\"Three\r\nO'Clock\"\r\n"
              "Москва,Анна Петрова,Иван Смирнов,Ольга,Пётр,3 July,2028,Evening\r\n");
    // CommandRun gives whether the command finished, its exit code, the text of its error stream
    // and the work folder it used.
    const CommandRun run = make({"--batch", folder + "/details.csv", "--out-dir", folder + "/out", "--previews"});
    ASSERT_TRUE(run.finished);
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    // Progress goes to the error stream, one line per row: its position out of the total, then the
    // files written, numbered with three digits from one.
    EXPECT_EQ(run.errors, "[1/3] invitation-001.doc invitation-001.png\n"
                          "[2/3] invitation-002.doc invitation-002.png\n"
                          "[3/3] invitation-003.doc invitation-003.png\n");
    EXPECT_EQ(filesIn(folder + "/out"),
              QStringList({"invitation-001.doc", "invitation-001.png", "invitation-002.doc",
                           "invitation-002.png", "invitation-003.doc", "invitation-003.png"}));
    // The work folder is left empty after the run.
    EXPECT_EQ(filesIn(run.temp), QStringList());

    // The expected values after CSV parsing: outer quotes removed, doubled quotes made single, the
    // CRLF inside a quoted field turned into one line break, and no byte order mark in the first
    // column name.
    const QList<QStringList> rows = {
        {"Paris, France", "Amélie Rose", "Jean \"Jo\" Dupont", "Marie Rose", "Paul Dupont", "1 May", "2026", "Noon"},
        {"Rome", "Giulia Bianchi", "Marco Rossi", "Anna Bianchi", "Luca Rossi", "2 June", "2027", "Three\nO'Clock"},
        {"Москва", "Анна Петрова", "Иван Смирнов", "Ольга", "Пётр", "3 July", "2028", "Evening"}};
    for (int r = 0; r < rows.size(); ++r) {
        // The number is padded to three digits with zeros, so row index 0 gives invitation-001.
        const QString name = folder + QString("/out/invitation-%1").arg(r + 1, 3, 10, QChar('0'));
        EXPECT_TRUE(eachValueTwice(name + ".doc", rows[r]));
        const QString text = catdocText(name + ".doc");
        // The next row's bride, wrapping from the last row back to the first, must not appear,
        // which shows rows do not leak into one another.
        EXPECT_FALSE(text.contains(rows[(r + 1) % 3][1])) << "another row's bride in row " << r + 1;
        expectAPicture(name + ".png");
    }
}

TEST(MakeCommand, AFailingInvitationDoesNotStopTheBatch)
{
    const QString folder = TestEnvironment::newFolder("batch-failing");
    writeFile(folder + "/details.csv",
              "Bride's Name,Groom's Name,Bride's Parent,Groom's Parent,Wedding Date,Wedding Year,"
              "Wedding Time,Wedding Location\n"
              "One,b,c,d,e,f,g,h\nTwo,b,c,d,e,f,g,h\nThree,b,c,d,e,f,g,h\n");
    // A folder stands where the second document is to go.
    QDir().mkpath(folder + "/out/invitation-002.doc/inside");
    const CommandRun run = make({"--batch", folder + "/details.csv", "--out-dir", folder + "/out"});
    ASSERT_TRUE(run.finished);
    // Exit code 1 marks a batch in which some row failed; the rows after it are still made.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.errors.contains("[1/3] invitation-001.doc\n")) << run.errors.toStdString();
    EXPECT_TRUE(run.errors.contains("[2/3] invitation-002.doc failed (row from line 3): ")) << run.errors.toStdString();
    EXPECT_TRUE(run.errors.contains("[3/3] invitation-003.doc\n")) << run.errors.toStdString();
    EXPECT_TRUE(run.errors.contains("1 of 3 invitations failed")) << run.errors.toStdString();
    EXPECT_EQ(filesIn(folder + "/out"), QStringList({"invitation-001.doc", "invitation-002.doc", "invitation-003.doc"}));
    // The folder in the way is left as it was, with its content.
    EXPECT_EQ(filesIn(folder + "/out/invitation-002.doc"), QStringList({"inside"}));
    // The third row's bride appears twice in its document, so the failure did not shift values
    // into other rows.
    EXPECT_EQ(catdocText(folder + "/out/invitation-003.doc").count("Three"), 2);
}

TEST(MakeCommand, DetailsThatCannotFitFailTheirRowOnly)
{
    const QString folder = TestEnvironment::newFolder("batch-too-long");
    // The first set whose details cannot fit; its message() is the exact reason the command must
    // print for that row.
    const WeddingSets::TooLong tooLong = WeddingSets::tooLong().front();
    const QList<QStringList> rows = {WeddingSets::shrinkingNames().values, tooLong.set.values,
                                     WeddingSets::shrinkingBody().values};
    // The header takes its column names from DetailTable::keys(), so each row's values line up
    // with them.
    QByteArray csv = csvRow(DetailTable::keys());
    for (const QStringList& row : rows)
        csv += csvRow(row);
    writeFile(folder + "/details.csv", csv);

    const CommandRun run = make({"--batch", folder + "/details.csv", "--out-dir", folder + "/out", "--previews"});
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 1);
    // The failed row gets neither a document nor a preview, and a summary naming the program comes
    // last.
    EXPECT_EQ(run.errors, "[1/3] invitation-001.doc invitation-001.png\n"
                          "[2/3] invitation-002.doc failed (row from line 3): " + tooLong.message() + "\n"
                          "[3/3] invitation-003.doc invitation-003.png\n"
                          "zozaveved-make: 1 of 3 invitations failed.\n");
    EXPECT_EQ(filesIn(folder + "/out"), QStringList({"invitation-001.doc", "invitation-001.png",
                                                     "invitation-003.doc", "invitation-003.png"}));
    EXPECT_EQ(filesIn(run.temp), QStringList());
    for (int row : {0, 2}) {
        const QString name = folder + QString("/out/invitation-%1").arg(row + 1, 3, 10, QChar('0'));
        // The other two rows were shrunk to fit, so their previews show no overflow marks.
        expectEachTwice(catdocText(name + ".doc"), rows[row]);
        // Made smaller, with no frame overflowing.
        EXPECT_EQ(overflowMarkPixels(QImage(name + ".png")), 0) << name.toStdString();
    }
}

TEST(MakeCommand, AnAbsurdLengthIsRefusedAndNothingIsWritten)
{
    const QString folder = TestEnvironment::newFolder("absurd");
    // The 19-character phrase repeated 5300 times is cut to exactly 100000 characters for the
    // bride's parents.
    const CommandRun run = make({"--sample", "--bride-parents", QString("Mr. and Mrs. Lynne ").repeated(5300).left(100000),
                                 "-o", folder + "/a.doc", "--preview", folder + "/a.png"});
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 1);
    // The refusal names the field and comes before anything is written, so neither the document
    // nor the preview exists.
    EXPECT_EQ(run.errors, "zozaveved-make: The details are too long to fit on the invitation. Please shorten: "
                          "Bride's Parent.\n");
    EXPECT_EQ(filesIn(folder), QStringList());
    EXPECT_EQ(filesIn(run.temp), QStringList());
}

TEST(MakeCommand, ABatchAsPdfsAndAsOneCombinedPdfInRowOrder)
{
    const QString folder = TestEnvironment::newFolder("batch-pdf");
    writeFile(folder + "/details.csv",
              "Bride's Name,Groom's Name,Bride's Parent,Groom's Parent,Wedding Date,Wedding Year,"
              "Wedding Time,Wedding Location\n"
              "Amélie Rose,Jean Dupont,a,b,c,d,e,Paris\nGiulia Bianchi,Marco Rossi,a,b,c,d,e,Rome\n"
              "Анна Петрова,Иван Смирнов,a,b,c,d,e,Москва\n");
    const CommandRun run = make({"--batch", folder + "/details.csv", "--out-dir", folder + "/out", "--pdfs",
                                 "--combined-pdf", folder + "/all.pdf"});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_TRUE(run.errors.startsWith("[1/3] invitation-001.doc invitation-001.pdf\n")) << run.errors.toStdString();
    EXPECT_EQ(filesIn(folder + "/out"),
              QStringList({"invitation-001.doc", "invitation-001.pdf", "invitation-002.doc", "invitation-002.pdf",
                           "invitation-003.doc", "invitation-003.pdf"}));
    const PdfFacts all = readPdf(folder + "/all.pdf");
    expectPrintablePdf(all, 3);
    // The text of the combined file is split at form feeds, one part per page, so page order can
    // be checked against row order.
    const QStringList pages = all.text.split('\f');
    ASSERT_GE(pages.size(), 3);
    const QStringList brides = {"Amélie Rose", "Giulia Bianchi", "Анна Петрова"};
    for (int page = 0; page < 3; ++page) {
        // Each page holds its own row's bride twice, and so does the matching separate PDF.
        expectEachTwice(pages[page], {brides[page]});
        EXPECT_EQ(readPdf(folder + QString("/out/invitation-00%1.pdf").arg(page + 1)).text.count(brides[page]), 2);
    }

    // Without --pdfs the pages come from the work folder and only the combined file is left.
    const CommandRun combinedOnly =
        make({"--batch", folder + "/details.csv", "--out-dir", folder + "/out2", "--combined-pdf", folder + "/b.pdf"});
    ASSERT_EQ(combinedOnly.exitCode, 0) << combinedOnly.errors.toStdString();
    EXPECT_EQ(readPdf(folder + "/b.pdf").pages, 3);
    // No PDF is left in the output folder, and the work folder is empty.
    EXPECT_EQ(filesIn(folder + "/out2").filter(".pdf"), QStringList());
    EXPECT_EQ(filesIn(combinedOnly.temp), QStringList());

    // A batch with a failing row writes no combined file: it would lack a page.
    QDir().mkpath(folder + "/out3/invitation-002.doc/inside");
    const CommandRun failing =
        make({"--batch", folder + "/details.csv", "--out-dir", folder + "/out3", "--combined-pdf", folder + "/c.pdf"});
    EXPECT_EQ(failing.exitCode, 1);
    EXPECT_FALSE(QFile::exists(folder + "/c.pdf"));
    // The error text says the combined file is not written.
    EXPECT_TRUE(failing.errors.contains("is not written")) << failing.errors.toStdString();
}

TEST(MakeCommand, WordingComesFromTheRowOrTheCommandLine)
{
    const QString folder = TestEnvironment::newFolder("wording");
    // The first row names its own wording; the second leaves the column empty, so --wording fr
    // applies to it.
    writeFile(folder + "/details.csv",
              "Wording,Bride's Name,Groom's Name,Bride's Parent,Groom's Parent,Wedding Date,Wedding Year,"
              "Wedding Time,Wedding Location\n"
              "de,Anna,Jonas,Eva Berg,Paul Kern,Samstag,2027,um 15 Uhr,Schloss Elmau\n"
              ",Camille,Louis,Marie Roy,Luc Blanc,Samedi,2027,\xC3\xA0 15 heures,Ch\xC3\xA2teau de Vaux\n");
    const CommandRun run = make({"--batch", folder + "/details.csv", "--out-dir", folder + "/out", "--pdfs",
                                 "--wording", "fr", "--jobs", "1"});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const QString german = readPdf(folder + "/out/invitation-001.pdf").text;
    const QString french = readPdf(folder + "/out/invitation-002.pdf").text;
    // Each document carries its own wording's reception line twice, and neither has the English
    // reception line or the cutting line.
    EXPECT_EQ(german.count("Im Anschluss findet ein Empfang statt"), 2) << german.toStdString();
    EXPECT_EQ(french.count(QString::fromUtf8("La c\xC3\xA9r\xC3\xA9monie sera suivie d\xE2\x80\x99une r\xC3\xA9" "ception")), 2)
        << french.toStdString();
    for (const QString& text : {german, french}) {
        EXPECT_FALSE(text.contains("Reception to Follow"));
        EXPECT_FALSE(text.contains("Cut along"));
    }

    const CommandRun unknown = make({"--sample", "-o", folder + "/a.doc", "--wording", "xx"});
    // An unknown wording exits with 2, not the 1 of a failed invitation, lists the known wordings
    // and writes nothing.
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_TRUE(unknown.errors.startsWith("zozaveved-make: Unknown wording \"xx\". Known wordings: en (English), "))
        << unknown.errors.toStdString();
    EXPECT_FALSE(QFileInfo::exists(folder + "/a.doc"));
}
