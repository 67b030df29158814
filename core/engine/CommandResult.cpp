/*
 * Reads the office's search report into rectangles: matches takes each entry of the JSON's
 * searchResultSelection array and hands its "rectangles" string to rectangles, which splits it at
 * ';' and then at ','.
 */
#include "core/engine/CommandResult.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

QList<QList<QRect>> CommandResult::matches() const
{
    QList<QList<QRect>> found;
    // Invalid JSON or a missing key gives an empty array, so no matches.
    const QJsonArray selection =
        QJsonDocument::fromJson(searchResult).object().value("searchResultSelection").toArray();
    for (const QJsonValue& match : selection)
        found.append(rectangles(match.toObject().value("rectangles").toString()));
    return found;
}

QList<QRect> CommandResult::rectangles(const QString& list)
{
    QList<QRect> all;
    for (const QString& one : list.split(';', Qt::SkipEmptyParts)) {
        const QStringList numbers = one.split(',');
        // A piece with fewer than four numbers is skipped, so "1, 2, 3, 4; 5" gives one rectangle;
        // text that is not a number reads as 0.
        if (numbers.size() < 4)
            continue;
        all.append(QRect(numbers[0].trimmed().toInt(), numbers[1].trimmed().toInt(),
                         numbers[2].trimmed().toInt(), numbers[3].trimmed().toInt()));
    }
    return all;
}
