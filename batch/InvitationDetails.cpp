/*
 * Holds one value per placeholder, at the position of its key in PlaceholderTable::settingsKeys().
 * set() and value() turn a key into that position and throw a Failure for an unknown key.
 * keyNamed() matches a name typed by a user to a key, ignoring surrounding spaces, case and the
 * typographic apostrophe.
 */
#include "batch/InvitationDetails.h"

#include "details/SampleData.h"
#include "generate/PlaceholderTable.h"
#include "shell/Failure.h"

namespace {

int indexOf(const QString& key)
{
    const int index = int(PlaceholderTable::settingsKeys().indexOf(key));
    if (index < 0)
        throw Failure(QString("No invitation detail is called \"%1\".").arg(key));
    return index;
}

QString comparable(const QString& name)
{
    QString text = name.trimmed().toCaseFolded();
    // A right single quotation mark becomes a straight apostrophe, so "Bride’s Name" matches
    // "Bride's Name".
    text.replace(QChar(0x2019), QChar('\''));
    return text;
}

}  // namespace

InvitationDetails::InvitationDetails()
{
    // Filled with empty values so that every index is valid before any set().
    for (int i = 0; i < PlaceholderTable::Count; ++i)
        mValues.append(QString());
}

InvitationDetails InvitationDetails::sample()
{
    InvitationDetails details;
    const QStringList keys = fieldKeys();
    const QStringList texts = SampleData::texts();
    // value() gives an empty text when the sample list is shorter than the keys.
    for (int i = 0; i < keys.size(); ++i)
        details.set(keys[i], texts.value(i));
    return details;
}

QStringList InvitationDetails::fieldKeys()
{
    return {"Bride's Name", "Groom's Name", "Bride's Parent", "Groom's Parent",
            "Wedding Date", "Wedding Year", "Wedding Time",   "Wedding Location"};
}

QString InvitationDetails::keyNamed(const QString& name)
{
    for (const QString& key : PlaceholderTable::settingsKeys())
        if (comparable(key) == comparable(name))
            return key;
    return {};
}

void InvitationDetails::set(const QString& key, const QString& value)
{
    mValues[indexOf(key)] = value;
}

QString InvitationDetails::value(const QString& key) const
{
    return mValues.at(indexOf(key));
}

QStringList InvitationDetails::inReplacementOrder() const
{
    return mValues;
}
