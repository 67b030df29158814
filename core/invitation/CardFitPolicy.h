#pragma once

#include "core/invitation/NameLines.h"

#include <QList>

struct CardLayout;
struct FitGeometry;

// What the card fit does next, decided from what was measured alone: the names' size and
// whether they take two lines, how many steps smaller the rest of the card goes, and when
// nothing smaller helps and the details are refused. Sizes are in half points, the floor and
// the steps FitPolicy's. CardFit runs these decisions on the office.
class CardFitPolicy {
public:
    explicit CardFitPolicy(const FitGeometry& cards);

    // The largest sizes at which every name takes one line, and at which each takes at most two.
    struct NameSizes {
        int oneLine = 0;
        int atMostTwoLines = 0;
    };
    NameSizes nameSizes(const QList<NameLines>& names) const;
    // True when some name does not fit two lines even in the smallest type.
    bool namesTooLong(const NameSizes& sizes) const;
    // The size that shows where the card's text ends when it does not show that yet: the
    // names on one line, or, too long for that, in the smallest type.
    int sizeShowingEverything(const NameSizes& sizes) const;

    // The names' size, and whether those too long for one line at it take two lines.
    struct NameChoice {
        int size = 0;
        bool twoLines = false;
    };
    // `layout`: the card with the names at `nameSize`; `seen`: whether the first layout showed
    // everything, so that its room() was what it said.
    NameChoice chooseNames(const CardLayout& layout, const QList<NameLines>& names, const NameSizes& sizes,
                           int nameSize, bool seen) const;
    // The names that take two lines when the names are set at `size` on two lines.
    QList<NameLines> namesToBreak(const QList<NameLines>& names, int size) const;

    // One step towards a card that fits, from a layout that does not.
    struct Step {
        enum class Action {
            ShrinkNames,  // the names to nameSize
            ShrinkBody,   // the rest of the card to bodyStep
            RefuseNames,
            RefuseBody,
        };
        Action action;
        int nameSize;
        int bodyStep;
    };
    Step next(const CardLayout& layout, int nameSize, int bodyStep, bool namesOnTwoLines) const;
    // More steps than that cannot help.
    int mostSteps() const;

    // The step one smaller than the rest of the card at `bodyScale`; 0 when it is at its
    // smallest already.
    static int stepAfter(double bodyScale);

private:
    const FitGeometry& mCards;
};
