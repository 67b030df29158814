#pragma once

#include "core/stationery/Guest.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The couple's guest list as a spreadsheet exports it: CSV, comma- or semicolon-separated,
// UTF-8 with or without a byte order mark, a header row naming the columns in any order and
// letter case. "Guest" names the guest; the address is one "Address" column whose value may
// hold line breaks, or "Address 1", "Address 2", "City", "Region", "Postal Code" and
// "Country"; "Party" (how many are invited) is optional. Blank rows are skipped.
class GuestList {
public:
    // Throws a Failure naming the file, and the line where the text is wrong.
    static GuestList read(const QString& path);
    static GuestList parse(const QByteArray& bytes, const QString& name);

    const QList<Guest>& guests() const { return mGuests; }
    // Columns that mean nothing here, named in one sentence each, for the user to read;
    // they are ignored.
    const QStringList& warnings() const { return mWarnings; }

private:
    QList<Guest> mGuests;
    QStringList mWarnings;
};
