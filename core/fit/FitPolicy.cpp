/*
 * Static rules shared by both fits: the smallest size in half points, the share each body step
 * keeps, the ladder of frame scales and the wording of a refusal.
 */
#include "core/fit/FitPolicy.h"

#include <algorithm>
#include <cmath>

int FitPolicy::smallestHalfPoints(double points)
{
    // In whole numbers, so that 60 % of a size is exactly that, with no rounding of 0.6.
    const int designed = int(std::lround(points * 2));
    // Adding 99 rounds up: 28pt is 56 half points, 56 * 60 = 3360, (3360 + 99) / 100 = 34, so
    // 17pt.
    return (designed * SmallestPercent + 99) / 100;
}

double FitPolicy::bodyScale(int step)
{
    // Step 9 keeps (12 - 4.5) / 12 = 0.625; a 12pt style becomes 7.5pt.
    return (12.0 - 0.5 * step) / 12.0;
}

double FitPolicy::bodySize(double designed, int step)
{
    const double halfPoints = std::round(designed * bodyScale(step) * 2);
    return std::max(halfPoints, double(smallestHalfPoints(designed))) / 2;
}

QList<int> FitPolicy::scales()
{
    QList<int> scales;
    for (int scale = 100; scale >= SmallestPercent; scale -= ScaleStep)
        scales.append(scale);
    return scales;
}

QString FitPolicy::charactersFit(int characters)
{
    return QString("about %1 characters fit").arg(characters);
}

QString FitPolicy::withCharactersThatFit(const QString& what, int characters, const QString& shape)
{
    return characters > 0 ? shape.arg(what, QString::number(characters)) : what;
}
