#pragma once

#include "base/Failure.h"

#include <QMap>
#include <QStringList>

// The details of a wedding do not fit on the invitation, even in the smallest type allowed, or
// hold what no card can print (see Invitation::refuseAbsurdLengths).
// It names the details to shorten by their keys ("Bride's Name", ...), in the order of the
// details window, each with about how many of its characters would fit where that is known:
// "Please shorten: Bride's Name (about 60 characters fit), Wedding Location."
class DetailsTooLong : public Failure {
public:
    explicit DetailsTooLong(const QStringList& keys, const QMap<QString, int>& charactersThatFit = {});
    // Details the card cannot print for another reason, which `description` gives.
    DetailsTooLong(const QStringList& keys, const QString& description);
    // True when the description says more than which details are too long.
    bool hasOwnDescription() const { return mOwnDescription; }

    const QStringList& keys() const { return mKeys; }
    // About how many characters of the detail `key` would fit; 0 when that is not known.
    int charactersThatFit(const QString& key) const { return mCharactersThatFit.value(key); }

private:
    QStringList mKeys;
    QMap<QString, int> mCharactersThatFit;
    bool mOwnDescription = false;
};
