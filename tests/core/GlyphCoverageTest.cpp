/*
 * Tests GlyphCoverage, which decides whether a detail's text can be printed. whyUnprintable
 * returns an empty string for printable text, or an English reason naming the detail and the
 * offending code point. refuseUnprintable throws DetailsTooLong carrying the key and reason of a
 * detail at fault. packageFor maps a character to the Debian font package whose faces print its
 * script. Text in many scripts, stacked marks, joiners, selectors and blanks all pass, while an
 * emoji, noncharacters and more than four combining marks on one letter are refused.
 */
#include "core/invitation/DetailsTooLong.h"
#include "core/invitation/GlyphCoverage.h"
#include "core/invitation/WeddingDetails.h"

#include <gtest/gtest.h>

TEST(GlyphCoverage, RefusesWhatNoInstalledFaceCanPrintByNameAndCodePoint)
{
    struct Case {
        QString value;
        QString why;  // empty: printable
    };
    // The last two cases mark the limit: four U+0301 on one letter pass, and a fifth brings the
    // refusal.
    const Case cases[] = {
        {"Ann Smith", {}},
        {"Zoë Ångström-Łukasiewicz", {}},
        {"བཀྲ་ཤིས་བདེ་ལེགས", {}},  // Tibetan
        {"देवनागरी", {}},           // Devanagari
        {"ሰላም", {}},               // Ethiopic
        {"山田太郎 やまだ", {}},      // Japanese
        {"محمد", {}},               // Arabic
        {"Tiếng Việt", {}},         // stacked marks as Vietnamese writes them
        {QString("a\u200Db\uFE0F c\td\ne"), {}},  // joiners, selectors, blanks: no glyph of their own
        {"Ann 🎉", "Bride's Name holds U+1F389, which no installed face can print."},
        {QString("A") + QChar(0xFFFE), "Bride's Name holds U+FFFE, which is not a character."},
        {QString("A") + QChar(0xFFFF), "Bride's Name holds U+FFFF, which is not a character."},
        {QString("A") + QChar(0xFDD0), "Bride's Name holds U+FDD0, which is not a character."},
        {"a" + QString(4, QChar(0x0301)), {}},
        {"a" + QString(5, QChar(0x0301)),
         "Bride's Name holds more than 4 combining marks on one letter (U+0301 is one of them); no script writes so "
         "many, and they would be drawn off the card."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.toStdString());
        // The detail's name is only echoed at the start of the reason.
        EXPECT_EQ(GlyphCoverage::whyUnprintable("Bride's Name", c.value), c.why);
    }
}

TEST(GlyphCoverage, NamesTheFirstDetailInTheWindowsOrder)
{
    // sample() fills every detail, and two of them are then given unprintable text.
    WeddingDetails details = WeddingDetails::sample();
    details.set("Wedding Location", "Hall 🎉");
    details.set("Groom's Name", QString("Bob") + QChar(0xFFFF));
    try {
        // Both spoiled details are at fault, yet the refusal must hold Groom's Name alone,
        // although Wedding Location was set first, so the set calls' order decides nothing.
        GlyphCoverage::refuseUnprintable(details);
        // FAIL ends the test here if nothing was thrown.
        FAIL() << "not refused";
    } catch (const DetailsTooLong& refusal) {
        EXPECT_EQ(refusal.keys(), QStringList({"Groom's Name"}));
        EXPECT_EQ(refusal.description(), "Groom's Name holds U+FFFF, which is not a character.");
    }
}

TEST(GlyphCoverage, NamesTheDebianPackageWhoseFacesPrintAScript)
{
    struct Case {
        const char* what;
        char32_t character;
        const char* package;  // empty: none known
    };
    // An empty package covers a rare ideograph beyond the basic plane, an emoji, Latin, and a
    // script with no known package.
    const Case cases[] = {
        {"Devanagari", U'क', "fonts-noto-core"},
        {"Arabic", U'ع', "fonts-noto-core"},
        {"Tibetan", U'ཀ', "fonts-noto-core"},
        {"Ethiopic", U'ሰ', "fonts-noto-core"},
        {"Hebrew", U'ש', "fonts-noto-core"},
        {"Thai", U'ก', "fonts-noto-core"},
        {"Han", U'山', "fonts-noto-cjk"},
        {"Hiragana", U'や', "fonts-noto-cjk"},
        {"Katakana", U'カ', "fonts-noto-cjk"},
        {"Hangul", U'한', "fonts-noto-cjk"},
        {"a rare ideograph beyond the basic plane", U'\U00020000', ""},
        {"an emoji", U'\U0001F389', ""},
        {"Latin, which the designs' faces print", U'ŋ', ""},
        {"a script no Noto face has yet (Vithkuqi)", U'\U00010570', ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An empty char pointer string becomes an empty QString, which is what packageFor must
        // return when no package is known.
        EXPECT_EQ(GlyphCoverage::packageFor(c.character), QString(c.package));
    }
}
