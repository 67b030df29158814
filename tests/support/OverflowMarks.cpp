#include "support/OverflowMarks.h"

#include <QColor>

// Counts pixels whose red is above 180 while green and blue are both below 80. The picture is
// converted to RGB32 first, so every input format is read the same way: pure red (255,0,0) counts,
// and orange (255,165,0) does not.
int overflowMarkPixels(const QImage& picture)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    int red = 0;
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x) {
            const QColor c = rgb.pixelColor(x, y);
            red += c.red() > 180 && c.green() < 80 && c.blue() < 80;
        }
    return red;
}
