/*
 * Keeps the template's placeholder phrases and their settings keys as two lists in the same row
 * order, and fills a document by replacing each phrase with the value of its row.
 */
#include "generate/PlaceholderTable.h"

#include "engine/OfficeDocument.h"

namespace PlaceholderTable {

QStringList phrases()
{
    return {"Bride's Parents",
            "Bride's Name",
            "Groom's Name",
            "Groom's Parents",
            "Saturday the Twenty-First of June",
            "Two thousand and [Year]",
            "Eleven O'clock in the morning",
            "Location City, State"};
}

QStringList settingsKeys()
{
    return {"Bride's Parent", "Bride's Name",  "Groom's Name",  "Groom's Parent",
            "Wedding Date",   "Wedding Year",  "Wedding Time",  "Wedding Location"};
}

Find find(const QString& phrase, const QString& value)
{
    // Only the text and replacement are set, and every other search option keeps its default.
    Find search;
    search.text = phrase;
    search.replacement = value;
    return search;
}

void fill(OfficeDocument& document, const QStringList& values)
{
    const QStringList table = phrases();
    for (int row = 0; row < Count; ++row)
        document.replaceAll(find(table[row], values.value(row)));
}

}  // namespace PlaceholderTable
