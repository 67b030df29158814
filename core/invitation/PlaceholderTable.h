#pragma once

#include "core/engine/Find.h"

#include <QStringList>

class OfficeDocument;

// The eight sample phrases of the template, in the order in which they are replaced, and
// how each one is searched for.
namespace PlaceholderTable {

// "Bride's Parents", "Bride's Name", "Groom's Name", "Groom's Parents", the date, the year,
// the time and the location, written with the straight apostrophe.
QStringList phrases();

// The search of one phrase: letter case ignored, inside longer words too, no wildcards,
// no sounds-like or word forms, formatting ignored, replacing every occurrence.
Find find(const QString& phrase, const QString& value);

// Replaces the eight phrases in the text boxes of `document` with `values`, given in table
// order, one after the other.
void fill(OfficeDocument& document, const QStringList& values);

}  // namespace PlaceholderTable
