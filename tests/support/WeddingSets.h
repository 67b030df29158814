#pragma once

#include "core/invitation/WeddingDetails.h"

#include <QList>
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

struct TooLong {
    Set set;
    QStringList keys;  // the details to shorten
};
QList<TooLong> tooLong();

}  // namespace WeddingSets
