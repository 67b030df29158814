/*
 * Builds the failure for details that do not fit: both constructors put the keys into the details
 * window's order, and the first also writes the message from them, naming each key with how many
 * of its characters fit.
 */
#include "core/invitation/DetailsTooLong.h"

#include "core/fit/FitPolicy.h"
#include "core/invitation/DetailTable.h"

namespace {

// A key unknown to the table is dropped.
QStringList inWindowOrder(const QStringList& keys)
{
    QStringList ordered;
    for (const QString& key : DetailTable::keys())
        if (keys.contains(key))
            ordered.append(key);
    return ordered;
}

QString describe(const QStringList& keys, const QMap<QString, int>& charactersThatFit)
{
    QStringList details;
    for (const QString& key : keys)
        details.append(FitPolicy::withCharactersThatFit(key, charactersThatFit.value(key)));
    return "The details are too long to fit on the invitation. Please shorten: " + details.join(", ") + ".";
}

}  // namespace

DetailsTooLong::DetailsTooLong(const QStringList& keys, const QMap<QString, int>& charactersThatFit)
    : Failure(describe(inWindowOrder(keys), charactersThatFit)),
      mKeys(inWindowOrder(keys)),
      mCharactersThatFit(charactersThatFit)
{
}

DetailsTooLong::DetailsTooLong(const QStringList& keys, const QString& description)
    : Failure(description), mKeys(inWindowOrder(keys)), mOwnDescription(true)
{
}
