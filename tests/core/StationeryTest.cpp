// Envelopes and reply cards of every design, checked as a print shop would: page sizes, faces
// embedded, and every guest's every word on their own page, inside its frame and the printable
// area, in the list's order; the reply cards' .doc turned into a PDF by the office's own
// command line and checked the same way.
#include "base/Failure.h"
#include "base/WorkFolder.h"
#include "core/invitation/Design.h"
#include "core/stationery/GuestList.h"
#include "core/stationery/StationeryJob.h"
#include "core/stationery/StationeryTemplate.h"
#include "support/PdfReader.h"
#include "support/PdfWords.h"
#include "support/SharedOffice.h"
#include "support/Squeeze.h"
#include "support/TestEnvironment.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

// Texts in failure messages as text.
void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

using PdfWords::inPoints;
using PdfWords::Word;

// Nothing within a quarter inch of a sheet's edge: a home printer's margin.
constexpr double PrintMargin = 18;
// pdftotext's boxes reach beyond the glyphs, to the face's full ascent and descent.
constexpr double Slack = 4;

// A guest list as a couple keeps it: every script of the suite's awkward values, long names,
// long and multi-line addresses, written the way a spreadsheet exports with semicolons.
QByteArray guestList(int count)
{
    const QStringList names = {
        "Mr. and Mrs. Daniel Okafor",
        "Dr. Ingrid Sæther-Lindqvist",
        "Κυρία Ελένη Παπαδοπούλου",
        "Господин и госпожа Александровы-Преображенские",
        "María José Nuñez-Ørsted & Zoë Ångström-Łukasiewicz",
        "王小明先生 • 山田花子様",
        "Mr. & Mrs. O'Brien-Smith \"the Younger\"",
        "Herr und Frau Maximilian von Hohenzollern-Sigmaringen",
        "श्री राजेश कुमार शर्मा",
        "The Honourable Lady Philippa Georgiana Fitzwilliam-Montgomery",
        "<b>not bold</b> &amp; Anna & Bob $1 $& \\1 %1 %%",
        "Café ♥ Zoë “Smart” ’curly’ 'single' [Year] (open *star",
    };
    const QStringList addresses = {
        "221 Elm Street, Apt 4B\nSpringfield, IL 62704",
        "Storgata 12\n0155 Oslo\nNorway",
        "Οδός Ερμού 25\n105 63 Αθήνα\nGreece",
        "ул. Большая Садовая, д. 10, кв. 50\nМосква, 123001\nРоссия",
        "Calle de Alcalá 123, 4º izquierda\n28009 Madrid\nSpain",
        "東京都千代田区千代田1-1\n100-0001\nJapan",
        "Flat 3, \"The Old Rectory\"\nLittle Snoring, Norfolk NR21 0AA\nUnited Kingdom",
        "Schloss Sigmaringen, Karl-Anton-Platz 8\n72488 Sigmaringen\nGermany",
        "12 महात्मा गांधी मार्ग\nनई दिल्ली 110001\nIndia",
        "The Manor House, Upper Slaughter Road\nBourton-on-the-Water, Cheltenham\nGloucestershire GL54 2JP\nUnited Kingdom",
        "C:\\Users\\Ann\\file.doc; =1+1 @SUM(A1)\n{{address}} ^p \\n",
        "Rue du Faubourg Saint-Honoré 55\n75008 Paris\nFrance",
    };
    QByteArray csv = "\xEF\xBB\xBFGuest;Address;Party\r\n";
    for (int g = 0; g < count; ++g) {
        const QString address = QString(addresses[g % addresses.size()]).replace("\"", "\"\"");
        const QString name = QString(names[g % names.size()]).replace("\"", "\"\"");
        // In one pass: a value's own "%1" is no place for another.
        csv += QString("\"%1 %2\";\"%3\";%4\r\n")
                   .arg(name, QString::number(g + 1), address, g % 5 == 0 ? QString() : QString::number(g % 4 + 1))
                   .toUtf8();
        if (g % 50 == 49)
            csv += ";;\r\n";  // the blank rows a spreadsheet leaves
    }
    return csv;
}

// Some designs set their words in capitals.
constexpr Squeeze squeezed{.ignoreCase = true};

// The words inside `area`, in reading order, without blanks.
QString textWithin(const QList<Word>& words, const QRectF& area)
{
    QString text;
    for (const Word& word : words)
        if (area.adjusted(-Slack, -Slack, Slack, Slack).contains(word.box))
            text += word.text;
    return squeezed(text);
}

void expectPrintable(const QList<Word>& words, const QSizeF& page, const QString& where)
{
    const QRectF printable = QRectF(QPointF(), page).adjusted(PrintMargin, PrintMargin, -PrintMargin, -PrintMargin);
    for (const Word& word : words)
        EXPECT_TRUE(printable.contains(word.box)) << where.toStdString() << ": \"" << word.text.toStdString()
                                                  << "\" lies outside the printable area";
}

class Stationery : public ::testing::Test {
protected:
    static void SetUpTestSuite() { sharedOffice(); }
};

struct Choice {
    const char* design;
    Paper paper;
    Envelope envelope;
    QString envelopeSize;  // points, as pdfinfo gives them
    QString sheetSize;
};

const Choice Choices[] = {{"classic", Paper::Letter, Envelope::A7, "522 x 378", "792 x 612"},
                          {"botanical", Paper::A4, Envelope::C5, "649 x 459", "842 x 595"},
                          {"art-deco", Paper::Letter, Envelope::C5, "649 x 459", "792 x 612"},
                          {"modern", Paper::A4, Envelope::A7, "522 x 378", "842 x 595"}};

// The reply cards of 150 guests and two blank ones, four a sheet: each guest's name on their
// card, in order.
void expectReplyCards(const QString& pdf, const Choice& choice, const GuestList& list)
{
    SCOPED_TRACE(pdf.toStdString());
    const StationeryTemplate reply(*Design::named(choice.design), "reply-" + Papers::fileStem(choice.paper));
    expectPrintablePdf(readPdf(pdf), 38, choice.sheetSize);
    const QList<QList<Word>> sheets = PdfWords::readPages(pdf);
    ASSERT_EQ(sheets.size(), 38);
    for (int card = 0; card < 152; ++card) {
        const QList<Word>& sheet = sheets[card / 4];
        const QString text = textWithin(sheet, inPoints(reply.frame(QString("Reply card %1").arg(card % 4 + 1))));
        const QString name = card < 150 ? list.guests()[card].name : QString("M");
        EXPECT_TRUE(text.contains(squeezed(name))) << "card " << card + 1 << ": " << text.toStdString();
        EXPECT_TRUE(text.contains(squeezed("The favour of a reply is requested by the First of August")));
        EXPECT_EQ(text.contains("numberattending"), card < 150 && list.guests()[card].party > 0)
            << "card " << card + 1;
        expectPrintable(sheet, QSizeF(reply.page()) / 20.0, QString("reply sheet %1").arg(card / 4 + 1));
    }
}

TEST_F(Stationery, EveryGuestsEveryWordOnTheirOwnEnvelopeAndReplyCard)
{
    const QString folder = TestEnvironment::newFolder("stationery");
    writeFile(folder + "/guests.csv", guestList(150));
    const GuestList list = GuestList::read(folder + "/guests.csv");
    ASSERT_EQ(list.guests().size(), 150);

    QStringList replyDocuments;
    for (const Choice& choice : Choices) {
        SCOPED_TRACE(choice.design);
        const Design& design = *Design::named(choice.design);
        StationeryOrder order;
        order.guests = list.guests();
        order.guestList = "guests.csv";
        order.style = CardStyle(design, choice.paper);
        order.reply = {{"Emily Rose Carter & James Okafor", "14 Orchard Lane", "Portland, OR 97201"}, "the First of August"};
        order.envelope = choice.envelope;
        const QString out = folder + "/" + choice.design;
        const StationeryFiles files{out + "-envelopes.pdf", {}, out + "-reply.doc", out + "-reply.pdf"};
        StationeryJob job(sharedOffice(), order, files);
        job.run();
        EXPECT_EQ(job.envelopeCount(), 150);
        EXPECT_EQ(job.replyCardCount(), 152);

        // The envelopes: a page a guest, in the list's order, the address in its frame.
        expectPrintablePdf(readPdf(files.envelopes), 150, choice.envelopeSize);
        const StationeryTemplate envelope(design, "envelope-" + Envelopes::name(choice.envelope));
        const QList<QList<Word>> pages = PdfWords::readPages(files.envelopes);
        ASSERT_EQ(pages.size(), 150);
        for (int g = 0; g < 150; ++g) {
            const Guest& guest = list.guests()[g];
            const QString where = QString("envelope %1").arg(g + 1);
            const QString addressed = textWithin(pages[g], inPoints(envelope.frame("Addressee")));
            EXPECT_EQ(addressed, squeezed(guest.name + guest.address.join(""))) << where.toStdString();
            EXPECT_EQ(textWithin(pages[g], inPoints(envelope.frame("Return address"))),
                      squeezed(order.reply.returnAddress.join(""))) << where.toStdString();
            expectPrintable(pages[g], QSizeF(envelope.page()) / 20.0, where);
        }

        // The reply cards from the PDF the program wrote; from its .doc below.
        expectReplyCards(files.replyCardsPdf, choice, list);
        replyDocuments.append(files.replyCards);
    }

    // The reply cards' .doc of every design as the office prints it, in one run of its converter.
    const QStringList docPdfs = PdfWords::convert(replyDocuments, folder + "/converted");
    for (int n = 0; n < docPdfs.size(); ++n) {
        SCOPED_TRACE(Choices[n].design);
        expectReplyCards(docPdfs[n], Choices[n], list);
    }
}

TEST_F(Stationery, BlankReplyCardsWithoutAGuestListAndTheFlap)
{
    const QString folder = TestEnvironment::newFolder("blank");
    StationeryOrder order;
    order.style = CardStyle(*Design::named("art-deco"), Paper::A4);
    order.wording = "fr";
    order.reply = {{"Famille Dupont", "12 rue de la Paix", "75002 Paris"}, ""};
    order.returnPlace = StationeryOrder::ReturnPlace::Flap;
    order.envelope = Envelope::C5;
    const StationeryFiles files{{}, folder + "/flap.pdf", {}, folder + "/reply.pdf"};
    StationeryJob(sharedOffice(), order, files).run();
    expectPrintablePdf(readPdf(files.replyCardsPdf), 1, "842 x 595");
    const QString text = squeezed(readPdf(files.replyCardsPdf).text);
    EXPECT_EQ(text.count(squeezed("Merci de bien vouloir répondre")), 4) << text.toStdString();
    EXPECT_EQ(text.count(squeezed("accepte avec plaisir")), 4);
    EXPECT_FALSE(text.contains("Nombre"));
    expectPrintablePdf(readPdf(files.flap), 1, "649 x 459");
    EXPECT_TRUE(squeezed(readPdf(files.flap).text).contains(squeezed("Famille Dupont 12 rue de la Paix 75002 Paris")));
}

TEST_F(Stationery, ANameTooLongIsRefusedByItsLineAndNothingIsWritten)
{
    const QString folder = TestEnvironment::newFolder("refused");
    const QByteArray csv = "Guest,Address\nAnn Lee,1 Main St\n" + QByteArray("Bartholomew").repeated(12) + ",2 Main St\n";
    const GuestList list = GuestList::parse(csv, "guests.csv");
    StationeryOrder order;
    order.guests = list.guests();
    order.guestList = "guests.csv";
    const StationeryFiles files{folder + "/envelopes.pdf", {}, folder + "/reply.doc", {}};
    for (const Envelope envelope : {Envelope::A7, Envelope::C5}) {
        order.envelope = envelope;
        try {
            StationeryJob job(sharedOffice(), order, files);
            ADD_FAILURE() << "accepted";
        } catch (const Failure& failure) {
            EXPECT_TRUE(failure.description().startsWith("guests.csv, line 3: the guest \"Bartholomew"))
                << failure.description().toStdString();
            EXPECT_TRUE(failure.description().contains("characters fit on a line")) << failure.description().toStdString();
        }
    }
    EXPECT_TRUE(filesIn(folder).isEmpty());
}

TEST_F(Stationery, AJobEndedBeforeItsCommitLeavesNoFile)
{
    const QString folder = TestEnvironment::newFolder("cancelled");
    writeFile(folder + "/reply.pdf", "the couple's own file");
    StationeryOrder order;
    order.guests = GuestList::parse(guestList(60), "guests.csv").guests();
    const StationeryFiles files{folder + "/envelopes.pdf", {}, folder + "/reply.doc", folder + "/reply.pdf"};
    {
        StationeryJob job(sharedOffice(), order, files);
        job.runStep();
        job.runStep();
        EXPECT_LT(job.stepsDone(), job.stepCount());
    }
    EXPECT_EQ(filesIn(folder), QStringList{"reply.pdf"});
    EXPECT_EQ(contentOf(folder + "/reply.pdf"), "the couple's own file");
    EXPECT_TRUE(QDir(WorkFolder::path()).entryList({"stationery-*"}, QDir::AllEntries | QDir::Hidden).isEmpty());
}

TEST_F(Stationery, PicturesOfTheFirstEnvelopeAndReplyCard)
{
    StationeryOrder order;
    order.style = CardStyle(*Design::named("botanical"), Paper::Letter);
    order.reply.returnAddress = {"Emily & James", "14 Orchard Lane"};
    const QImage envelope = StationeryJob::envelopePreview(sharedOffice(), order, 600);
    EXPECT_EQ(envelope.size(), QSize(600, 600 * 378 / 522));
    const QImage card = StationeryJob::replyCardPreview(sharedOffice(), order, 500);
    EXPECT_EQ(card.size(), QSize(500, 350));
    // Not blank: the office drew the text and the artwork.
    for (const QImage& picture : {envelope, card}) {
        int inked = 0;
        for (int y = 0; y < picture.height(); y += 2)
            for (int x = 0; x < picture.width(); x += 2)
                inked += qGray(picture.pixel(x, y)) < 200;
        EXPECT_GT(inked, 200);
    }
}

}  // namespace
