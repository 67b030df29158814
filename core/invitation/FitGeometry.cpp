/*
 * Puts a design's geometry into the fit's units and answers which card a measured line lies on and
 * how large a name may be set.
 */
#include "core/invitation/FitGeometry.h"

#include "core/fit/FitPolicy.h"
#include "core/invitation/CardGeometry.h"

#include <algorithm>
#include <cmath>

FitGeometry::FitGeometry(const Design::Geometry& geometry)
    : left(geometry.leftCard),
      right(geometry.rightCard),
      ornamentTop(geometry.ornamentTop),
      designedNameHalfPoints(int(std::lround(geometry.nameSize * 2))),
      smallestNameHalfPoints(FitPolicy::smallestHalfPoints(geometry.nameSize)),
      nameWidth(geometry.leftCard.width() - 2 * CardGeometry::NameClearance),
      bodySizes(geometry.bodySizes)
{
}

int FitGeometry::cardOf(const QRect& line) const
{
    const QRect cards[] = {left, right};
    for (int card = 0; card < 2; ++card)
        if (line.x() >= cards[card].left() - 2 && line.x() <= cards[card].left() + cards[card].width() + 2)
            return card;
    return -1;
}

QRect FitGeometry::rectangle(int card) const
{
    return card == 0 ? left : right;
}

int FitGeometry::largestNameSize(int width) const
{
    if (width <= 0)
        return designedNameHalfPoints;
    // Scales the designed size by the room over the width: designed 40, nameWidth 3000 and width
    // 4000 give floor(30) = 30, while a narrower text stays at 40.
    return std::min(designedNameHalfPoints, int(std::floor(double(nameWidth) * designedNameHalfPoints / width)));
}
