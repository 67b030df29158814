#pragma once

#include <QString>
#include <QStringList>

// One guest of the couple's list: how the envelope names them, where it goes, and how many
// are invited.
struct Guest {
    int line = 0;          // the line of the guest list on which the guest's row starts
    QString name;          // "Mr. and Mrs. Daniel Okafor"
    QStringList address;   // its lines, in the order they are written on the envelope
    int party = 0;         // how many are invited; 0 when the list does not say

    bool operator==(const Guest& other) const = default;
};
