/*
 * Keeps the eight invitation details in one static table in the order the window shows them, and
 * derives from it a copy sorted for replacement, the list of keys and the two name keys.
 */
#include "core/invitation/DetailTable.h"

#include <QtGlobal>
#include <algorithm>

namespace DetailTable {

const QList<Detail>& inWindowOrder()
{
    // QT_TRANSLATE_NOOP only marks those strings for extraction under the DetailTable context; the
    // table holds them untranslated.
    static const QList<Detail> details = {
        {"Bride's Name", QT_TRANSLATE_NOOP("DetailTable", "Bride's Name:"), "Bride's Name", "bride-name", QT_TRANSLATE_NOOP("DetailTable", "the bride's name"),
         "Savannah Lynne", 1},
        {"Groom's Name", QT_TRANSLATE_NOOP("DetailTable", "Groom's Name:"), "Groom's Name", "groom-name", QT_TRANSLATE_NOOP("DetailTable", "the groom's name"),
         "Jeremy Ryan Anderson", 2},
        {"Bride's Parent", QT_TRANSLATE_NOOP("DetailTable", "Bride's Parent:"), "Bride's Parents", "bride-parents", QT_TRANSLATE_NOOP("DetailTable", "the bride's parents"),
         "Mr. and Mrs. Alan Lynne", 0},
        {"Groom's Parent", QT_TRANSLATE_NOOP("DetailTable", "Groom's Parent:"), "Groom's Parents", "groom-parents", QT_TRANSLATE_NOOP("DetailTable", "the groom's parents"),
         "Mr. and Mrs. Stephan Anderson", 3},
        {"Wedding Date", QT_TRANSLATE_NOOP("DetailTable", "Wedding Date:"), "Saturday the Twenty-First of June", "date", QT_TRANSLATE_NOOP("DetailTable", "the wedding date"),
         "Saturday, The Twenty-Seventh Of September", 4},
        {"Wedding Year", QT_TRANSLATE_NOOP("DetailTable", "Wedding Year:"), "Two thousand and [Year]", "year", QT_TRANSLATE_NOOP("DetailTable", "the wedding year"),
         "Two Thousand and Fifteen", 5},
        {"Wedding Time", QT_TRANSLATE_NOOP("DetailTable", "Wedding Time:"), "Eleven O'clock in the morning", "time", QT_TRANSLATE_NOOP("DetailTable", "the wedding time"),
         "Eleven O'Clock", 6},
        {"Wedding Location", QT_TRANSLATE_NOOP("DetailTable", "Location:"), "Location City, State", "location", QT_TRANSLATE_NOOP("DetailTable", "the wedding location"),
         "Castle By The Sea Estates", 7},
    };
    // A function-local static: built on the first call, then the same list for every caller.
    return details;
}

const QList<Detail>& inReplacementOrder()
{
    // Sorted once, on a copy, so inWindowOrder keeps its order; std::sort is not stable, so rows
    // with equal replacement values come in no fixed order.
    static const QList<Detail> details = [] {
        QList<Detail> sorted = inWindowOrder();
        std::sort(sorted.begin(), sorted.end(),
                  [](const Detail& a, const Detail& b) { return a.replacement < b.replacement; });
        return sorted;
    }();
    return details;
}

QStringList keys()
{
    QStringList all;
    for (const Detail& detail : inWindowOrder())
        all.append(QString::fromUtf8(detail.key));
    return all;
}

QStringList nameKeys()
{
    // Takes rows 0 and 1, the Bride's Name and Groom's Name rows; reordering the table changes
    // which keys these are.
    return {QString::fromUtf8(inWindowOrder()[0].key), QString::fromUtf8(inWindowOrder()[1].key)};
}

}  // namespace DetailTable
