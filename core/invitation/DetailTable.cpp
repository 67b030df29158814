#include "core/invitation/DetailTable.h"

#include <algorithm>

namespace DetailTable {

const QList<Detail>& inWindowOrder()
{
    static const QList<Detail> details = {
        {"Bride's Name", "Bride's Name:", "Bride's Name", "bride-name", "the bride's name",
         "Savannah Lynne", 1},
        {"Groom's Name", "Groom's Name:", "Groom's Name", "groom-name", "the groom's name",
         "Jeremy Ryan Anderson", 2},
        {"Bride's Parent", "Bride's Parent:", "Bride's Parents", "bride-parents", "the bride's parents",
         "Mr. and Mrs. Alan Lynne", 0},
        {"Groom's Parent", "Groom's Parent:", "Groom's Parents", "groom-parents", "the groom's parents",
         "Mr. and Mrs. Stephan Anderson", 3},
        {"Wedding Date", "Wedding Date:", "Saturday the Twenty-First of June", "date", "the wedding date",
         "Saturday, The Twenty-Seventh Of September", 4},
        {"Wedding Year", "Wedding Year:", "Two thousand and [Year]", "year", "the wedding year",
         "Two Thousand and Fifteen", 5},
        {"Wedding Time", "Wedding Time:", "Eleven O'clock in the morning", "time", "the wedding time",
         "Eleven O'Clock", 6},
        {"Wedding Location", "Location:", "Location City, State", "location", "the wedding location",
         "Castle By The Sea Estates", 7},
    };
    return details;
}

const QList<Detail>& inReplacementOrder()
{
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
    return {QString::fromUtf8(inWindowOrder()[0].key), QString::fromUtf8(inWindowOrder()[1].key)};
}

}  // namespace DetailTable
