#pragma once

#include "core/stationery/StationeryTemplate.h"

#include <QString>

// Fits the text of one frame of a stationery sheet: the largest type, from the template's
// own size down to FitPolicy's floor in its steps (FitPolicy::scales()), at which every line
// keeps to the frame's width and the paragraphs to its height. Measured with the same faces
// the office lays the text out in, with a little room for the office's own rounding.
class TextFit {
public:
    // What does not fit even at the smallest type: the line, and about how many of its
    // characters would.
    struct Overflow {
        QString token;
        QString line;
        int charactersThatFit = 0;
    };

    // Tokens in `wrapping` may take up to two lines; every other line must fit on one.
    // Returns the scale in per cent, or 0 with `overflow` filled when nothing fits.
    static int scaleFor(const StationeryTemplate& sheet, const QString& frame,
                        const QMap<QString, QStringList>& lines, Overflow* overflow = nullptr,
                        const QStringList& wrapping = {});

    // The width of `text` in `style` at `size` points, in points.
    static double width(const StationeryTemplate::TextStyle& style, double size, const QString& text);
    // The height of one line, in points.
    static double lineHeight(const StationeryTemplate::TextStyle& style, double size);
};
