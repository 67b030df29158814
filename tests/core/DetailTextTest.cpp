/*
 * Checks how DetailText treats control characters in a wedding detail. isRefused judges one
 * character, cleaned drops the refused ones, and check throws a Failure that names the row, the
 * detail, the code point and its position. escaped shows such characters visibly. Tabs, line
 * feeds, spaces and non-ASCII letters pass through each of them unchanged.
 */
#include "base/Failure.h"
#include "core/invitation/DetailText.h"
#include "core/invitation/WeddingDetails.h"

#include <gtest/gtest.h>

TEST(DetailText, ControlCharactersAreRefusedTabsAndLineBreaksStay)
{
    struct Case {
        char16_t character;
        bool refused;
    };
    // Those that crash the office, cut the value, become a field mark, vanish or turn into
    // hyphens; DEL and a C1 control; and the text that stays.
    const Case cases[] = {{0x03, true}, {0x07, true},  {0x08, true},  {0x00, true},   {0x13, true},
                          {0x01, true}, {0x1e, true},  {0x1f, true},  {0x0d, true},   {0x1b, true},
                          {0x7f, true}, {0x9b, true},  {0x09, false}, {0x0a, false},  {0x20, false},
                          {0xe9, false}, {0x2019, false}, {0x200d, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.character));
        // Each character sits between "Ann" and "e", so it is always the fourth character, and
        // cleaning a refused one leaves "Anne".
        const QString value = QString("Ann") + QChar(c.character) + "e";
        EXPECT_EQ(DetailText::isRefused(QChar(c.character)), c.refused);
        EXPECT_EQ(DetailText::cleaned(value), c.refused ? QString("Anne") : value);
        WeddingDetails details;
        details.set("Wedding Time", value);
        QString failure;
        try {
            DetailText::check(details, "row 2");
        } catch (const Failure& error) {
            failure = error.description();
        }
        // The code point as at least four uppercase hex digits: 0x1b gives "001B" and 0x2019 gives
        // "2019".
        const QString code = QString::number(int(c.character), 16).rightJustified(4, QChar('0')).toUpper();
        // A kept character leaves failure empty, so startsWith is false exactly when nothing was
        // refused.
        EXPECT_EQ(failure.startsWith("row 2: \"Wedding Time\" holds the control character U+" + code + " at character 4"),
                  c.refused)
            << failure.toStdString();
    }
    // escaped writes refused characters and the tab as a backslash, x and two lowercase hex
    // digits, but keeps the line feed as it is.
    EXPECT_EQ(DetailText::escaped(QString("a\x1b[31mb\tc\nd") + QChar(0x9b)), "a\\x1b[31mb\\x09c\nd\\x9b");
}
