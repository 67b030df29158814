/*
 * Takes the phrases from the detail table in replacement order and replaces each one in turn with
 * the value at the same index.
 */
#include "core/invitation/PlaceholderTable.h"

#include "core/engine/OfficeDocument.h"
#include "core/invitation/DetailTable.h"

namespace PlaceholderTable {

QStringList phrases()
{
    QStringList all;
    for (const Detail& detail : DetailTable::inReplacementOrder())
        all.append(QString::fromUtf8(detail.phrase));
    return all;
}

Find find(const QString& phrase, const QString& value)
{
    Find search;
    search.text = phrase;
    search.replacement = value;
    return search;
}

void fill(OfficeDocument& document, const QStringList& values)
{
    const QStringList table = phrases();
    // A row past the end of `values` gets an empty QString, so that phrase is replaced with
    // nothing.
    for (qsizetype row = 0; row < table.size(); ++row)
        document.replaceAll(find(table[row], values.value(row)));
}

}  // namespace PlaceholderTable
