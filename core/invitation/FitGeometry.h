#pragma once

#include "core/invitation/Design.h"

#include <QMap>
#include <QRect>
#include <QString>

// The cards of a design on a paper in the units the fit works in: twips from the page's
// corner, and the names' sizes in half points.
struct FitGeometry {
    explicit FitGeometry(const Design::Geometry& geometry);

    // The card a line belongs to, or -1 (the cut instruction, the page's own paragraph).
    int cardOf(const QRect& line) const;
    QRect rectangle(int card) const;
    // The largest size, in half points up to the designed one, at which something `width`
    // twips wide at the designed size takes no more than a name line.
    int largestNameSize(int width) const;

    QRect left;
    QRect right;
    int ornamentTop;
    int designedNameHalfPoints;
    int smallestNameHalfPoints;
    int nameWidth;  // a name line's: its card's, less the clearance on both sides
    QMap<QString, double> bodySizes;  // points, by paragraph style
};
