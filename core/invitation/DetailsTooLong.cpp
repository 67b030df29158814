#include "core/invitation/DetailsTooLong.h"

#include "core/invitation/DetailTable.h"

namespace {

QStringList inWindowOrder(const QStringList& keys)
{
    QStringList ordered;
    for (const QString& key : DetailTable::keys())
        if (keys.contains(key))
            ordered.append(key);
    return ordered;
}

QString describe(const QStringList& keys)
{
    return "The details are too long to fit on the invitation. Please shorten: " + keys.join(", ") + ".";
}

}  // namespace

DetailsTooLong::DetailsTooLong(const QStringList& keys)
    : Failure(describe(inWindowOrder(keys))), mKeys(inWindowOrder(keys))
{
}

DetailsTooLong::DetailsTooLong(const QStringList& keys, const QString& description)
    : Failure(description), mKeys(inWindowOrder(keys))
{
}
