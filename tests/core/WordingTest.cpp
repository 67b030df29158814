#include "base/Failure.h"
#include "core/invitation/Wording.h"

#include <gtest/gtest.h>

TEST(Wording, KnowsSevenLanguagesEachByItsOwnName)
{
    EXPECT_EQ(Wording::codes(), QStringList({"en", "es", "fr", "de", "it", "pt", "ru"}));
    QStringList names;
    for (const QString& code : Wording::codes())
        names << Wording::named(code).nativeName();
    EXPECT_EQ(names.join(" / "), "English / Español / Français / Deutsch / Italiano / Português / Русский");
    EXPECT_TRUE(Wording::named("en").phrases().isEmpty());
    for (const QString& code : Wording::codes().mid(1)) {
        SCOPED_TRACE(code.toStdString());
        const Wording wording = Wording::named(code);
        ASSERT_EQ(wording.phrases().size(), 10);
        ASSERT_EQ(wording.searches().size(), 10);
        for (const Wording::Phrase& phrase : wording.phrases())
            EXPECT_FALSE(phrase.translated.isEmpty()) << phrase.english.toStdString();
    }
}

TEST(Wording, AnUnknownCodeIsRefusedWithTheKnownOnes)
{
    const QString known = "Known wordings: en (English), es (Español), fr (Français), de (Deutsch), "
                          "it (Italiano), pt (Português), ru (Русский).";
    for (const QString code : {"xx", "", "EN", "de_DE", "english"}) {
        SCOPED_TRACE(code.toStdString());
        try {
            Wording::named(code);
            ADD_FAILURE() << "taken";
        } catch (const Failure& failure) {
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
        EXPECT_TRUE(search.text.startsWith('^')) << search.text.toStdString();
    }
    // "To" alone on its paragraph, never the "to" of "Reception to Follow".
    EXPECT_TRUE(std::any_of(searches.begin(), searches.end(), [](const Find& s) { return s.text == "^To$"; }));
    EXPECT_TRUE(std::any_of(searches.begin(), searches.end(),
                            [](const Find& s) { return s.text == "^At\\ (?=Location)" && s.replacement == "in "; }));
}
