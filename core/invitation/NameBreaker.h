#pragma once

#include "core/invitation/NameLines.h"

#include <QList>

class FitCommands;
class WeddingDetails;
struct CardLayout;
struct FitGeometry;

// Through the office: measures the names word by word as the left card shows them, and sets a
// name on two lines at the break that NameLines works out.
class NameBreaker {
public:
    NameBreaker(FitCommands& commands, const FitGeometry& cards);

    // The names as the left card of `layout` shows them at `size` (half points), in twips at
    // the designed size; `estimated` tells whether some word's width had to be estimated from
    // its letters.
    QList<NameLines> measure(const WeddingDetails& details, const CardLayout& layout, int size, bool* estimated);
    // Sets `name` on two lines at its most even break, on both cards.
    void breakName(const NameLines& name);

private:
    FitCommands& mCommands;
    const FitGeometry& mCards;
};
