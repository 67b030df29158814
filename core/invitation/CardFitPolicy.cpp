#include "core/invitation/CardFitPolicy.h"

#include "core/fit/FitPolicy.h"
#include "core/invitation/CardGeometry.h"
#include "core/invitation/CardLayout.h"
#include "core/invitation/FitGeometry.h"

#include <algorithm>
#include <cmath>

namespace {

// When the names take two lines. A name stays on one line while one line sets the names at
// five sevenths of their designed size or more (20pt of Classic's 28pt): at that size a script
// name still stands well above the 12pt text around it.
// Below that, two lines are taken when they set the names at least a fifth larger than one
// line could and the card still holds everything else at its designed size; then the names
// read as the largest text of the card again. Otherwise one line, as small as it must be.
constexpr int OneLineKeptFromSevenths = 5;
constexpr double TwoLinesAtLeastLarger = 1.2;

}  // namespace

CardFitPolicy::CardFitPolicy(const FitGeometry& cards) : mCards(cards)
{
}

CardFitPolicy::NameSizes CardFitPolicy::nameSizes(const QList<NameLines>& names) const
{
    NameSizes sizes{mCards.designedNameHalfPoints, mCards.designedNameHalfPoints};
    for (const NameLines& name : names) {
        sizes.oneLine = std::min(sizes.oneLine, mCards.largestNameSize(name.oneLine()));
        sizes.atMostTwoLines = std::min(sizes.atMostTwoLines, std::max(mCards.largestNameSize(name.oneLine()),
                                                                       mCards.largestNameSize(name.twoLines())));
    }
    return sizes;
}

bool CardFitPolicy::namesTooLong(const NameSizes& sizes) const
{
    return sizes.atMostTwoLines < mCards.smallestNameHalfPoints;
}

int CardFitPolicy::sizeShowingEverything(const NameSizes& sizes) const
{
    return std::max(sizes.oneLine, mCards.smallestNameHalfPoints);
}

CardFitPolicy::NameChoice CardFitPolicy::chooseNames(const CardLayout& layout, const QList<NameLines>& names,
                                                     const NameSizes& sizes, int nameSize, bool seen) const
{
    NameChoice choice{std::max(sizes.oneLine, mCards.smallestNameHalfPoints), false};
    const bool oneLineSmall = sizes.oneLine < mCards.designedNameHalfPoints * OneLineKeptFromSevenths / 7;
    // Unless the first layout showed everything, the names must be as that size leaves them:
    // on one line where they fit one, wrapped where they do not.
    if (!oneLineSmall || !(seen || layout.namesFit == (sizes.oneLine >= mCards.smallestNameHalfPoints)))
        return choice;

    // The room the card would have with the names on two lines at `at`.
    const int namesNow = layout.nameLines() * layout.nameLineHeight;
    const auto roomAt = [&](int at) {
        int height = 0;
        for (const NameLines& name : names) {
            const bool twoLines = mCards.largestNameSize(name.oneLine()) < at;
            height += (twoLines ? 2 : 1) * layout.nameLineHeight * at / nameSize
                      + (twoLines ? CardGeometry::NameParagraphSpacing : 0);
        }
        return layout.room() + namesNow - height;
    };
    int twoLinesSize = sizes.atMostTwoLines;
    while (twoLinesSize > mCards.smallestNameHalfPoints && roomAt(twoLinesSize) < 0)
        --twoLinesSize;
    choice.twoLines = sizes.oneLine < mCards.smallestNameHalfPoints
                      || (roomAt(twoLinesSize) >= 0 && twoLinesSize >= sizes.oneLine * TwoLinesAtLeastLarger);
    if (choice.twoLines)
        choice.size = twoLinesSize;
    return choice;
}

QList<NameLines> CardFitPolicy::namesToBreak(const QList<NameLines>& names, int size) const
{
    QList<NameLines> broken;
    for (const NameLines& name : names)
        if (mCards.largestNameSize(name.oneLine()) < size)
            broken.append(name);
    return broken;
}

CardFitPolicy::Step CardFitPolicy::next(const CardLayout& layout, int nameSize, int bodyStep, bool namesOnTwoLines) const
{
    using Action = Step::Action;
    if (!layout.namesFit) {
        if (nameSize <= mCards.smallestNameHalfPoints)
            return {Action::RefuseNames, nameSize, bodyStep};
        // As much smaller as the widest name line is too wide, when each is on a line of its
        // own; otherwise a half point.
        int widest = 0;
        bool oneLineEach = true;
        for (const QList<QRect>& name : layout.names) {
            oneLineEach = oneLineEach && CardLayout::distinctLines(name) == 1;
            widest = std::max(widest, name.front().width());
        }
        const int smaller = oneLineEach && widest > mCards.nameWidth ? nameSize * mCards.nameWidth / widest : nameSize - 1;
        return {Action::ShrinkNames, std::clamp(smaller, mCards.smallestNameHalfPoints, nameSize - 1), bodyStep};
    }

    // What is left over, a few steps at once where the measured overflow tells how many: the
    // names on two lines shrink first, then the rest of the card, all together. The height of
    // a line goes with the size of its type.
    const int over = std::max(1, layout.hidden() - layout.room());
    if (namesOnTwoLines && nameSize > mCards.smallestNameHalfPoints) {
        const int perHalfPoint = std::max(1, layout.nameLines() * layout.nameLineHeight / nameSize);
        const int smaller = nameSize - std::max(1, CardLayout::ceilDivide(over, perHalfPoint));
        return {Action::ShrinkNames, std::max(mCards.smallestNameHalfPoints, smaller), bodyStep};
    }
    if (bodyStep < FitPolicy::BodySteps && layout.bodyLinesHeight > 0) {
        const int perStep = std::max(1, layout.bodyLinesHeight / (FitPolicy::BodyStepsToNothing - bodyStep));
        return {Action::ShrinkBody, nameSize,
                std::min(FitPolicy::BodySteps, bodyStep + std::max(1, CardLayout::ceilDivide(over, perStep)))};
    }
    return {Action::RefuseBody, nameSize, bodyStep};
}

int CardFitPolicy::mostSteps() const
{
    return 2 * FitPolicy::BodySteps + 2 * mCards.designedNameHalfPoints;
}

int CardFitPolicy::stepAfter(double bodyScale)
{
    const int step = int(std::lround((1 - bodyScale) * FitPolicy::BodyStepsToNothing)) + 1;
    return step > FitPolicy::BodySteps ? 0 : step;
}
