// The card designs, every one on both papers, checked as a print shop would: the filled .doc
// turned into a PDF by the office's own command line and read back with poppler's tools.
#include "base/Files.h"
#include "core/engine/OfficeDocument.h"
#include "core/invitation/Design.h"
#include "core/invitation/DetailsTooLong.h"
#include "core/invitation/Invitation.h"
#include "core/invitation/InvitationSession.h"
#include "core/invitation/PlaceholderTable.h"
#include "core/invitation/WeddingDetails.h"
#include "core/invitation/Wording.h"
#include "support/DocumentText.h"
#include "support/PdfReader.h"
#include "support/PdfWords.h"
#include "support/SharedOffice.h"
#include "support/Squeeze.h"
#include "support/TestEnvironment.h"
#include "support/WeddingSets.h"

#include <QLocale>
#include <QProcess>
#include <QSet>
#include <gtest/gtest.h>

namespace {

using PdfWords::inPoints;
using PdfWords::Word;

// Some designs set their wording in capitals.
constexpr Squeeze squeezed{.ignoreCase = true, .plainApostrophes = true};

// One design printed on one paper, together with what its PDF must show: the faces it embeds and
// its page size in points, rounded and written as the PDF reader reports it.
struct Sheet {
    const Design* design;
    Paper paper;
    QStringList faces;  // as pdffonts names them, without the subset prefix
    QString pageSize;   // points, rounded
};

// Pairs every design of the catalogue with both papers, so each design appears twice, once on
// Letter and once on A4, and in the catalogue's order. The expected faces are looked up by the
// design's short name, so a design missing from the map gets an empty list and its face check
// passes with nothing to check.
QList<Sheet> everySheet()
{
    const QMap<QString, QStringList> faces{
        {"classic", {"Z003", "LinuxBiolinum"}},
        {"botanical", {"EBGaramond12Regular", "EBGaramond12Italic"}},
        {"art-deco", {"URWGothicBook"}},
        {"modern", {"Lato-Light", "Lato-Regular"}},
    };
    QList<Sheet> sheets;
    for (const Design& design : Design::all())
        for (Paper paper : {Paper::Letter, Paper::A4})
            sheets.append({&design, paper, faces.value(design.name()), paper == Paper::A4 ? "842 x 595" : "792 x 612"});
    return sheets;
}

// Builds a short name such as the design's name, a dash and the paper's file stem. It serves both
// as the stem of the files written for a sheet and as the trace that labels its failures.
QString sheetName(const Sheet& sheet)
{
    return sheet.design->name() + "-" + Papers::fileStem(sheet.paper);
}

// Runs fc-match with a format string such as "%{family}" or "%{charset}" and returns what it
// prints. It waits up to a minute; if fc-match is absent or fails, the result is empty and the
// checks that read it fail rather than pass.
QString fontMatch(const QString& pattern, const char* format)
{
    QProcess fcMatch;
    fcMatch.start("fc-match", {"-f", format, pattern});
    fcMatch.waitForFinished(60000);
    return QString::fromUtf8(fcMatch.readAllStandardOutput());
}

// The characters of a face as fontconfig lists them: "20-7e a0-17f ...".
QSet<uint> characters(const QString& charset)
{
    // Each item is either a range "first-last" or a single code point with no dash, for which
    // split gives one part and so first equals last. For example, "20-7e" adds the 95 code points
    // from 0x20 through 0x7e.
    QSet<uint> all;
    for (const QString& range : charset.split(' ', Qt::SkipEmptyParts)) {
        const QStringList ends = range.split('-');
        const uint first = ends.first().toUInt(nullptr, 16);
        const uint last = ends.last().toUInt(nullptr, 16);
        for (uint c = first; c <= last; ++c)
            all.insert(c);
    }
    return all;
}

// One printed line. Its left edge starts high so that the first word's left always wins the
// minimum, and its text is the words run together as they come.
struct Line {
    double top = 0;
    double left = 1e9;
    QString text;  // without spaces
};

// The lines of a card, top to bottom.
QList<Line> linesOf(const QList<Word>& card)
{
    // Words whose tops round to the same tenth of a point share a line. Because the map orders its
    // keys ascending, the lines come out top to bottom. A line's top is that of the last word
    // added to it.
    QMap<int, Line> byTop;
    for (const Word& word : card) {
        Line& line = byTop[qRound(word.box.top() * 10)];
        line.top = word.box.top();
        line.left = std::min(line.left, word.box.left());
        line.text += word.text;
    }
    return byTop.values();
}

}  // namespace

// A face that lacked a script would leave the office to take another face for a name's
// letters, and the name would be set in two faces.
TEST(Design, EveryFaceOfEveryDesignHasLatinGreekAndCyrillicLetters)
{
    // fc-match falls back to another installed face when the one asked for is missing. So the
    // family it reports must equal the expected one; otherwise the charset read below would belong
    // to the substitute.
    const struct {
        const char* pattern;  // as the templates name the face, with its style
        const char* family;
    } faces[] = {
        {"Z003", "Z003"}, {"Linux Biolinum O", "Linux Biolinum O"},
        {"EB Garamond 12", "EB Garamond"}, {"EB Garamond 12:italic", "EB Garamond"},
        {"URW Gothic", "URW Gothic"}, {"Lato Light", "Lato"}, {"Lato", "Lato"},
    };
    // Basic Latin and Latin-1 letters, the typographic apostrophe, Latin Extended letters of
    // Polish, Hungarian and Turkish names, the Greek alphabet with tonos, Russian and Ukrainian.
    const std::pair<uint, uint> letters[] = {
        {0x41, 0x5a}, {0x61, 0x7a}, {0xc0, 0xff}, {0x2019, 0x2019}, {0x141, 0x142}, {0x150, 0x151},
        {0x15e, 0x15f}, {0x130, 0x131}, {0x386, 0x386}, {0x388, 0x38a}, {0x38c, 0x38c}, {0x38e, 0x3a1},
        {0x3a3, 0x3ce}, {0x401, 0x401}, {0x404, 0x404}, {0x406, 0x407}, {0x410, 0x44f}, {0x451, 0x451},
        {0x454, 0x454}, {0x456, 0x457},
    };
    for (const auto& face : faces) {
        SCOPED_TRACE(face.pattern);
        // fc-match may report several family names separated by commas, so the expected family
        // only needs to be one of them.
        EXPECT_TRUE(fontMatch(face.pattern, "%{family}").split(',').contains(face.family))
            << "not installed, another face stands in: " << fontMatch(face.pattern, "%{family}").toStdString();
        const QSet<uint> has = characters(fontMatch(face.pattern, "%{charset}"));
        // Every code point is checked on its own, so a failure names exactly which letter the face
        // lacks.
        for (const auto& [first, last] : letters)
            for (uint letter = first; letter <= last; ++letter)
                EXPECT_TRUE(has.contains(letter)) << "lacks U+" << QString::number(letter, 16).toStdString();
    }
}

TEST(Design, CatalogueListsClassicFirstAndFindsDesignsByShortNameInAnyCase)
{
    // The order matters: Classic comes first in the list of names.
    EXPECT_EQ(Design::names(), QStringList({"classic", "botanical", "art-deco", "modern"}));
    EXPECT_EQ(Design::classic().displayName(), "Classic");
    for (const Design& design : Design::all()) {
        EXPECT_FALSE(design.displayName().isEmpty());
        EXPECT_FALSE(design.description().isEmpty());
        EXPECT_FALSE(design.description().contains('\n'));
    }
    // The lookup trims blanks and ignores case, but it does not treat a space as a dash: "art
    // deco" finds nothing. An empty string finds nothing too.
    const struct {
        const char* typed;
        const char* found;  // nullptr: no design
    } cases[] = {
        {"classic", "classic"}, {"CLASSIC", "classic"}, {" Botanical ", "botanical"},
        {"Art-Deco", "art-deco"}, {"modern", "modern"}, {"art deco", nullptr}, {"", nullptr},
        {"gothic", nullptr},
    };
    for (const auto& c : cases) {
        const Design* design = Design::named(c.typed);
        if (c.found)
            EXPECT_TRUE(design && design->name() == c.found) << c.typed;
        else
            EXPECT_EQ(design, nullptr) << c.typed;
    }
}

TEST(Design, PaperFollowsTheLocaleUntilChosenAndIsNamedAsTheSettingsKeepIt)
{
    const struct {
        const char* locale;
        Paper paper;
    } locales[] = {{"en_US", Paper::Letter}, {"C", Paper::Letter}, {"de_DE", Paper::A4},
                   {"en_GB", Paper::A4}, {"fr_FR", Paper::A4}, {"ru_RU", Paper::A4}};
    // The "C" locale gets Letter, like en_US, while the other listed locales get A4.
    for (const auto& c : locales)
        EXPECT_EQ(Papers::forLocale(QLocale(c.locale)), c.paper) << c.locale;

    EXPECT_EQ(Papers::name(Paper::Letter), "Letter");
    EXPECT_EQ(Papers::name(Paper::A4), "A4");
    EXPECT_EQ(Papers::named("letter"), Paper::Letter);
    EXPECT_EQ(Papers::named("A4"), Paper::A4);
    EXPECT_EQ(Papers::named("a4 "), Paper::A4);
    EXPECT_EQ(Papers::named("legal"), std::nullopt);
    // Page sizes are landscape, in points. They are the same values the PDF's rounded page size is
    // checked against in the print test below.
    EXPECT_EQ(Papers::pageSize(Paper::Letter), QSizeF(792, 612));
    EXPECT_EQ(Papers::pageSize(Paper::A4), QSizeF(841.9, 595.3));
}

TEST(Design, ClassicOnLetterIsTheTemplateTheProgramHasAlwaysCarried)
{
    const Design& classic = Design::classic();
    // The default card style must carry byte for byte the same template as Classic on Letter.
    EXPECT_EQ(CardStyle().templateBytes(), classic.templateBytes(Paper::Letter));
    const Design::Geometry geometry = classic.geometry(Paper::Letter);
    // The "Left invitation" and "Right invitation" text frames, and the tip of the bottom
    // ornament's centre leaf, as template/invitation.fodt has them.
    EXPECT_EQ(geometry.leftCard, QRect(1714, 2722, 4989, 7248));
    // The geometry is in twentieths of a point. The right frame has the left one's size and top,
    // shifted by 9157 - 1714 = 7443, which is 372.15 points.
    EXPECT_EQ(geometry.rightCard, QRect(9157, 2722, 4989, 7248));
    EXPECT_EQ(geometry.ornamentTop, 9907);
    // 15840 x 12240 twentieths is 792 x 612 points, the Letter page.
    EXPECT_EQ(geometry.page, QSize(15840, 12240));
    EXPECT_EQ(geometry.nameSize, 28);
    EXPECT_EQ(geometry.bodySizes.value("Text Body"), 12);
    EXPECT_EQ(geometry.bodySizes.value("Default Paragraph Style"), 11);
    // Besides the two sizes checked above, two more body styles carry sizes.
    EXPECT_EQ(geometry.bodySizes.size(), 4);
}

TEST(Design, EveryDesignOnBothPapersPrintsLongAndShortDetailsOnBothCardsClearOfTheArtwork)
{
    const QString folder = TestEnvironment::newFolder("designs");
    // The sample, the longest names, and a long rest of the card, each fitted to its cards.
    const QList<WeddingSets::Set> sets = {{"sample", WeddingDetails::sample().inWindowOrder()},
                                          WeddingSets::longNames().front(), WeddingSets::longNames().back(),
                                          WeddingSets::shrinkingBody()};
    // These three lists stay in step with one another and with the PDFs by index: entry i of each
    // describes document i.
    QList<Sheet> sheets;
    QList<WeddingSets::Set> filled;
    QStringList documents;
    for (const Sheet& sheet : everySheet())
        for (const WeddingSets::Set& set : sets) {
            const QString name = sheetName(sheet) + "-" + set.name;
            const QString templatePath = folder + "/" + name + "-template.doc";
            // Each combination of sheet and set gets its own template, written for that design and
            // paper, and a session that measures with the same style.
            const CardStyle style(*sheet.design, sheet.paper);
            Invitation::writeTemplate(templatePath, style);
            InvitationSession session(sharedOffice(), style);
            session.open(templatePath);
            session.fill(set.details());
            // A refusal is recorded as a failure, but the unfitted document is still saved. The
            // checks on its print therefore still run and show where it overflows.
            try {
                session.fit(set.details());
            } catch (const DetailsTooLong& refusal) {
                ADD_FAILURE() << name.toStdString() << ": " << refusal.description().toStdString();
            }
            documents << folder + "/" + name + ".doc";
            session.save(documents.last());
            sheets << sheet;
            filled << set;
        }
    // All documents are converted in one call; the PDFs are read back by the same index as the
    // documents.
    const QStringList pdfs = PdfWords::convert(documents, folder);

    for (int i = 0; i < sheets.size(); ++i) {
        const Sheet& sheet = sheets[i];
        const WeddingDetails sample = filled[i].details();
        SCOPED_TRACE((sheetName(sheet) + " " + filled[i].name).toStdString());
        const Design::Geometry geometry = sheet.design->geometry(sheet.paper);

        // Every phrase was replaced, so both text boxes came back from the .doc as frames
        // that replace-all reaches; and every value is there twice.
        const QString text = catdocText(documents[i]);
        // If any placeholder phrase is left, in any case, replace-all did not reach one of the two
        // text boxes.
        for (const QString& phrase : PlaceholderTable::phrases())
            EXPECT_FALSE(text.contains(phrase, Qt::CaseInsensitive)) << "not replaced: " << phrase.toStdString();
        // (A name set on two lines is two paragraphs: compared without the break.)
        for (const QString& value : sample.inWindowOrder())
            EXPECT_EQ(squeezed(text).count(squeezed(value)), 2) << value.toStdString();
        // The English cut instruction lies above the cards, so it appears exactly once, while the
        // card text appears twice. Its metric size is printed only on the A4 sheet.
        EXPECT_EQ(text.count("Cut along dotted line (US Size  5x7 inches"), 1);
        EXPECT_EQ(text.contains("12.7 x 17.8 cm"), sheet.paper == Paper::A4);

        const PdfFacts facts = readPdf(pdfs[i]);
        ASSERT_EQ(facts.pages, 1);
        EXPECT_EQ(rounded(facts.pageSizes.value(0)), sheet.pageSize);
        // The geometry's page must be the design's page size times twenty. For example, A4's 841.9
        // x 595.3 points gives 16838 x 11906.
        EXPECT_EQ(geometry.page, QSize(qRound(sheet.design->pageSize(sheet.paper).width() * 20),
                                       qRound(sheet.design->pageSize(sheet.paper).height() * 20)));
        EXPECT_TRUE(facts.notEmbedded.isEmpty()) << facts.notEmbedded.join(", ").toStdString();
        // pdffonts names a subset face with a prefix ending in "+". Matching "+" followed by the
        // face name finds the face whatever its prefix is.
        for (const QString& face : sheet.faces)
            EXPECT_TRUE(facts.fonts.join(' ').contains("+" + face)) << "face not used: " << face.toStdString()
                                                                     << " in " << facts.fonts.join(", ").toStdString();

        const QList<Word> words = PdfWords::read(pdfs[i]);
        // A word belongs to the card whose cut area holds its centre. Words in neither area, such
        // as the cut instruction, are left out of both cards.
        const QRectF cuts[] = {inPoints(geometry.leftCut), inPoints(geometry.rightCut)};
        const QRectF frames[] = {inPoints(geometry.leftCard), inPoints(geometry.rightCard)};
        // The ornament's top is stored in twentieths of a point and is compared here in points.
        const double ornamentTop = geometry.ornamentTop / 20.0;
        const double tolerance = 1.0;
        QList<Word> cards[2];
        for (int card = 0; card < 2; ++card) {
            SCOPED_TRACE(card == 0 ? "left card" : "right card");
            QString onCard;
            for (const Word& word : words) {
                if (!cuts[card].contains(word.box.center()))
                    continue;
                cards[card].append(word);
                onCard += word.text;
                // A word's box reaches as high as its face's full ascent, which for some faces
                // lies well above the top of the line that the office lays out.
                const QRectF frame = frames[card].adjusted(-tolerance, -tolerance - 0.3 * word.box.height(),
                                                           tolerance, tolerance);
                EXPECT_TRUE(frame.contains(word.box)) << "outside the text frame: " << word.text.toStdString();
                EXPECT_LE(word.box.bottom(), ornamentTop + tolerance) << "into the artwork: " << word.text.toStdString();
            }
            // Every word of every value must show up on each of the two cards, not merely
            // somewhere on the page.
            for (const QString& value : sample.inWindowOrder())
                for (const QString& word : value.split(' ', Qt::SkipEmptyParts))
                    EXPECT_TRUE(squeezed(onCard).contains(squeezed(word))) << "missing: " << word.toStdString();
        }

        // Two identical cards: the same lines in the same places on each. (Lines, not words:
        // pdftotext splits letter-spaced words where it finds wider gaps, not always alike.)
        const double shift = frames[1].left() - frames[0].left();
        const QList<Line> left = linesOf(cards[0]);
        const QList<Line> right = linesOf(cards[1]);
        // Without equal line counts the line-by-line comparison below would pair lines wrongly, so
        // the test stops here instead.
        ASSERT_EQ(left.size(), right.size());
        for (int line = 0; line < left.size(); ++line) {
            EXPECT_EQ(left[line].text, right[line].text);
            EXPECT_NEAR(left[line].top, right[line].top, 0.01) << left[line].text.toStdString();
            EXPECT_NEAR(left[line].left + shift, right[line].left, 0.2) << left[line].text.toStdString();
        }
    }
}

// Every wording on every design and paper: the language's phrases on both cards, no English
// phrase left, every word of the sample there, the cut instruction on one line above the cards;
// and wherever the English card fits, the card in every language fits too, inside its frames
// and clear of the artwork.
TEST(Design, EveryDesignOnBothPapersTakesEveryWordingAndFitsWhereEnglishDoes)
{
    const QString folder = TestEnvironment::newFolder("design-wordings");
    const WeddingDetails sample = WeddingDetails::sample();
    // The sheet pointer refers into the constant list below, which lives until the test ends.
    struct Made {
        const Sheet* sheet;
        Wording wording;
        bool fitted;
    };
    QList<Made> made;
    QStringList documents;
    const QList<Sheet> sheets = everySheet();
    for (const Sheet& sheet : sheets) {
        const QString templatePath = folder + "/" + sheetName(sheet) + "-template.doc";
        // The template is written straight from the design's bytes for the paper, and every
        // wording of that sheet reuses it.
        Files::WriteBytesToFile(sheet.design->templateBytes(sheet.paper), templatePath);
        for (const QString& code : Wording::codes()) {
            InvitationSession session(sharedOffice(), CardStyle(*sheet.design, sheet.paper));
            session.open(templatePath);
            session.applyWording(code);
            session.fill(sample);
            // A refusal only marks the entry as not fitted; the document is still saved and
            // checked.
            bool fitted = true;
            try {
                session.fit(sample);
            } catch (const DetailsTooLong&) {
                fitted = false;
            }
            documents << folder + "/" + sheetName(sheet) + "-" + code + ".doc";
            session.save(documents.last());
            made.append({&sheet, Wording::named(code), fitted});
        }
    }
    const QStringList pdfs = PdfWords::convert(documents, folder);

    // No English phrase may survive on a translated card, whether the card was fitted or not.
    const QStringList english = {"Cut along dotted line", "Mr. & Mrs.", "Request the honor of Your Presence",
                                 "At the marriage of their daughter", "Son of", "Reception to Follow"};
    // The list of made documents is grouped by sheet, each group holding every wording code in
    // order. So i - i % languages indexes the first wording made for the same sheet, which this
    // test takes as the English card. For example, with five codes, i = 7 gives 5.
    const int languages = int(Wording::codes().size());
    for (int i = 0; i < made.size(); ++i) {
        // English cards are skipped here; they serve only as the reference for whether a sheet
        // fits.
        if (made[i].wording.code() == Wording::English)
            continue;
        const Sheet& sheet = *made[i].sheet;
        SCOPED_TRACE((sheetName(sheet) + " " + made[i].wording.code()).toStdString());
        const bool englishFits = made[i - i % languages].fitted;
        // A translated card may be refused only on a sheet where the English card was refused too.
        EXPECT_TRUE(made[i].fitted || !englishFits);
        QStringList phrases;
        for (const Wording::Phrase& phrase : made[i].wording.phrases())
            phrases << phrase.translated;
        // Phrases that translate to the same text are kept once. The first phrase is the one
        // compared with the cut instruction below.
        phrases.removeDuplicates();
        const Design::Geometry geometry = sheet.design->geometry(sheet.paper);
        const QList<Word> words = PdfWords::read(pdfs[i]);
        ASSERT_FALSE(words.isEmpty());
        const QRectF cuts[] = {inPoints(geometry.leftCut), inPoints(geometry.rightCut)};
        const QRectF frames[] = {inPoints(geometry.leftCard), inPoints(geometry.rightCard)};
        const double tolerance = 1.0;
        QString cut;
        QSet<int> cutLines;
        for (const Word& word : words)
            if (!cuts[0].contains(word.box.center()) && !cuts[1].contains(word.box.center())) {
                cut += word.text;
                cutLines.insert(qRound(word.box.top() * 10));
                // Any word outside both cut areas belongs to the cut instruction. It must end
                // above the top of the left card's cut area.
                EXPECT_LE(word.box.bottom(), cuts[0].top() + tolerance) << "into the cut line: " << word.text.toStdString();
            }
        EXPECT_EQ(squeezed(cut), squeezed(phrases.first()));
        EXPECT_EQ(cutLines.size(), 1);
        for (int card = 0; card < 2; ++card) {
            SCOPED_TRACE(card == 0 ? "left card" : "right card");
            QString onCard;
            for (const Word& word : words) {
                if (!cuts[card].contains(word.box.center()))
                    continue;
                onCard += word.text;
                // Where the English card does not fit, the translated card's words are only
                // checked for presence, not for their placement.
                if (!englishFits)
                    continue;
                const QRectF frame = frames[card].adjusted(-tolerance, -tolerance - 0.3 * word.box.height(),
                                                           tolerance, tolerance);
                EXPECT_TRUE(frame.contains(word.box)) << "outside the text frame: " << word.text.toStdString();
                EXPECT_LE(word.box.bottom(), geometry.ornamentTop / 20.0 + tolerance)
                    << "into the artwork: " << word.text.toStdString();
            }
            // The cut instruction is skipped here, since it is printed above the cards rather than
            // on them.
            for (const QString& phrase : phrases.mid(1))
                EXPECT_TRUE(squeezed(onCard).contains(squeezed(phrase))) << "missing: " << phrase.toStdString();
            for (const QString& phrase : english)
                EXPECT_FALSE(squeezed(onCard).contains(squeezed(phrase))) << "English left: " << phrase.toStdString();
            for (const QString& value : sample.inWindowOrder())
                for (const QString& word : value.split(' ', Qt::SkipEmptyParts))
                    EXPECT_TRUE(squeezed(onCard).contains(squeezed(word))) << "missing: " << word.toStdString();
        }
    }
}
