/*
 * Tests the preview's Viewport: zoom steps and their limits, the size limit that resets the zoom,
 * how each scroll bar's range and step unit come from the picture's overflow, setting a bar by
 * percent, dragging the picture, and what a mouse-up does to the bars or reports when it fails.
 * Each test builds a fresh viewport through setUp, which calls takeOriginal, redrawImage and
 * setupScrollbars in that order. Redraws are counted through drawing.serial, and message boxes are
 * caught by AnsweringMessageBoxes.
 */
#include "base/Failure.h"
#include "base/GuardedProcedure.h"
#include "support/AnsweringMessageBoxes.h"
#include "windows/preview/Viewport.h"

#include <gtest/gtest.h>

namespace {

// The preview's viewport, set up for an unzoomed picture of the given size in twips, as
// the window does when it first shows a picture.
Viewport setUp(float width, float height)
{
    // The inner and outer sizes are equal, so every overflow below is measured against 9330 x 7425
    // twips.
    Viewport view;
    view.viewportWidth = view.viewportInnerWidth = 9330;
    view.viewportHeight = view.viewportInnerHeight = 7425;
    view.picture.width = view.originalWidth = width;
    view.picture.height = view.originalHeight = height;
    // The procedure's name is what a reported failure names, as the mouse-up reports at the end
    // show.
    GuardedProcedure step("Form2.Form_Activate");
    view.takeOriginal(step);
    view.redrawImage(step);
    view.setupScrollbars();
    return view;
}

// The rendered invitation: 1584 x 1224 pixels at 288 dots per inch.
Viewport invitation()
{
    // At 1440 twips an inch, 7920 twips is 5.5 inches, which is 1584 pixels at 288 dpi; 6120 twips
    // is 4.25 inches, which is 1224 pixels.
    return setUp(7920, 6120);
}

// A press of "Zoom In" (0) or "Zoom Out" (1); false when the zoom did not change.
bool zoom(Viewport& view, qint16 direction)
{
    GuardedProcedure redraw("Form2.RedrawImage");
    return view.changeZoom(direction, redraw);
}

// A picture wider than the viewport by more than 100 twips: the horizontal bar moves it 10
// twips a step.
void scrollInStepsOfTen(Viewport& view)
{
    // An overflow of 1000 twips is above 100, so by the setupScrollbars table the unit is 10.
    view.picture.width = view.viewportWidth + 1000;
    view.setupScrollbars();
    ASSERT_EQ(view.hScrollUnit(), 10);
}

// The redraws so far.
int draws(const Viewport& view)
{
    return view.drawing.serial;
}

}  // namespace

// 2000 x 1500 stays under the size limit even at 2.75 (5500 twips wide), so only the zoom range
// stops the buttons.
TEST(Viewport, ZoomTakesElevenStepsFromAQuarterToTwoAndThreeQuarters)
{
    Viewport view = setUp(2000, 1500);
    while (zoom(view, 1)) {
    }
    EXPECT_EQ(view.zoom(), 0.25f);
    const int drawsAtBottom = draws(view);
    EXPECT_FALSE(zoom(view, 1)) << "Zoom Out at 0.25";
    EXPECT_EQ(view.zoom(), 0.25f);

    QList<float> reached = {view.zoom()};
    while (zoom(view, 0))
        reached.append(view.zoom());
    EXPECT_EQ(reached, (QList<float>{0.25f, 0.5f, 0.75f, 1.0f, 1.25f, 1.5f, 1.75f, 2.0f, 2.25f, 2.5f, 2.75f}));
    // Ten presses take the zoom from 0.25 to 2.75, and each press draws exactly once; the refused
    // press draws nothing.
    EXPECT_EQ(draws(view), drawsAtBottom + 10);

    const Viewport::Box before = view.picture;
    EXPECT_FALSE(zoom(view, 0)) << "Zoom In at 2.75";
    EXPECT_EQ(view.zoom(), 2.75f);
    EXPECT_EQ(view.picture.width, before.width);
    EXPECT_EQ(draws(view), drawsAtBottom + 10);
}

TEST(Viewport, TheSizeLimitResetsTheZoomWithoutDrawing)
{
    struct Case {
        float origWidth, origHeight;
        bool drawn;
    };
    // The zoom buttons never go past the limit, so a new picture is where the window meets it.
    const Case cases[] = {
        {14999, 200, true}, {15000, 200, false}, {200, 10499, true}, {200, 10500, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.origWidth << " x " << c.origHeight << " at 1.0");
        Viewport view = invitation();
        // Going from 1.0 to 0.75 first makes the reset to 1.0 visible.
        ASSERT_TRUE(zoom(view, 1));
        const int drawsBefore = draws(view);
        const Viewport::Box before = view.picture;
        // A new picture, set up as the window does when it is shown.
        view.picture.width = view.originalWidth = c.origWidth + 2;
        view.picture.height = view.originalHeight = c.origHeight + 2;
        GuardedProcedure step("Form2.Form_Activate");
        view.takeOriginal(step);
        EXPECT_EQ(view.redrawImage(step), c.drawn);
        EXPECT_EQ(draws(view) - drawsBefore, c.drawn ? 1 : 0);
        EXPECT_EQ(view.zoom(), 1.0f);
        EXPECT_EQ(view.picture.width, c.drawn ? c.origWidth : c.origWidth + 2);
        EXPECT_NE(view.picture.width, before.width);
    }
}

TEST(Viewport, AtTheSizeLimitZoomInChangesNothing)
{
    Viewport view = invitation();
    ASSERT_TRUE(zoom(view, 0));
    ASSERT_TRUE(zoom(view, 0));
    ASSERT_EQ(view.zoom(), 1.5f);
    // An offset that no zoom would produce, so a refused press is shown to leave the position
    // alone.
    view.picture.left = -200;
    const Viewport::Box atOneAndAHalf = view.picture;
    const int drawsBefore = draws(view);

    // 1.75 would make the invitation 10706 twips high. This was a reset to 1.0, after which
    // the next "Zoom In" made the picture smaller (1.25).
    for (int press = 0; press < 2; ++press) {
        EXPECT_FALSE(zoom(view, 0));
        EXPECT_EQ(view.zoom(), 1.5f);
        EXPECT_EQ(view.picture.width, atOneAndAHalf.width);
        EXPECT_EQ(view.picture.left, -200);
        EXPECT_EQ(draws(view), drawsBefore);
    }
    // Zoom Out still works from the point where Zoom In was refused.
    EXPECT_TRUE(zoom(view, 1));
    EXPECT_EQ(view.zoom(), 1.25f);
}

TEST(Viewport, SetupScrollbarsGivesRangeAndStepUnitFromTheOverflow)
{
    struct Case {
        float overflow;
        bool enabled;
        qint16 max, unit;
    };
    // A bar without overflow keeps the Max and Value it had (7 and 3 here).
    const Case cases[] = {{-1, false, 7, 0},   {0, false, 7, 0},    {0.5f, true, 0, 1},
                          {1, true, 1, 1},     {100, true, 100, 1}, {101, true, 10, 10},
                          {125, true, 12, 10}, {135, true, 14, 10}, {5670, true, 567, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "overflow " << c.overflow);
        Viewport view = invitation();
        // Starting at -40, -40 shows that setupScrollbars brings the picture back to the origin in
        // every case.
        view.picture = {-40, -40, view.viewportWidth + c.overflow, view.viewportHeight + c.overflow};
        for (Viewport::Bar* bar : {&view.hBar, &view.vBar})
            *bar = {true, 7, 3};
        view.setupScrollbars();
        EXPECT_EQ(view.picture.left, 0);
        EXPECT_EQ(view.picture.top, 0);
        for (const auto& [bar, unit] : {std::pair{view.hBar, view.hScrollUnit()}, std::pair{view.vBar, view.vScrollUnit()}}) {
            EXPECT_EQ(bar.enabled, c.enabled);
            EXPECT_EQ(bar.max, c.max);
            EXPECT_EQ(bar.value, c.enabled ? 0 : 3);
            EXPECT_EQ(unit, c.unit);
        }
    }
}

TEST(Viewport, AMaxBeyondSixteenBitsIsAnOverflow)
{
    Viewport view = invitation();
    view.picture.width = view.viewportWidth + 327680;
    // 327680 / 10 = 32768 is one more than the largest signed 16-bit Max, so a Failure is thrown.
    EXPECT_THROW(view.setupScrollbars(), Failure);
}

TEST(Viewport, PercentSetsTheBarAndTheBarMovesThePicture)
{
    struct Case {
        qint16 percent, max, valueBefore, value;
    };
    // The value is percent × max / 100, rounded half to even: 50% of 25 = 12.5 gives 12, 30% gives
    // 7.5 then 8, and 50% of 27 = 13.5 gives 14. Percents outside 0 to 100, or an unchanged value,
    // leave both the bar and the picture as they were.
    const Case cases[] = {{-1, 25, 3, 3}, {101, 25, 3, 3}, {0, 25, 3, 0},    {100, 25, 3, 25},
                          {50, 25, 3, 12}, {30, 25, 3, 8},  {50, 27, 3, 14}, {50, 25, 12, 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.percent << "% of " << c.max);
        Viewport view = invitation();
        scrollInStepsOfTen(view);
        view.hBar = {true, c.max, c.valueBefore};
        // Where a drag left it, off the scroll steps.
        view.picture.left = -33;
        view.setByPercent(view.hBar, c.percent);
        EXPECT_EQ(view.hBar.value, c.value);
        // With a unit of 10, the picture's left follows the bar as -10 × value.
        EXPECT_EQ(view.picture.left, c.value == c.valueBefore ? -33 : -10 * c.value);
    }
}

TEST(Viewport, DragFollowsTheMouseWithinTheViewport)
{
    struct Case {
        const char* what;
        float width, height;  // of the picture
        float startLeft, startTop;
        float moveX, moveY;  // how far the mouse goes
        float left, top;
    };
    // The picture moves by the mouse's travel and is then held between the viewport's far edge and
    // 0. For 11877 x 9177, the far edge is 9330 - 11877 = -2547 and 7425 - 9177 = -1752. For a
    // narrower picture the bounds cross (5371 and 4366 are positive): a position above 0 comes to
    // 0, and any other comes to the far edge.
    const Case cases[] = {
        {"inside", 11877, 9177, -1000, -500, 300, -200, -700, -700},
        {"past the left and top edges", 11877, 9177, -1000, -500, 1500, 900, 0, 0},
        {"past the right and bottom edges", 11877, 9177, -1000, -500, -9000, -9000, -2547, -1752},
        {"narrow, to the right and down", 3959, 3059, 0, 0, 15, 15, 0, 0},
        {"narrow, not moved", 3959, 3059, 0, 0, 0, 0, 5371, 4366},
        {"narrow, to the left and up", 3959, 3059, 0, 0, -15, -15, 5371, 4366},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Viewport view = invitation();
        view.picture = {c.startLeft, c.startTop, c.width, c.height};
        GuardedProcedure step("Form2.picture1_MouseMove");
        // The press at 600, 450 is the drag's starting point. A move with button 0 must not drag;
        // button 1 does.
        view.mouseDown(step, 600, 450);
        view.mouseMove(step, 0, 600 + c.moveX, 450 + c.moveY);
        EXPECT_EQ(view.picture.left, c.startLeft) << "moved without a button";
        view.mouseMove(step, 1, 600 + c.moveX, 450 + c.moveY);
        EXPECT_EQ(view.picture.left, c.left);
        EXPECT_EQ(view.picture.top, c.top);
    }
}

TEST(Viewport, MouseUpPutsTheBarsWhereTheDragEnded)
{
    struct Case {
        const char* what;
        float left, width;
        qint16 valueBefore, value;
        float leftAfter;
    };
    // 11877 twips in 9330: Max 255 with a unit of 10.
    const Case cases[] = {
        {"far edge", -2547, 11877, 0, 255, -2550},
        {"middle, to the nearest step", -1270, 11877, 0, 128, -1280},
        {"the value it has: no Change", -1272, 11877, 128, 128, -1272},
        {"narrow and right of the origin", 5371, 3959, 0, 0, 5371},
        {"narrow at the origin", 0, 3959, 4, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Catches any message box, so a mouse-up that should fail silently is shown not to report.
        AnsweringMessageBoxes boxes;
        Viewport view = invitation();
        scrollInStepsOfTen(view);
        view.picture = {c.left, 0, c.width, 7000};
        view.hBar = {true, 255, c.valueBefore};
        GuardedProcedure step("Form2.Picture1_MouseUp");
        view.mouseUp(step);
        EXPECT_EQ(view.hBar.value, c.value);
        EXPECT_EQ(view.picture.left, c.leftAfter);
        EXPECT_TRUE(boxes.shown.isEmpty()) << boxes.texts().join("\n").toStdString();
    }
}

TEST(Viewport, MouseUpReportsAFailedPercentageAndSetsTheBarToZero)
{
    struct Case {
        float left, width;
        const char* report;
    };
    // A width equal to the viewport leaves no overflow, so the percentage divides by zero: -50 /
    // 0, or 0 / 0 at the origin. The division failures set the bar and picture to 0. A 1-twip
    // overflow with the picture at -400 gives 40000%, and that overflow leaves the bar at 5.
    const Case cases[] = {
        {-50, 9330, "Division by zero\nin Ravudadizo2021/08/31.Form2.Picture1_MouseUp at line 100"},
        {0, 9330, "Division by zero (0 / 0)\nin Ravudadizo2021/08/31.Form2.Picture1_MouseUp at line 100"},
        // 40000 % does not fit the setter's 16 bits.
        {-400, 9331, "Overflow\nin Ravudadizo2021/08/31.Form2.Picture1_MouseUp at line 104"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.report);
        AnsweringMessageBoxes boxes;
        Viewport view = invitation();
        scrollInStepsOfTen(view);
        view.picture = {c.left, 0, c.width, 7000};
        view.hBar = {true, 10, 5};
        GuardedProcedure step("Form2.Picture1_MouseUp");
        view.mouseUp(step);
        ASSERT_EQ(boxes.shown.size(), 1);
        EXPECT_TRUE(boxes.shown[0].text.startsWith(c.report)) << boxes.shown[0].text.toStdString();
        EXPECT_EQ(boxes.shown[0].title, "Application Error");
        if (QString(c.report).contains("line 100")) {
            EXPECT_EQ(view.hBar.value, 0);
            EXPECT_EQ(view.picture.left, 0);
        } else {
            EXPECT_EQ(view.hBar.value, 5);
        }
    }
}
