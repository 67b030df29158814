#pragma once

#include <QString>

// Text read from a page, compared without its blanks (spaces, tabs, line breaks), so that a
// value the page breaks over two lines, or at a hyphen, still reads as one. Each test says
// what else its pages may change: the letter case (some designs set their words in
// capitals) or the apostrophe (the office may set the typographic one).
//   constexpr Squeeze squeezed{.ignoreCase = true};
struct Squeeze {
    bool ignoreCase = false;
    bool plainApostrophes = false;  // ’ read as '

    QString operator()(QString text) const;
};
