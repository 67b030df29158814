#pragma once

#include <QRect>
#include <cmath>

// Window layouts are given in twips (1/1440 inch); at 96 dots per inch 15 twips make a pixel.
struct Twips {
    static constexpr int PerPixel = 15;

    static constexpr int toPixels(double twips) { return int(std::lround(twips / PerPixel)); }
    static constexpr double fromPixels(double pixels) { return pixels * PerPixel; }
    static QRect rect(int left, int top, int width, int height)
    {
        return QRect(toPixels(left), toPixels(top), toPixels(width), toPixels(height));
    }
};
