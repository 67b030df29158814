#pragma once

#include <QtGlobal>

class GuardedProcedure;

// The preview's zoom, scroll bars and drag, in twips and without widgets: the window only
// shows what this holds. Procedures with numbered statements run them through the caller's
// GuardedProcedure; the others throw a Failure that their guarded caller reports.
// Integer results follow the original types: 16-bit bars and units, 32-bit sizes, a value
// out of range is an "Overflow".
class Viewport {
public:
    // Left and Top inside the viewport, outer Width and Height.
    struct Box {
        float left = 0;
        float top = 0;
        float width = 0;
        float height = 0;
    };
    // A scroll bar: Min is always 0, a step always 1.
    struct Bar {
        bool enabled = false;
        qint16 max = 0;
        qint16 value = 0;
    };

    // What the window itself does at its steps of RedrawImage.
    class Surface {
    public:
        virtual ~Surface() = default;
        virtual void clearPicture() = 0;
        // Paints the unzoomed picture stretched to mNewWidth x mNewHeight.
        virtual void drawPicture() = 0;
        virtual void showDefaultPointer() = 0;
    };

    static constexpr float MinZoom = 0.25f;
    static constexpr float MaxZoom = 2.75f;
    static constexpr float ZoomStep = 0.25f;
    // A zoomed picture this wide or high is not drawn.
    static constexpr qint32 LimitWidth = 15000;
    static constexpr qint32 LimitHeight = 10500;

    // Picture1, the picture inside the viewport.
    Box picture;
    // Picture2, the viewport: outer size and the inner size that its border leaves.
    float viewportWidth = 0;
    float viewportHeight = 0;
    float viewportInnerWidth = 0;
    float viewportInnerHeight = 0;
    // Inner size of Zoom_Ori, which holds the unzoomed picture.
    float originalWidth = 0;
    float originalHeight = 0;

    Bar hBar;
    Bar vBar;

    float mZoom = 1.0f;
    qint32 mOrigWidth = 0;
    qint32 mOrigHeight = 0;
    qint32 mNewWidth = 0;
    qint32 mNewHeight = 0;
    qint16 mHScrollUnit = 0;
    qint16 mVScrollUnit = 0;
    float mDragX = 0;
    float mDragY = 0;

    // Zoom 1.0 and the sizes taken from the unzoomed picture (statements 124 to 132 of both
    // the set-up and RedrawImage).
    void takeOriginal(GuardedProcedure& step);

    // Redraws at mZoom; false when the zoomed size reached the limit, which sets the zoom
    // back to 1.0 and leaves the picture as it was.
    bool redrawImage(GuardedProcedure& step, Surface& surface);

    // The picture at the origin; each bar's range and step unit from the picture's size.
    void setupScrollbars();

    // Direction 0 zooms in, any other value out.
    float zoomCandidate(qint16 direction) const;
    // False, and nothing changes, outside MinZoom ... MaxZoom.
    bool applyZoom(float candidate);

    // Sets the bar's Value; a changed Value runs the bar's Change handler.
    void setValue(Bar& bar, qint16 value);
    // The Change handlers: the picture goes to -(unit x Value).
    void hScrollChange();
    void vScrollChange();
    // Outside 0 ... 100 nothing happens.
    void setByPercent(Bar& bar, qint16 percent);

    void mouseDown(GuardedProcedure& step, float x, float y);
    // Buttons as a mask (left 1, right 2, middle 4); no button, no move.
    void mouseMove(GuardedProcedure& step, int buttons, float x, float y);
    // The bars follow the picture's position.
    void mouseUp(GuardedProcedure& step);

private:
    void setupBar(Bar& bar, qint16& unit, float overflow);
};
