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

    // What Picture1 shows: nothing, or the unzoomed picture stretched to width x height
    // (twips). Every redraw counts up `serial`, so that the window draws again even at an
    // unchanged size.
    struct Drawing {
        bool shown = false;
        qint32 width = 0;
        qint32 height = 0;
        int serial = 0;
        bool operator==(const Drawing&) const = default;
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
    Drawing drawing;
    // Counts the times a redraw set the window's pointer back to the default arrow.
    int pointerResets = 0;

    float zoom() const { return mZoom; }
    // The unzoomed picture, its border left out.
    qint32 unzoomedWidth() const { return mOrigWidth; }
    qint32 unzoomedHeight() const { return mOrigHeight; }
    // Twips a step of each bar moves the picture.
    qint16 hScrollUnit() const { return mHScrollUnit; }
    qint16 vScrollUnit() const { return mVScrollUnit; }

    // Zoom 1.0 and the sizes taken from the unzoomed picture (statements 124 to 132 of both
    // the set-up and RedrawImage).
    void takeOriginal(GuardedProcedure& step);

    // Redraws at mZoom; false when the zoomed size reached the limit, which sets the zoom
    // back to 1.0 and leaves the picture as it was.
    bool redrawImage(GuardedProcedure& step);

    // The picture at the origin; each bar's range and step unit from the picture's size.
    void setupScrollbars();

    // The zoom buttons: direction 0 zooms in, any other value out.
    float zoomCandidate(qint16 direction) const;
    bool changeZoom(qint16 direction, GuardedProcedure& redraw);
    // Outside MinZoom ... MaxZoom, or where the zoomed picture would reach the size limit,
    // nothing changes (false). Otherwise the picture is redrawn
    // at the new zoom (the statements of RedrawImage run through `redraw`), and when it was
    // drawn the bars are set up for its new size, so that they reach the whole picture.
    bool applyZoom(float candidate, GuardedProcedure& redraw);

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

    float mZoom = 1.0f;
    qint32 mOrigWidth = 0;
    qint32 mOrigHeight = 0;
    qint32 mNewWidth = 0;
    qint32 mNewHeight = 0;
    qint16 mHScrollUnit = 0;
    qint16 mVScrollUnit = 0;
    float mDragX = 0;
    float mDragY = 0;
};
