#pragma once

#include "base/Failure.h"

#include <QStringList>

// The details of a wedding do not fit on the invitation, even in the smallest type allowed, or
// hold what no card can print (see Invitation::refuseAbsurdLengths).
// It names the details to shorten by their keys ("Bride's Name", ...), in the order of the
// details window.
class DetailsTooLong : public Failure {
public:
    explicit DetailsTooLong(const QStringList& keys);
    // Details the card cannot print for another reason, which `description` gives.
    DetailsTooLong(const QStringList& keys, const QString& description);

    const QStringList& keys() const { return mKeys; }

private:
    QStringList mKeys;
};
