// Fitting the details to the cards, checked as a print shop would: the saved .doc turned into
// a PDF by the office's own command line, and every word's box read back with pdftotext.
#include "base/Files.h"
#include "base/WorkFolder.h"
#include "core/engine/OfficeDocument.h"
#include "core/invitation/CardFit.h"
#include "core/invitation/CardStyle.h"
#include "core/invitation/DetailsTooLong.h"
#include "core/invitation/Invitation.h"
#include "core/invitation/InvitationMaker.h"
#include "core/invitation/InvitationSession.h"
#include "core/invitation/PlaceholderTable.h"
#include "core/invitation/Wording.h"
#include "support/DocumentText.h"
#include "support/OverflowMarks.h"
#include "support/PdfWords.h"
#include "support/SharedOffice.h"
#include "support/Squeeze.h"
#include "support/TestEnvironment.h"
#include "support/WeddingSets.h"

#include <QFile>
#include <QMap>
#include <gtest/gtest.h>

namespace {

using PdfWords::inPoints;
using PdfWords::Word;

QString writtenTemplate()
{
    const QString path = TestEnvironment::newFolder("fit") + "/template.doc";
    Invitation::writeTemplate(path);
    return path;
}

// For the fit itself, without the session around it.
std::unique_ptr<OfficeDocument> filledTemplate(const WeddingDetails& details)
{
    std::unique_ptr<OfficeDocument> document = sharedOffice().open(writtenTemplate());
    PlaceholderTable::fill(*document, details.inReplacementOrder());
    return document;
}

std::unique_ptr<InvitationSession> filledSession(const WeddingDetails& details)
{
    auto session = std::make_unique<InvitationSession>(sharedOffice());
    session->open(writtenTemplate());
    session->fill(details);
    return session;
}

// The text frames of the default card, Classic on US Letter, which the tests fill.
QRectF textFrame(int card)
{
    const Design::Geometry classic = CardStyle().geometry();
    return PdfWords::inPoints(card == 0 ? classic.leftCard : classic.rightCard);
}
// The cut lines: whatever lies inside one is printed on that card.
const QRectF Cards[] = {QRectF(31.2, 54, 360, 504), QRectF(401, 54, 360, 504)};
const double CutInstructionBottom = 31.5 + 18.95;  // its text box, above the cards' cut lines
const double Tolerance = 1.0;  // points

QList<Word> onCard(const QList<Word>& words, int card)
{
    QList<Word> mine;
    for (const Word& word : words)
        if (Cards[card].contains(word.box.center()))
            mine.append(word);
    return mine;
}

constexpr Squeeze squeezed{.plainApostrophes = true};

// The words of a card by line, top to bottom.
QMap<int, QList<Word>> lines(const QList<Word>& words)
{
    QMap<int, QList<Word>> byTop;
    for (const Word& word : words)
        byTop[qRound(word.box.top() * 10)].append(word);
    return byTop;
}

QString joined(const QList<Word>& words)
{
    QString text;
    for (const Word& word : words)
        text += word.text;
    return squeezed(text);
}

double smallestHeight(const QList<Word>& words)
{
    double smallest = 1e9;
    for (const Word& word : words)
        smallest = std::min(smallest, word.box.height());
    return smallest;
}

// The line that holds exactly `name`, or none.
QList<Word> lineOf(const QString& name, const QList<Word>& card)
{
    for (const QList<Word>& line : lines(card))
        if (joined(line) == squeezed(name))
            return line;
    return {};
}

// The lines, at most `most` of them one after the other, that hold exactly `name`; none when
// no such lines are there.
QList<QList<Word>> linesOf(const QString& name, const QList<Word>& card, int most)
{
    const QList<QList<Word>> all = lines(card).values();
    for (int first = 0; first < all.size(); ++first) {
        QString text;
        for (int count = 1; count <= most && first + count <= all.size(); ++count) {
            text += joined(all[first + count - 1]);
            if (text == squeezed(name))
                return all.mid(first, count);
        }
    }
    return {};
}

// True when the name's first line ends where a line may end: at a blank, or after a hyphen.
bool brokenBetweenWords(const QString& name, const QList<Word>& firstLine)
{
    const QString first = joined(firstLine);
    QString read;
    for (int i = 0; i < name.size(); ++i) {
        if (!name[i].isSpace())
            read += name[i] == QChar(0x2019) ? QChar('\'') : name[i];
        if (read == first)
            return i + 1 < name.size() && (name[i + 1] == QChar(' ') || name[i] == QChar('-'));
    }
    return false;
}

struct Designed {
    double nameHeight = 0;      // of a name's words in the sample, which is never made smaller
    double smallestHeight = 0;  // of any word of the sample
};

// What a print shop looks for on each card of one set: every word on the card, inside its
// text frame and above the bottom ornament, nothing below 60 % of its designed size, each name
// on at most `mostNameLines` lines (broken between words) and both names at one size.
void expectPrintable(const WeddingSets::Set& set, const QList<Word>& page, const Designed& designed,
                     int mostNameLines = 1)
{
    SCOPED_TRACE(set.name.toStdString());
    QList<Word> cards[2] = {onCard(page, 0), onCard(page, 1)};
    for (int card = 0; card < 2; ++card) {
        SCOPED_TRACE(card == 0 ? "left card" : "right card");
        const QList<Word>& words = cards[card];
        ASSERT_FALSE(words.isEmpty());
        const QString text = joined(words);
        for (const QString& value : set.values)
            for (const QString& word : value.split(' ', Qt::SkipEmptyParts))
                EXPECT_TRUE(text.contains(squeezed(word))) << "missing: " << word.toStdString();

        const QRectF frame = textFrame(card).adjusted(-Tolerance, -Tolerance, Tolerance, Tolerance);
        double lowest = 0;
        QList<Word> nameWords;
        for (int name : {0, 1}) {
            const QList<QList<Word>> nameLines = linesOf(set.values[name], words, mostNameLines);
            EXPECT_FALSE(nameLines.isEmpty()) << "not on " << mostNameLines << " line(s): "
                                              << set.values[name].toStdString();
            if (nameLines.size() == 2)
                EXPECT_TRUE(brokenBetweenWords(set.values[name], nameLines.front()))
                    << "broken inside a word: " << joined(nameLines.front()).toStdString();
            for (const QList<Word>& line : nameLines)
                nameWords += line;
        }
        for (const Word& word : nameWords) {
            EXPECT_GE(word.box.height(), 0.6 * designed.nameHeight) << word.text.toStdString();
            EXPECT_NEAR(word.box.height(), nameWords.front().box.height(), 0.01) << "names at two sizes";
        }
        for (const Word& word : words) {
            EXPECT_TRUE(frame.contains(word.box)) << "outside the text frame: " << word.text.toStdString();
            EXPECT_GE(word.box.height(), 0.6 * designed.smallestHeight) << word.text.toStdString();
            lowest = std::max(lowest, word.box.bottom());
        }
        EXPECT_LE(lowest, CardStyle().geometry().ornamentTop / 20.0 + Tolerance) << "text runs into the bottom ornament";
    }

    // Both cards alike: the same words, the same sizes, the same lines.
    ASSERT_EQ(cards[0].size(), cards[1].size());
    const double shift = textFrame(1).left() - textFrame(0).left();
    for (int i = 0; i < cards[0].size(); ++i) {
        const Word& left = cards[0][i];
        const Word& right = cards[1][i];
        EXPECT_EQ(left.text, right.text);
        EXPECT_NEAR(left.box.height(), right.box.height(), 0.01) << left.text.toStdString();
        EXPECT_NEAR(left.box.top(), right.box.top(), 0.01) << left.text.toStdString();
        EXPECT_NEAR(left.box.left() + shift, right.box.left(), 0.2) << left.text.toStdString();
    }
}

// The documents, and then the sample as designed, never fitted, to compare with, as a print
// shop reads them: page 1 of each, word by word. The last page is the designed sample's.
QList<QList<Word>> printed(QStringList documents, const QString& folder)
{
    std::unique_ptr<InvitationSession> designed = filledSession(WeddingDetails::sample());
    documents << folder + "/designed.doc";
    designed->save(documents.last());
    QList<QList<Word>> pages;
    for (const QString& pdf : PdfWords::convert(documents, folder)) {
        pages.append(PdfWords::read(pdf));
        EXPECT_FALSE(pages.last().isEmpty()) << pdf.toStdString();
    }
    return pages;
}

Designed designedSizes(const QList<Word>& designedPage)
{
    const QList<Word> card = onCard(designedPage, 0);
    Designed sizes;
    sizes.nameHeight = lineOf(WeddingDetails::sample().inWindowOrder()[0], card).value(0).box.height();
    sizes.smallestHeight = smallestHeight(card);
    EXPECT_GT(sizes.nameHeight, 2 * sizes.smallestHeight);
    return sizes;
}

}  // namespace

TEST(CardFit, RealWeddingsFitBothCardsAsPrinted)
{
    const QString folder = TestEnvironment::newFolder("printed");
    const QList<WeddingSets::Set> sets = WeddingSets::fitting();
    QStringList documents;
    QList<int> nameLines;  // as the fit set them: the print must show the same
    for (const WeddingSets::Set& set : sets) {
        std::unique_ptr<InvitationSession> session = filledSession(set.details());
        CardFit::Outcome outcome;
        EXPECT_NO_THROW(outcome = session->fit(set.details())) << set.name.toStdString();
        nameLines << outcome.nameLines;
        documents << folder + "/" + set.name + ".doc";
        session->save(documents.last());
    }
    const QList<QList<Word>> pages = printed(documents, folder);
    ASSERT_EQ(pages.size(), sets.size() + 1);

    // A card that fits as designed is left as it is: the same words in the same boxes.
    const QList<Word>& sample = pages.front();
    const QList<Word>& designed = pages.back();
    ASSERT_EQ(sample.size(), designed.size());
    for (int i = 0; i < sample.size(); ++i) {
        EXPECT_EQ(sample[i].text, designed[i].text);
        EXPECT_EQ(sample[i].box, designed[i].box) << sample[i].text.toStdString();
    }

    const Designed sizes = designedSizes(sample);
    for (int i = 0; i < sets.size(); ++i)
        expectPrintable(sets[i], pages[i], sizes, nameLines[i]);
}

TEST(CardFit, LongNamesTakeASecondLineAndFitBothCardsAsPrinted)
{
    const QString folder = TestEnvironment::newFolder("long-names");
    const QList<WeddingSets::Set> sets = WeddingSets::longNames();
    QStringList documents;
    for (const WeddingSets::Set& set : sets) {
        std::unique_ptr<InvitationSession> session = filledSession(set.details());
        CardFit::Outcome outcome;
        try {
            outcome = session->fit(set.details());
        } catch (const DetailsTooLong& refusal) {
            ADD_FAILURE() << set.name.toStdString() << ": " << refusal.description().toStdString();
        }
        EXPECT_EQ(outcome.nameLines, 2) << set.name.toStdString();
        EXPECT_GE(outcome.nameSize, 17) << set.name.toStdString();
        documents << folder + "/" + set.name + ".doc";
        session->save(documents.last());
        // Each name a paragraph, or two that the fit broke it into (not lines that the office
        // wrapped as it pleased), on both cards. More than 40 letters never fit one line.
        const QStringList paragraphs = catdocText(documents.last()).split('\n');
        for (const QString& name : {set.values[0], set.values[1]}) {
            int broken = 0;
            for (int i = 1; i < paragraphs.size(); ++i)
                broken += paragraphs[i - 1] + (paragraphs[i - 1].endsWith('-') ? "" : " ") + paragraphs[i] == name;
            EXPECT_EQ(broken + (name.size() > 40 ? 0 : paragraphs.count(name)), 2)
                << set.name.toStdString() << ": " << name.toStdString();
        }
    }
    const QList<QList<Word>> pages = printed(documents, folder);
    ASSERT_EQ(pages.size(), sets.size() + 1);
    const Designed sizes = designedSizes(pages.back());
    for (int i = 0; i < sets.size(); ++i)
        expectPrintable(sets[i], pages[i], sizes, 2);
}

TEST(CardFit, AWordWiderThanALineIsRefusedNotBroken)
{
    const WeddingSets::Set set = WeddingSets::oneLongWord();
    std::unique_ptr<InvitationSession> session = filledSession(set.details());
    try {
        session->fit(set.details());
        ADD_FAILURE() << "the word was taken";
    } catch (const DetailsTooLong& refusal) {
        EXPECT_EQ(refusal.keys(), QStringList({"Bride's Name"}));
        // About what a line holds in the smallest type: the word must fit on one.
        EXPECT_GT(refusal.charactersThatFit("Bride's Name"), 25);
        EXPECT_LT(refusal.charactersThatFit("Bride's Name"), 45);
        EXPECT_TRUE(refusal.description().endsWith(
            QString("Please shorten: Bride's Name (about %1 characters fit).").arg(refusal.charactersThatFit("Bride's Name"))))
            << refusal.description().toStdString();
    }
}

// The words of the template's fixed English phrases; in another wording none may be left but
// where the couple typed it.
const QStringList EnglishWords = {"Cut", "along", "dotted", "line", "(US", "Size", "inches)", "&", "Request", "the",
                                  "honor", "Your", "Presence", "At", "marriage", "their", "daughter", "To", "Son",
                                  "of", "Reception", "Follow"};

TEST(CardFit, EveryWordingReadsInItsLanguageAndFitsBothCardsAsPrinted)
{
    const QString folder = TestEnvironment::newFolder("wordings");
    const QList<WeddingSets::Set> sets = {WeddingSets::fitting().front(), WeddingSets::shrinkingNames(),
                                          WeddingSets::shrinkingBody()};
    QStringList documents;
    for (const QString& code : Wording::codes())
        for (const WeddingSets::Set& set : sets) {
            InvitationSession session(sharedOffice());
            session.open(writtenTemplate());
            session.applyWording(code);
            session.fill(set.details());
            EXPECT_NO_THROW(session.fit(set.details())) << code.toStdString() << " " << set.name.toStdString();
            documents << folder + "/" + code + "-" + set.name + ".doc";
            session.save(documents.last());
        }
    const QStringList pdfs = PdfWords::convert(documents, folder);

    QList<QList<Word>> pages;
    for (const QString& pdf : pdfs)
        pages.append(PdfWords::read(pdf));
    // English's sample fits as designed: the sizes to compare with.
    const QList<Word> designedCard = onCard(pages.front(), 0);
    Designed sizes;
    sizes.nameHeight = lineOf(WeddingDetails::sample().inWindowOrder()[0], designedCard).value(0).box.height();
    sizes.smallestHeight = smallestHeight(designedCard);
    ASSERT_GT(sizes.nameHeight, 2 * sizes.smallestHeight);

    for (int l = 0; l < Wording::codes().size(); ++l) {
        const Wording wording = Wording::named(Wording::codes()[l]);
        SCOPED_TRACE(wording.code().toStdString());
        QStringList fixed = {"Cut along dotted line (US Size 5x7 inches)", "Mr. & Mrs.", "Request the honor of Your Presence",
                             "At the marriage of their daughter", "To", "Son of", "At", "Reception to Follow"};
        if (!wording.phrases().isEmpty()) {
            fixed.clear();
            for (const Wording::Phrase& phrase : wording.phrases())
                fixed << phrase.translated;
            // Both forms of the cut instruction, the one phrase of each parent, take one translation.
            fixed.removeDuplicates();
        }
        // Words such as "honor" that the language shares with English.
        const QStringList ownWords = fixed.join(' ').split(' ', Qt::SkipEmptyParts);
        for (int s = 0; s < sets.size(); ++s) {
            const QList<Word>& page = pages[l * sets.size() + s];
            ASSERT_FALSE(page.isEmpty()) << pdfs[l * sets.size() + s].toStdString();
            expectPrintable(sets[s], page, sizes);

            QStringList typed;
            for (const QString& value : sets[s].values)
                typed += value.split(' ', Qt::SkipEmptyParts);
            // The cut instruction on one line inside its box, clear of the cut line below it.
            QString cut;
            QSet<int> cutLines;
            for (const Word& word : page)
                if (!Cards[0].contains(word.box.center()) && !Cards[1].contains(word.box.center())) {
                    cut += word.text;
                    cutLines.insert(qRound(word.box.top() * 10));
                    EXPECT_LE(word.box.bottom(), CutInstructionBottom + Tolerance) << word.text.toStdString();
                }
            EXPECT_EQ(cutLines.size(), 1);
            EXPECT_EQ(squeezed(cut), squeezed(fixed.first()));
            for (int card = 0; card < 2; ++card) {
                const QList<Word> words = onCard(page, card);
                for (const QString& phrase : fixed.mid(1))
                    EXPECT_TRUE(joined(words).contains(squeezed(phrase))) << "missing: " << phrase.toStdString();
                if (wording.code() == Wording::English)
                    continue;
                for (const Word& word : words)
                    EXPECT_FALSE(EnglishWords.contains(word.text) && !typed.contains(word.text)
                                 && !ownWords.contains(word.text))
                        << "English left: " << word.text.toStdString();
            }
        }
    }
}

TEST(CardFit, ShrinksOnlyWhatDoesNotFit)
{
    struct Case {
        WeddingSets::Set set;
        bool changed;
        bool smallerNames;
        bool smallerBody;
    };
    const Case cases[] = {
        {WeddingSets::fitting().front(), false, false, false},
        {WeddingSets::shrinkingNames(), true, true, false},
        {WeddingSets::shrinkingBody(), true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set.name.toStdString());
        std::unique_ptr<OfficeDocument> document = filledTemplate(c.set.details());
        CardFit fit(*document);
        const CardFit::Outcome outcome = fit.fit(c.set.details());
        EXPECT_TRUE(outcome.tooLong.isEmpty());
        EXPECT_EQ(outcome.changed, c.changed);
        EXPECT_EQ(outcome.nameSize < 28, c.smallerNames) << outcome.nameSize;
        EXPECT_GE(outcome.nameSize, 17);
        EXPECT_EQ(outcome.bodyScale < 1, c.smallerBody) << outcome.bodyScale;
        EXPECT_GE(outcome.bodyScale, 0.6);
        EXPECT_TRUE(CardFit::fits(fit.measure()));
    }
}

TEST(CardFit, DetailsThatCannotFitAreNamed)
{
    for (const WeddingSets::TooLong& tooLong : WeddingSets::tooLong()) {
        SCOPED_TRACE(tooLong.set.name.toStdString());
        std::unique_ptr<InvitationSession> session = filledSession(tooLong.set.details());
        try {
            session->fit(tooLong.set.details());
            ADD_FAILURE() << "the details were taken";
        } catch (const DetailsTooLong& refusal) {
            EXPECT_EQ(refusal.keys(), tooLong.keys);
            EXPECT_EQ(refusal.description().toStdString(), tooLong.message().toStdString());
        }
    }
}

TEST(CardFit, RenderingShowsNoOverflowMarksOnceFitted)
{
    for (const WeddingSets::Set& set : {WeddingSets::shrinkingNames(), WeddingSets::shrinkingBody()}) {
        SCOPED_TRACE(set.name.toStdString());
        std::unique_ptr<InvitationSession> session = filledSession(set.details());
        // As filled, the text runs out of its frames and the office marks them.
        EXPECT_GT(overflowMarkPixels(session->render()), 20);
        session->fit(set.details());
        EXPECT_EQ(overflowMarkPixels(session->render()), 0);
    }
}

TEST(DetailsTooLong, NamesTheDetailsInTheOrderOfTheWindow)
{
    const DetailsTooLong refusal({"Wedding Location", "Bride's Parent", "Bride's Name"});
    EXPECT_EQ(refusal.keys(), QStringList({"Bride's Name", "Bride's Parent", "Wedding Location"}));
    EXPECT_EQ(refusal.description(), "The details are too long to fit on the invitation. Please shorten: "
                                     "Bride's Name, Bride's Parent, Wedding Location.");
}

TEST(Invitation, RefusesAbsurdLengthsWithoutTheOffice)
{
    struct Case {
        const char* key;
        qsizetype length;
        bool refused;
    };
    const Case cases[] = {
        {"Bride's Name", 250, false},     {"Bride's Name", 251, true},
        {"Groom's Name", 100000, true},   {"Wedding Location", 2000, false},
        {"Wedding Location", 100000, true}, {"Groom's Parent", 2001, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.length));
        WeddingDetails details = WeddingDetails::sample();
        details.set(c.key, QString(c.length, QChar('a')));
        try {
            Invitation::refuseAbsurdLengths(details);
            EXPECT_FALSE(c.refused);
        } catch (const DetailsTooLong& refusal) {
            EXPECT_TRUE(c.refused);
            EXPECT_EQ(refusal.keys(), QStringList({c.key}));
        }
    }
}

TEST(InvitationMaker, RefusesAnAbsurdLengthBeforeOpeningTheTemplate)
{
    InvitationMaker maker(sharedOffice());
    // With its template spoilt the maker fails as soon as the office is asked to open it. (A
    // missing template would be written again.)
    Files::WriteBytesToFile("not a document", WorkFolder::file("template.doc"));
    const QString out = TestEnvironment::newFolder("absurd") + "/invitation.doc";

    WeddingDetails absurd = WeddingDetails::sample();
    absurd.set("Wedding Location", QString("Grand Hall, ").repeated(8500).left(100000));
    try {
        maker.make(absurd, {out, {}, {}});
        ADD_FAILURE() << "made";
    } catch (const DetailsTooLong& refusal) {
        EXPECT_EQ(refusal.keys(), QStringList({"Wedding Location"}));
    }
    EXPECT_THROW(
        {
            try {
                maker.make(WeddingDetails::sample(), {out, {}, {}});
            } catch (const DetailsTooLong&) {
                ADD_FAILURE() << "the sample was refused";
            }
        },
        Failure);
    EXPECT_FALSE(QFile::exists(out));
}
