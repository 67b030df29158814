// The guest list as spreadsheets export it, and every fault of one named with its line.
#include "base/Failure.h"
#include "core/stationery/GuestList.h"
#include "core/stationery/ReplyDetails.h"

#include <gtest/gtest.h>

namespace {

// One CSV that must parse, together with the guests and warnings it must yield.
struct Good {
    const char* about;
    QByteArray csv;
    // Each Guest is written as its source line, name, address lines and party, with a party of 0
    // where the list has no Party column.
    QList<Guest> guests;
    QStringList warnings;
};

// The cases show the rules: headers match in any case and with "address 1" or "address_2"
// spellings. Postal code, city and region join into "0155 Oslo" or "Springfield, IL 62704", and an
// empty region adds no comma. Blank address lines are dropped, and runs of spaces and tabs in a
// name collapse to single spaces. A semicolon list stays one even when a quoted field holds
// commas.
QList<Good> goodLists()
{
    return {
        {"comma-separated, one address column with line breaks, CRLF",
         "Guest,Address,Party\r\n"
         "Mr. and Mrs. Daniel Okafor,\"221 Elm Street, Apt 4B\nSpringfield, IL 62704\",2\r\n",
         {{2, "Mr. and Mrs. Daniel Okafor", {"221 Elm Street, Apt 4B", "Springfield, IL 62704"}, 2}},
         {}},
        {"a spreadsheet's semicolon export with a byte order mark, columns in another order and case",
         "\xEF\xBB\xBF" "country;POSTAL CODE;city;address 1;guest;Region;address_2\n"
         "Norway;0155;Oslo;Storgata 12;Ingrid Sæther-Lindqvist;;\n"
         "USA;62704;Springfield;221 Elm Street;Ms. Ada Lovelace;IL;Apt 4B\n",
         {{2, "Ingrid Sæther-Lindqvist", {"Storgata 12", "0155 Oslo", "Norway"}, 0},
          {3, "Ms. Ada Lovelace", {"221 Elm Street", "Apt 4B", "Springfield, IL 62704", "USA"}, 0}},
         {}},
        {"blank rows and rows of empty fields skipped; unknown columns ignored with a warning",
         "Guest,Email,Address\n\n,,\n"
         "  Κυρία  Ελένη\tΠαπαδοπούλου ,e@x,\"Οδός Ερμού 25\n\n105 63 Αθήνα \"\n,,\n",
         {{4, "Κυρία Ελένη Παπαδοπούλου", {"Οδός Ερμού 25", "105 63 Αθήνα"}, 0}},
         {"guests.csv, line 1: the column \"Email\" means nothing on an envelope and is ignored."}},
        {"a comma inside quotes does not make a semicolon list a comma one",
         "Guest;Address\n\"Smith, John\";\"1 Main St, Town\"\n",
         {{2, "Smith, John", {"1 Main St, Town"}, 0}},
         {}},
    };
}

TEST(GuestList, ReadsWhatSpreadsheetsExport)
{
    for (const Good& good : goodLists()) {
        SCOPED_TRACE(good.about);
        // The file name only prefixes warnings and faults.
        const GuestList list = GuestList::parse(good.csv, "guests.csv");
        EXPECT_EQ(list.guests(), good.guests);
        // Warnings must match exactly, so any extra one fails the case.
        EXPECT_EQ(list.warnings(), good.warnings);
    }
}

TEST(GuestList, RefusesEveryFaultNamingItsLine)
{
    // Each pair holds the CSV and how its fault's description must begin. The match is on the
    // prefix only, so a message may carry more after it. An unclosed quote is reported at the line
    // where it opens, a party must be a whole number from 1 to 99, and an empty file names no
    // line.
    const QList<std::pair<QByteArray, QString>> bad = {
        {"Name,Address\nAnn,1 Main St\n", "guests.csv, line 1: missing column \"Guest\"."},
        {"Guest,Phone\nAnn,555\n", "guests.csv, line 1: missing column \"Address\""},
        {"Guest,Address\nAnn,1 Main St\n  ,2 Main St\n", "guests.csv, line 3: the guest's name is empty."},
        {"Guest,Address\nAnn,1 Main St\nBob,\" \n \"\n", "guests.csv, line 3: the guest \"Bob\" has no address."},
        {"Guest,Address\nAnn,\"1 Main St\nBob,2 Main St\n", "guests.csv, line 2: a quoted field is never closed."},
        {"Guest,Address\nAnn,1 Main St\nB\xFFob,2 Main St\n", "guests.csv, line 3: the text is not UTF-8."},
        {"Guest,Address\nAnn\x07,1 Main St\n", "guests.csv, line 2: the guest holds the control character U+0007"},
        {"Guest,Address\nAnn,1 Main\x1bSt\n", "guests.csv, line 2: the address of \"Ann\" holds the control character U+001b"},
        {"Guest,Address,Party\nAnn,1 Main St,two\n", "guests.csv, line 2: the party of \"Ann\" is \"two\", not a number from 1 to 99."},
        {"Guest,Address\nAnn,1 Main St,extra\n", "guests.csv, line 2: 3 fields where the header has 2."},
        {"Guest,Address,guest\n", "guests.csv, line 1: the column \"guest\" appears twice."},
        {"", "guests.csv is empty"},
    };
    for (const auto& [csv, message] : bad) {
        SCOPED_TRACE(csv.toStdString());
        try {
            GuestList::parse(csv, "guests.csv");
            // ADD_FAILURE, unlike FAIL, lets the loop go on to the remaining bad lists.
            ADD_FAILURE() << "accepted";
        } catch (const Failure& failure) {
            EXPECT_TRUE(failure.description().startsWith(message)) << failure.description().toStdString();
        }
    }
}

TEST(ReplyDetails, ReturnAddressLinesFromEveryWayOfWritingThem)
{
    // linesOf splits on LF, CRLF and the two characters backslash and n, trims each line, and
    // leaves no empty line where a written and a real break follow each other.
    EXPECT_EQ(ReplyDetails::linesOf("Emily & James\n14 Orchard Lane\r\nPortland, OR\\n\n  USA  "),
              QStringList({"Emily & James", "14 Orchard Lane", "Portland, OR", "USA"}));
}

}  // namespace
