/*
 * Zoom, scroll bar and drag arithmetic for the preview, done on plain values. A zoom change goes
 * through applyZoom, which checks the range and the size limit. redrawImage then recomputes the
 * zoomed size, and when the picture is drawn, setupScrollbars derives each bar's Max and step unit
 * from how far the picture overflows the viewport. Setting a bar's Value moves the picture through
 * the Change handlers; a drag moves the picture directly, and mouseUp sets the bars back from its
 * position as a percentage.
 */
#include "windows/preview/Viewport.h"

#include "base/Failure.h"
#include "base/GuardedProcedure.h"

#include <cmath>
#include <limits>

namespace {

// Nearest integer, ties to even (the default rounding mode).
template <typename Integer>
Integer rounded(double value)
{
    const double result = std::nearbyint(value);
    // Written as a negated range test so that NaN, for which both comparisons are false, is also
    // an "Overflow".
    if (!(result >= std::numeric_limits<Integer>::min() && result <= std::numeric_limits<Integer>::max()))
        throw Failure("Overflow");
    return Integer(result);
}

double divided(double numerator, double denominator)
{
    // 0 / 0 gets its own message; any other numerator over zero gets the plain one.
    if (denominator == 0)
        throw Failure(numerator == 0 ? "Division by zero (0 / 0)" : "Division by zero");
    return numerator / denominator;
}

}  // namespace

void Viewport::takeOriginal(GuardedProcedure& step)
{
    step.run(124, [&] { mZoom = 1.0f; });
    step.run(126, [&] { mOrigWidth = rounded<qint32>(originalWidth - 2); });
    step.run(128, [&] { mOrigHeight = rounded<qint32>(originalHeight - 2); });
    step.run(130, [&] { mNewWidth = rounded<qint32>(std::floor(double(mOrigWidth) * 1)); });
    step.run(132, [&] { mNewHeight = rounded<qint32>(std::floor(double(mOrigHeight) * 1)); });
}

bool Viewport::redrawImage(GuardedProcedure& step)
{
    step.run(100, [&] { mNewWidth = rounded<qint32>(std::floor(double(mOrigWidth) * double(mZoom))); });
    step.run(102, [&] { mNewHeight = rounded<qint32>(std::floor(double(mOrigHeight) * double(mZoom))); });
    // The limit is checked before anything is drawn; past it, `drawing`, `picture` and the bars
    // keep their values and takeOriginal resets the zoom and sizes.
    if (step.test(104, [&] { return mNewWidth < LimitWidth && mNewHeight < LimitHeight; })) {
        // Hides the drawing and counts up the serial; the show at 112 keeps that serial, so each
        // redraw raises it by exactly one.
        step.run(106, [&] { drawing = {false, 0, 0, drawing.serial + 1}; });
        step.run(108, [&] { picture.width = float(mNewWidth); });
        step.run(110, [&] { picture.height = float(mNewHeight); });
        step.run(112, [&] { drawing = {true, mNewWidth, mNewHeight, drawing.serial}; });
        step.run(114, [&] { ++pointerResets; });
        // Runs the Change handler only when the bar was not already at 0; either way the picture's
        // offset for that bar ends up as 0.
        step.run(116, [&] { setValue(hBar, 0); });
        step.run(118, [&] { setValue(vBar, 0); });
        step.run(120, [&] { hBar.enabled = viewportInnerWidth < float(mNewWidth); });
        step.run(122, [&] { vBar.enabled = viewportInnerHeight < float(mNewHeight); });
        return true;
    }
    takeOriginal(step);
    return false;
}

void Viewport::setupScrollbars()
{
    picture.top = 0;
    picture.left = 0;
    // The overflow is the picture's outer size minus the viewport's outer size.
    setupBar(hBar, mHScrollUnit, picture.width - viewportWidth);
    setupBar(vBar, mVScrollUnit, picture.height - viewportHeight);
}

void Viewport::setupBar(Bar& bar, qint16& unit, float overflow)
{
    if (overflow <= 0) {
        bar.enabled = false;
        unit = 0;
        return;
    }
    bar.enabled = true;
    // Example: an overflow of 80 gives Max 80 and unit 1; an overflow of 2345 gives Max
    // nearbyint(234.5) = 234 (ties to even) and unit 10.
    const qint16 max = overflow <= 100 ? rounded<qint16>(overflow) : rounded<qint16>(overflow / 10.0);
    bar.max = max;
    // A smaller Max pulls Value down with it; the Value = 0 below places the picture.
    if (bar.value > max)
        bar.value = max;
    unit = overflow <= 100 ? 1 : 10;
    setValue(bar, 0);
}

float Viewport::zoomCandidate(qint16 direction) const
{
    return direction == 0 ? mZoom + ZoomStep : mZoom - ZoomStep;
}

bool Viewport::changeZoom(qint16 direction, GuardedProcedure& redraw)
{
    return applyZoom(zoomCandidate(direction), redraw);
}

bool Viewport::applyZoom(float candidate, GuardedProcedure& redraw)
{
    // The negated test also rejects a NaN candidate.
    if (!(candidate >= MinZoom && candidate <= MaxZoom))
        return false;
    // At the size limit the zoom stays where it is, as for a step out of range: a reset to
    // 1.0 would make the next "Zoom In" shrink the picture.
    if (std::floor(double(mOrigWidth) * candidate) >= LimitWidth
        || std::floor(double(mOrigHeight) * candidate) >= LimitHeight)
        return false;
    // Must be set before redrawImage, which reads mZoom.
    mZoom = candidate;
    if (redrawImage(redraw))
        setupScrollbars();
    return true;
}

void Viewport::setValue(Bar& bar, qint16 value)
{
    // A value out of range throws even when it equals the current Value.
    if (value < 0 || value > bar.max)
        throw Failure("Invalid property value");
    if (value == bar.value)
        return;
    bar.value = value;
    if (&bar == &hBar)
        hScrollChange();
    else
        vScrollChange();
}

void Viewport::hScrollChange()
{
    // Example: unit 10 and Value 3 put the picture's left at -30.
    picture.left = rounded<qint16>(-rounded<qint16>(double(mHScrollUnit) * hBar.value));
}

void Viewport::vScrollChange()
{
    picture.top = rounded<qint16>(-rounded<qint16>(double(mVScrollUnit) * vBar.value));
}

void Viewport::setByPercent(Bar& bar, qint16 percent)
{
    if (percent < 0 || percent > 100)
        return;
    // Example: 50 percent of Max 234 gives Value 117.
    setValue(bar, rounded<qint16>(double(percent) / 100 * bar.max));
}

void Viewport::mouseDown(GuardedProcedure& step, float x, float y)
{
    step.run(100, [&] { mDragX = x; });
    step.run(102, [&] { mDragY = y; });
}

void Viewport::mouseMove(GuardedProcedure& step, int buttons, float x, float y)
{
    if (buttons == 0)
        return;
    float newLeft = 0;
    float newTop = 0;
    step.run(104, [&] { newLeft = picture.left - mDragX + x; });
    // Keeps newLeft between the inner width minus the picture width and 0; with an inner width of
    // 4000 and a picture width of 6000, that range is -2000 to 0.
    if (step.test(106, [&] { return newLeft > 0; }))
        step.run(108, [&] { newLeft = 0; });
    else if (step.test(110, [&] { return viewportInnerWidth - picture.width > newLeft; }))
        step.run(112, [&] { newLeft = viewportInnerWidth - picture.width; });
    step.run(114, [&] { newTop = picture.top - mDragY + y; });
    if (step.test(116, [&] { return newTop > 0; }))
        step.run(118, [&] { newTop = 0; });
    else if (step.test(120, [&] { return viewportInnerHeight - picture.height > newTop; }))
        step.run(122, [&] { newTop = viewportInnerHeight - picture.height; });
    step.run(124, [&] {
        picture.left = newLeft;
        picture.top = newTop;
    });
}

void Viewport::mouseUp(GuardedProcedure& step)
{
    qint32 hPercent = 0;
    qint32 vPercent = 0;
    // Against the outer width of the viewport, where the move clamps against the inner one.
    step.run(100, [&] {
        // Throws when the picture is exactly as wide as the viewport. The inner width is smaller
        // than the outer one, so a picture dragged fully left can give more than 100, which
        // setByPercent ignores.
        hPercent = rounded<qint32>(divided(std::fabs(picture.left), picture.width - viewportWidth) * 100);
    });
    step.run(102, [&] {
        vPercent = rounded<qint32>(divided(std::fabs(picture.top), picture.height - viewportHeight) * 100);
    });
    // The percent already fits 32 bits; this conversion only checks that it fits 16.
    step.run(104, [&] { setByPercent(hBar, rounded<qint16>(hPercent)); });
    step.run(106, [&] { setByPercent(vBar, rounded<qint16>(vPercent)); });
}
