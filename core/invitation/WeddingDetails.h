#pragma once

#include <QString>
#include <QStringList>

// The eight details of one wedding, named by the keys of the details store ("Bride's Name",
// "Wedding Date", ...). A detail that was never set is empty, and an empty detail removes
// its phrase from the invitation.
class WeddingDetails {
public:
    WeddingDetails();

    // The example wedding of "Load Sample/Example Data".
    static WeddingDetails sample();

    // The key as the store spells it, or an empty string when `name` names no detail.
    // Letter case, surrounding blanks and the typographic apostrophe are forgiven.
    static QString keyNamed(const QString& name);

    // Throws a Failure for a key that names no detail.
    void set(const QString& key, const QString& value);
    QString value(const QString& key) const;

    // The values in the order of the details window's fields.
    const QStringList& inWindowOrder() const { return mValues; }
    // The values in the order of the placeholder table, the order in which they replace.
    QStringList inReplacementOrder() const;

    bool operator==(const WeddingDetails& other) const = default;

private:
    QStringList mValues;  // in the order of the details window's fields
};
