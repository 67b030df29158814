#pragma once

#include "core/invitation/WeddingDetails.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// Real weddings whose details are longer than the sample's: long names, long parents, a long
// location, Greek and Cyrillic, hyphens and particles; and some that no card can hold.
namespace WeddingSets {

struct Set {
    QString name;
    QStringList values;  // in the order of the details window's fields
    WeddingDetails details() const;
};

// The sample, then sets that fit, most of them only once the type is made smaller.
QList<Set> fitting();
// A set whose names need smaller type, and one whose other details do.
Set shrinkingNames();
Set shrinkingBody();

// Couples with long names (Spanish and Portuguese double surnames with particles, French
// compound given names, German and Dutch nobility, Greek, Cyrillic, hyphenated) and the
// sample's other details: every one makes a card, the names on up to two lines.
QList<Set> longNames();
// A bride whose name is one word wider than a line in the smallest type.
Set oneLongWord();

struct TooLong {
    Set set;
    QStringList keys;  // the details to shorten
    QMap<QString, int> charactersThatFit;  // about how many characters of each would fit
    // The refusal as the program words it.
    QString message() const;
};
QList<TooLong> tooLong();

}  // namespace WeddingSets
