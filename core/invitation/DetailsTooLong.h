#pragma once

#include "base/Failure.h"

#include <QStringList>

// The details of a wedding do not fit on the invitation, even in the smallest type allowed.
// It names the details to shorten by their keys ("Bride's Name", ...), in the order of the
// details window.
class DetailsTooLong : public Failure {
public:
    explicit DetailsTooLong(const QStringList& keys);

    const QStringList& keys() const { return mKeys; }

private:
    QStringList mKeys;
};
