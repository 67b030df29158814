// zozaveved-make making one invitation: the document, its picture and its PDF, values as typed.
#include "MakeCommandRun.h"
#include "core/invitation/DetailTable.h"
#include "core/invitation/WeddingDetails.h"
#include "support/AwkwardValues.h"
#include "support/DocumentText.h"
#include "support/OverflowMarks.h"
#include "support/PdfReader.h"
#include "support/PdfWords.h"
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

TEST(MakeCommand, OneInvitationFromTheSampleWithAnOverride)
{
    // The folder starts without the command's output, so the listing below can require exactly the
    // two files asked for.
    const QString folder = TestEnvironment::newFolder("one");
    // --sample supplies every detail, --groom-name replaces one of them, -o names the document and
    // --preview names its picture.
    const CommandRun run = make({"--sample", "--groom-name", "Theodore Quill", "-o", folder + "/invitation.doc",
                          "--preview", folder + "/invitation.png"});
    ASSERT_TRUE(run.finished);
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_EQ(run.errors, "");  // the office's own chatter stays out of the command's messages
    EXPECT_EQ(filesIn(folder), QStringList({"invitation.doc", "invitation.png"}));
    EXPECT_EQ(filesIn(run.temp), QStringList());  // the work folder went with the command

    // Only the leading signature bytes of the document's format are checked here. Its words are
    // read back through catdocText below.
    EXPECT_TRUE(contentOf(folder + "/invitation.doc").startsWith(QByteArray::fromHex("d0cf11e0a1b11ae1")));
    // The values follow the order of the detail options, so index 1 is the groom's name. The
    // override must replace the sample's groom everywhere, which is why "Jeremy" must be absent
    // below.
    QStringList values = SampleWedding;
    values[1] = "Theodore Quill";
    // Each value is expected twice because the sheet holds two cards and every value sits on each.
    EXPECT_TRUE(eachValueTwice(folder + "/invitation.doc", values));
    const QString text = catdocText(folder + "/invitation.doc");
    EXPECT_FALSE(text.contains("Jeremy"));
    // The sample's parents' value follows the words before it unchanged, so the doubled title is
    // expected rather than trimmed.
    EXPECT_TRUE(text.contains("Mr. & Mrs. Mr. and Mrs. Alan Lynne"));
    // One cut instruction sits on the sheet. On a wrong count the whole extracted text is printed.
    EXPECT_EQ(text.count(CutInstruction), 1) << text.toStdString();
    // No phrase of the sample document may survive, in any letter case.
    for (const QString& phrase : SamplePhrases)
        EXPECT_FALSE(text.contains(phrase, Qt::CaseInsensitive)) << phrase.toStdString();
    expectAPicture(folder + "/invitation.png");
}

TEST(MakeCommand, ValuesComeOutExactlyAsTyped)
{
    // Each invitation's eight awkward values, in the order of the detail options.
    const QStringList options = {"--bride-name", "--groom-name", "--bride-parents", "--groom-parents",
                                 "--date", "--year", "--time", "--location"};
    const QString folder = TestEnvironment::newFolder("tricky");
    const QList<QStringList>& invitations = awkwardInvitations();
    // There is one run per awkward invitation, and SCOPED_TRACE adds its index to every failure
    // inside the loop.
    for (int n = 0; n < invitations.size(); ++n) {
        SCOPED_TRACE(n);
        const QString document = folder + QString("/tricky-%1.doc").arg(n);
        QStringList arguments = {"-o", document};
        // Each invitation's list is paired by position with the eight options, so its first eight
        // entries are used.
        for (int i = 0; i < options.size(); ++i)
            arguments << options[i] << invitations[n][i];
        const CommandRun run = make(arguments);
        ASSERT_TRUE(run.finished);
        ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
        EXPECT_TRUE(eachValueTwice(document, invitations[n]));
        const QString text = catdocText(document);
        EXPECT_EQ(text.count(CutInstruction), 1);
        // Index 7 is the location. When it is empty, the sentence around it stays and leaves "At .
        // " once on each of the two cards.
        if (invitations[n][7].isEmpty())
            EXPECT_EQ(text.count("At . "), 2) << text.toStdString();  // the empty location
    }
}

TEST(MakeCommand, APdfBesideTheDocumentOrAlone)
{
    const QString folder = TestEnvironment::newFolder("pdf");
    // Each value holds characters that a substitution or markup step could read specially: &, $1,
    // \1, quotes, Greek and Cyrillic letters, brackets, braces and a per-cent sign. Each must come
    // out verbatim.
    const QStringList awkward = {"Anna & Bob $1 \\1", "Jean \"Jo\" O'Neil-Dupont", "Ζωή & Ирина", "[Year] {x} 100%"};
    const CommandRun both = make({"--sample", "--bride-name", awkward[0], "--groom-name", awkward[1], "--location",
                                  awkward[2], "--time", awkward[3], "-o", folder + "/a.doc", "--pdf", folder + "/a.pdf"});
    ASSERT_EQ(both.exitCode, 0) << both.errors.toStdString();
    EXPECT_EQ(filesIn(folder), QStringList({"a.doc", "a.pdf"}));
    const PdfFacts pdf = readPdf(folder + "/a.pdf");
    expectPrintablePdf(pdf, 1);
    // Every typed value, plus two of the sample's own, must appear twice in the PDF text, once a
    // card.
    expectEachTwice(pdf.text, awkward + QStringList{"Mr. and Mrs. Alan Lynne", "Two Thousand and Fifteen"});
    EXPECT_EQ(pdf.text.count("Cut along dotted line"), 1);

    // With --pdf and no -o the PDF is made alone. The folder gains only b.pdf, and the work folder
    // is left empty.
    const CommandRun alone = make({"--sample", "--pdf", folder + "/b.pdf"});
    ASSERT_EQ(alone.exitCode, 0) << alone.errors.toStdString();
    EXPECT_EQ(filesIn(folder), QStringList({"a.doc", "a.pdf", "b.pdf"}));
    expectEachTwice(readPdf(folder + "/b.pdf").text, {"Savannah Lynne", "Castle By The Sea Estates"});
    EXPECT_EQ(filesIn(alone.temp), QStringList());
}

TEST(MakeCommand, LongNamesMakeACardWithEveryWordOnBothCards)
{
    const QString folder = TestEnvironment::newFolder("long-names");
    const WeddingSets::Set set = WeddingSets::longNames().front();
    const CommandRun run = make({"--sample", "--bride-name", set.values[0], "--groom-name", set.values[1], "-o",
                                 folder + "/invitation.doc", "--pdf", folder + "/invitation.pdf"});
    ASSERT_TRUE(run.finished);
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    QStringList words;
    for (const PdfWords::Word& word : PdfWords::read(folder + "/invitation.pdf"))
        words << word.text;
    // All spaces are removed from the extracted text. A name broken over several lines in the
    // document then still matches as one run of letters.
    const QString text = catdocText(folder + "/invitation.doc").simplified().remove(' ');
    for (const QString& name : {set.values[0], set.values[1]}) {
        // Whole in the document, once a card, however its lines are broken.
        EXPECT_EQ(text.count(QString(name).remove(' ')), 2) << name.toStdString();
        // The PDF is checked word by word with "at least two", since the check only needs each
        // word on both cards.
        for (const QString& word : name.split(' '))
            EXPECT_GE(words.count(word), 2) << word.toStdString();
    }
}
