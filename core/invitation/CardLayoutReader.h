#pragma once

#include "core/invitation/CardLayout.h"

#include <QString>

class FitCommands;
struct FitGeometry;

// Reads the office's layout of both cards: where every line with text lies, the names' lines,
// and the bottom of the empty paragraph that ends each card.
class CardLayoutReader {
public:
    // The paragraph style of the names, by which the office finds them in the .doc.
    static const QString NameStyle;

    CardLayoutReader(FitCommands& commands, const FitGeometry& cards);

    CardLayout read();
    // The same, with the names known not to have changed since `namesAsIn`: one command fewer.
    CardLayout readWithNamesAsIn(const CardLayout& namesAsIn);
    // The laid-out lines of the left card's occurrence of `value`; 0 when it is not laid out.
    int linesOf(const QString& value);

private:
    CardLayout read(const CardLayout* namesAsIn);

    FitCommands& mCommands;
    const FitGeometry& mCards;
};
