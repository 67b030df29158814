/*
 * Tests the language table behind Wording and ReplyWording. It covers the seven codes in order
 * with their native names and ten translated phrases and searches for each non-English code. It
 * also covers reply-card sentences for every code, the refusal naming the known codes, English as
 * fallback, and the German searches as case-sensitive regular expressions anchored at a
 * paragraph's start.
 */
#include "base/Failure.h"
#include "core/invitation/Wording.h"
#include "core/stationery/ReplyWording.h"

#include <gtest/gtest.h>

TEST(Wording, KnowsSevenLanguagesEachByItsOwnName)
{
    // The order matters: the native names below and the refusal message list the languages in this
    // same order.
    EXPECT_EQ(Wording::codes(), QStringList({"en", "es", "fr", "de", "it", "pt", "ru"}));
    QStringList names;
    for (const QString& code : Wording::codes())
        names << Wording::named(code).nativeName();
    EXPECT_EQ(names.join(" / "), "English / Español / Français / Deutsch / Italiano / Português / Русский");
    EXPECT_TRUE(Wording::named("en").phrases().isEmpty());
    // mid(1) skips "en", the first code, whose phrase list is empty.
    for (const QString& code : Wording::codes().mid(1)) {
        SCOPED_TRACE(code.toStdString());
        const Wording wording = Wording::named(code);
        ASSERT_EQ(wording.phrases().size(), 10);
        ASSERT_EQ(wording.searches().size(), 10);
        for (const Wording::Phrase& phrase : wording.phrases())
            EXPECT_FALSE(phrase.translated.isEmpty()) << phrase.english.toStdString();
    }
}

// The reply card's words come from the same row of the table as the card's: a language added
// without them would print blank or unfilled lines on its reply cards.
TEST(Wording, EveryLanguageHasItsReplyCardWithTheDateThePartyAndTheBlanks)
{
    for (const QString& code : Wording::codes()) {
        SCOPED_TRACE(code.toStdString());
        const ReplyWording words = ReplyWording::named(code);
        // Even with no date, the request must be a real sentence of more than 8 characters with no
        // '%' left unfilled.
        const QString request = words.request(QString());
        EXPECT_GT(request.size(), 8);
        EXPECT_FALSE(request.contains('%'));
        // The date comes with blanks at both ends and a doubled blank inside. The result must be
        // the dateless request plus exactly " le 1er août", so "  le 1er  août " is trimmed and
        // its inner run of blanks becomes one.
        const QString by = words.request("  le 1er  août ");
        EXPECT_TRUE(by.startsWith(request) && by.endsWith(" le 1er août")) << by.toStdString();
        // Both answers start with the four-underscore blank followed by a space.
        for (const QString& answer : {words.accepts(), words.declines()})
            EXPECT_TRUE(answer.startsWith("____ ") && answer.size() > 8) << answer.toStdString();
        // A party of 3 must appear as the digit beside a blank, with its '%' placeholder
        // substituted.
        const QString attending = words.attending(3);
        EXPECT_TRUE(attending.contains("____") && attending.contains('3') && !attending.contains('%'))
            << attending.toStdString();
    }
    const struct {
        const char* code;
        const char* accepts;
        const char* attending;
    } cases[] = {
        {"en", "____ accepts with pleasure", "Number attending ____ of 3"},
        {"ru", "____ с радостью придёт", "Количество гостей ____ из 3"},
        {"xx", "____ accepts with pleasure", "Number attending ____ of 3"},  // unknown: English
    };
    // "xx" shows that ReplyWording::named falls back to English, whereas Wording::named refuses
    // the same code.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(ReplyWording::named(c.code).accepts(), QString::fromUtf8(c.accepts));
        EXPECT_EQ(ReplyWording::named(c.code).attending(3), QString::fromUtf8(c.attending));
    }
}

TEST(Wording, AnUnknownCodeIsRefusedWithTheKnownOnes)
{
    const QString known = "Known wordings: en (English), es (Español), fr (Français), de (Deutsch), "
                          "it (Italiano), pt (Português), ru (Русский).";
    // "EN" and "de_DE" show the match is exact: no case folding and no region suffix.
    // namedOrEnglish gives "en" for every one, and the "ru" check below shows it does not always
    // return English.
    for (const QString code : {"xx", "", "EN", "de_DE", "english"}) {
        SCOPED_TRACE(code.toStdString());
        try {
            Wording::named(code);
            ADD_FAILURE() << "taken";
        } catch (const Failure& failure) {
            // The code is quoted as given, so the empty code yields Unknown wording "" before the
            // list.
            EXPECT_EQ(failure.description(), "Unknown wording \"" + code + "\". " + known);
        }
        EXPECT_EQ(Wording::namedOrEnglish(code).code(), "en");
    }
    EXPECT_EQ(Wording::namedOrEnglish("ru").code(), "ru");
}

TEST(Wording, ReplacementsAreLiteralAndAnchoredToTheirParagraphs)
{
    const QList<Find> searches = Wording::named("de").searches();
    for (const Find& search : searches) {
        EXPECT_EQ(search.match, Find::Match::RegularExpression);
        EXPECT_TRUE(search.matchCase);
        // A leading '^' lets a search match only at the start of a paragraph.
        EXPECT_TRUE(search.text.startsWith('^')) << search.text.toStdString();
    }
    // "To" alone on its paragraph, never the "to" of "Reception to Follow".
    EXPECT_TRUE(std::any_of(searches.begin(), searches.end(), [](const Find& s) { return s.text == "^To$"; }));
    // The lookahead (?=Location) replaces only the "At " before "Location" with "in ", leaving
    // "Location" itself for its own search.
    EXPECT_TRUE(std::any_of(searches.begin(), searches.end(),
                            [](const Find& s) { return s.text == "^At\\ (?=Location)" && s.replacement == "in "; }));
}
