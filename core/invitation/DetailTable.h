#pragma once

#include <QList>
#include <QString>

// One detail of a wedding: how it is stored, labelled, found in the template and given on
// the command line.
struct Detail {
    const char* key;     // settings key and CSV column: "Bride's Name"
    const char* label;   // label in the details window: "Bride's Name:"
    const char* phrase;  // the template's sample phrase that it replaces
    const char* option;  // zozaveved-make option, without its dashes: "bride-name"
    const char* about;   // what --help says of it
    const char* sample;  // its value in the example wedding
    int replacement;     // its place in the order in which the phrases are replaced, from 0
};

// The eight details. Every list of them (the window's fields, the placeholder table, the
// CSV columns, the command line, the example wedding) comes from here.
namespace DetailTable {

constexpr int Count = 8;

// In the order of the details window's fields: bride's name, groom's name, bride's parent,
// groom's parent (the Names frame, top to bottom), date, year, time, location (Schedule).
const QList<Detail>& inWindowOrder();

// In the order in which their phrases are replaced: bride's parent, bride's name, groom's
// name, groom's parent, date, year, time, location.
const QList<Detail>& inReplacementOrder();

// Keys in the window's order.
QStringList keys();

// Keys of the two names, which the cards set in large type on a line of their own.
QStringList nameKeys();

}  // namespace DetailTable
