/*
 * Keeps one string per detail in a list indexed by the key's position in DetailTable::keys();
 * set() and value() both find that position through indexOf(), which throws for an unknown key.
 * keyNamed() compares names loosely through comparable(), and inReplacementOrder() reorders the
 * values by key.
 */
#include "core/invitation/WeddingDetails.h"

#include "base/Failure.h"
#include "core/invitation/DetailTable.h"

namespace {

int indexOf(const QString& key)
{
    const int index = int(DetailTable::keys().indexOf(key));
    if (index < 0)
        throw Failure(QString("No invitation detail is called \"%1\".").arg(key));
    return index;
}

QString comparable(const QString& name)
{
    // Trimmed, case-folded and with the typographic apostrophe made plain, "bride’s name "
    // compares equal to "Bride's Name".
    QString text = name.trimmed().toCaseFolded();
    text.replace(QChar(0x2019), QChar('\''));
    return text;
}

}  // namespace

// One empty string for each detail, so every index that indexOf() returns is already present.
WeddingDetails::WeddingDetails() : mValues(DetailTable::Count, QString()) {}

WeddingDetails WeddingDetails::sample()
{
    WeddingDetails details;
    for (const Detail& detail : DetailTable::inWindowOrder())
        details.set(detail.key, QString::fromUtf8(detail.sample));
    return details;
}

QString WeddingDetails::keyNamed(const QString& name)
{
    for (const QString& key : DetailTable::keys())
        if (comparable(key) == comparable(name))
            return key;
    return {};
}

void WeddingDetails::set(const QString& key, const QString& value)
{
    mValues[indexOf(key)] = value;
}

QString WeddingDetails::value(const QString& key) const
{
    return mValues.at(indexOf(key));
}

QStringList WeddingDetails::inReplacementOrder() const
{
    QStringList values;
    for (const Detail& detail : DetailTable::inReplacementOrder())
        values.append(value(detail.key));
    return values;
}
