#include "core/invitation/CardLayout.h"

#include <QSet>
#include <algorithm>

bool CardLayout::fits() const
{
    return complete && inside && namesFit && cards == 2 && lowestLine <= ornamentTop && trailingBottom <= cardBottom;
}

bool CardLayout::showsEverything() const
{
    return complete && trailingBottom > lowestLine && trailingBottom <= cardBottom;
}

int CardLayout::hidden() const
{
    // A paragraph that fell off its frame, or the empty last one, takes about a line; the two
    // cards lose the same paragraphs. The lowest line tells how high a line is, unless the
    // frame cuts it to a sliver; then a whole line does.
    const int line = bodyLineHeight * 2 < wholeLineHeight ? wholeLineHeight : bodyLineHeight;
    return (ceilDivide(unlaid, 2) + (trailingBottom <= lowestLine ? 1 : 0)) * line;
}

int CardLayout::room() const
{
    return std::min(ornamentTop - lowestLine, cardBottom - trailingBottom);
}

int CardLayout::nameLines() const
{
    int lines = 0;
    for (const QList<QRect>& name : names)
        lines += distinctLines(name);
    return lines;
}

int CardLayout::ceilDivide(int numerator, int denominator)
{
    return denominator <= 0 ? 0 : (numerator + denominator - 1) / denominator;
}

int CardLayout::distinctLines(const QList<QRect>& rectangles)
{
    QSet<int> tops;
    for (const QRect& line : rectangles)
        tops.insert(line.y());
    return int(tops.size());
}
