// zozaveved-make's envelopes and reply cards: what it writes from a guest list, and every
// fault of the list or the command line told with its line and exit status, nothing written.
#include "batch/MakeCommand.h"
#include "support/PdfReader.h"
#include "support/Squeeze.h"
#include "support/TestEnvironment.h"
#include "support/TestFiles.h"

#include "MakeCommandRun.h"

#include <gtest/gtest.h>

namespace {

// A semicolon-separated, CRLF-ended guest list with three guests. It also has a row of empty
// fields that makes no envelope, quoted fields, empty optional columns and an Email column that
// draws a warning.
const QByteArray Guests =
    "\xEF\xBB\xBFGuest;Address 1;Address 2;City;Region;Postal Code;Country;Party;Email\r\n"
    "Mr. and Mrs. Daniel Okafor;221 Elm Street;Apt 4B;Springfield;IL;62704;;2;d@example.com\r\n"
    "Κυρία Ελένη Παπαδοπούλου;Οδός Ερμού 25;;Αθήνα;;105 63;Greece;;\r\n"
    ";;;;;;;;\r\n"
    "\"Herr und Frau von Hohenzollern\";\"Karl-Anton-Platz 8\";;Sigmaringen;;72488;Germany;4;\r\n";

// Texts are compared through one Squeeze with case ignored, applied to both the PDF text and the
// expected words.
constexpr Squeeze squeezed{.ignoreCase = true};

TEST(StationeryCommand, EnvelopesAndReplyCardsFromAGuestList)
{
    const QString folder = TestEnvironment::newFolder("stationery");
    writeFile(folder + "/guests.csv", Guests);
    // The second --return-address adds the address lines. The two characters \n inside it split
    // them, as the flap text shows.
    const CommandRun run = make({"--guests", folder + "/guests.csv", "--envelopes", folder + "/envelopes.pdf",
                                 "--reply-cards", folder + "/reply.doc", "--flap", folder + "/flap.pdf",
                                 "--return-address", "Emily Carter & James Okafor", "--return-address",
                                 "14 Orchard Lane\\nPortland, OR 97201", "--reply-by", "the First of August",
                                 "--design", "modern", "--paper", "a4", "--wording", "de"});
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, MakeCommand::Success) << run.errors.toStdString();
    EXPECT_EQ(run.errors, QString("zozaveved-make: warning: %1/guests.csv, line 1: the column \"Email\" means nothing on "
                                  "an envelope and is ignored.\n").arg(folder));

    // C5 with A4 paper; the return address on the flap, not on the fronts.
    const PdfFacts envelopes = readPdf(folder + "/envelopes.pdf");
    // Three pages for three guests, since the row of empty fields makes no envelope.
    EXPECT_EQ(envelopes.pages, 3);
    // The first page's size begins with 649, matching C5's 229 mm in points (229 × 72 / 25.4 ≈
    // 649.1).
    EXPECT_EQ(envelopes.pageSizes.value(0).left(3), "649");
    // Every font the envelopes use must be embedded.
    EXPECT_TRUE(envelopes.notEmbedded.isEmpty());
    const QString fronts = squeezed(envelopes.text);
    for (const char* words : {"Mr. and Mrs. Daniel Okafor 221 Elm Street Apt 4B Springfield, IL 62704",
                              "Κυρία Ελένη Παπαδοπούλου Οδός Ερμού 25 105 63 Αθήνα Greece",
                              "Herr und Frau von Hohenzollern Karl-Anton-Platz 8 72488 Sigmaringen Germany"})
        EXPECT_TRUE(fronts.contains(squeezed(words))) << words;
    // Envelopes keep the guest list's order.
    EXPECT_LT(fronts.indexOf(squeezed("Okafor")), fronts.indexOf(squeezed("Παπαδοπούλου")));
    // The return address goes only on the flap PDF.
    EXPECT_FALSE(fronts.contains(squeezed("Orchard Lane")));
    EXPECT_TRUE(squeezed(readPdf(folder + "/flap.pdf").text)
                    .contains(squeezed("Emily Carter & James Okafor 14 Orchard Lane Portland, OR 97201")));

    // The reply cards: one sheet of four, three guests and a blank card, in German.
    const QString doc = contentOf(folder + "/reply.doc");
    // Only the document's signature bytes are checked. The cards are then made again as a PDF so
    // their text can be read.
    EXPECT_TRUE(doc.startsWith(QByteArray::fromHex("d0cf11e0a1b11ae1")));
    const CommandRun asPdf = make({"--guests", folder + "/guests.csv", "--reply-cards", folder + "/reply.pdf",
                                   "--reply-by", "1. August", "--wording", "de"});
    EXPECT_EQ(asPdf.exitCode, MakeCommand::Success) << asPdf.errors.toStdString();
    const PdfFacts cards = readPdf(folder + "/reply.pdf");
    EXPECT_EQ(cards.pages, 1);
    const QString text = squeezed(cards.text);
    // Four cards on the single page, three guests and one blank card, each carrying the reply-by
    // line.
    EXPECT_EQ(text.count(squeezed("Um Antwort wird gebeten bis zum 1. August")), 4) << text.toStdString();
    // The count-of-persons line is expected twice across the four cards, not four times.
    EXPECT_EQ(text.count(squeezed("Anzahl der Personen")), 2);
}

TEST(StationeryCommand, FaultsNamedWithTheirLineAndNothingWritten)
{
    const QString folder = TestEnvironment::newFolder("faults");
    // Each case gives the guest list, extra arguments, the expected exit status and part of the
    // message. Every case must fail before anything is written.
    const QList<std::tuple<QByteArray, QStringList, int, QString>> cases = {
        {"Guest,Phone\nAnn,555\n", {}, MakeCommand::Failed, "line 1: missing column \"Address\""},
        {"Guest,Address\nAnn,1 Main St\n,2 Main St\n", {}, MakeCommand::Failed, "line 3: the guest's name is empty."},
        {"Guest,Address\nAnn,\"1 Main St\n", {}, MakeCommand::Failed, "line 2: a quoted field is never closed."},
        {"Guest,Address\nAnn,1 Main St\nB\xC3(b,2 Main St\n", {}, MakeCommand::Failed, "line 3: the text is not UTF-8."},
        {"Guest,Address\nAnn\x1b[31m,1 Main St\n", {}, MakeCommand::Failed, "line 2: the guest holds the control character U+001b"},
        {"Guest,Address\nAnn,1 Main St\n" + QByteArray("Maximiliane").repeated(14) + ",2 Main St\n", {},
         MakeCommand::Failed, "line 3: the guest \"MaximilianeMaximiliane"},
        {"Guest,Address\nAnn,1 Main St\n", {"--return-address", "Ann\x07Lee"}, MakeCommand::Failed,
         "The return address holds the control character U+0007"},
        {"Guest,Address\nAnn,1 Main St\n", {"--reply-by", "the First \xF0\x9F\x8E\x89 of August"}, MakeCommand::Failed,
         "The reply-by date holds U+1F389, which no installed face can print."},
        {"Guest,Address\nAnn,1 Main St\n", {"--envelope", "c6"}, MakeCommand::WrongUsage,
         "Unknown envelope \"c6\". The envelopes are a7 and c5."},
        {"Guest,Address\nAnn,1 Main St\n", {"--reply-cards", "reply.odt"}, MakeCommand::WrongUsage,
         "--reply-cards needs a file name that ends in .doc or .pdf."},
        // Made by another process, the reply cards would have replaced the envelopes.
        {"Guest,Address\nAnn,1 Main St\n", {"--reply-cards", folder + "/envelopes.pdf"}, MakeCommand::Failed,
         "envelopes.pdf is named for two files."},
    };
    for (const auto& [csv, extra, exitCode, message] : cases) {
        SCOPED_TRACE(message.toStdString());
        writeFile(folder + "/guests.csv", csv);
        QStringList arguments{"--guests", folder + "/guests.csv", "--envelopes", folder + "/envelopes.pdf"};
        // --reply-cards defaults to reply.doc unless the case brings its own.
        if (!extra.contains("--reply-cards"))
            arguments += QStringList{"--reply-cards", folder + "/reply.doc"};
        const CommandRun run = make(arguments + extra);
        EXPECT_EQ(run.exitCode, exitCode);
        EXPECT_TRUE(run.errors.contains(message)) << run.errors.toStdString();
        // After every fault the folder holds only the guest list.
        EXPECT_EQ(filesIn(folder), QStringList{"guests.csv"});
    }
    // Envelopes need someone to go to.
    const CommandRun run = make({"--envelopes", folder + "/envelopes.pdf"});
    // A missing --guests is a usage error, not a failure of the input.
    EXPECT_EQ(run.exitCode, MakeCommand::WrongUsage);
    EXPECT_TRUE(run.errors.contains("--envelopes needs --guests GUESTS.csv")) << run.errors.toStdString();
}

}  // namespace
