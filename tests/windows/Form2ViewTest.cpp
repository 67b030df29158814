/*
 * Tests how Form2 lays out its controls, shows a picture, zooms it, scrolls it with the bars or by
 * dragging, and sets the pointer. Pictures are made by page() with a resolution, so their size in
 * twips follows from pixels and dpi. The checks then compare pixel geometry at 15 twips per pixel
 * (e.g. 7920 twips wide is 528 pixels). The fixture loads the form once. show() gives it a picture
 * and waits for it to be exposed, and the helpers read Picture1's geometry inside the Picture2
 * viewport and the two bars' values.
 */
#include "support/AnsweringMessageBoxes.h"
#include "support/WidgetFace.h"
#include "windows/common/HoverPointer.h"
#include "windows/preview/Form2.h"
#include "windows/preview/PictureBox.h"

#include <QApplication>
#include <QEnterEvent>
#include <QGroupBox>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// A page with a frame and a diagonal, `width` x `height` pixels at `dpi`.
QImage page(int width, int height, int dpi)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // An 8-pixel pen on a rectangle inset by 4 puts the whole frame inside the image, so its edges
    // are visible when scrolled to.
    painter.setPen(QPen(Qt::darkRed, 8));
    painter.drawRect(image.rect().adjusted(4, 4, -4, -4));
    painter.drawLine(0, 0, width, height);
    painter.end();
    // Dots per inch to dots per meter: 288 / 0.0254 rounds to 11339.
    const int dotsPerMeter = int(std::lround(dpi / 0.0254));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    return image;
}

// As the generation renders it: 7920 x 6120 twips.
QImage invitation()
{
    // 1584 / 288 = 5.5 in and 1224 / 288 = 4.25 in, i.e. 7920 x 6120 twips at 1440 per inch.
    return page(1584, 1224, 288);
}

// Small enough for every zoom factor: 3960 x 3060 twips.
QImage smallPage()
{
    // The same pixels at twice the resolution give half the twips, so more zoom-in steps stay
    // allowed.
    return page(1584, 1224, 576);
}

class PreviewWindow : public testing::Test {
protected:
    void SetUp() override { form.Form_Load(); }

    // The wait makes the geometry final before checks; an ASSERT here only leaves this helper, not
    // the test.
    void show(const QImage& picture)
    {
        form.setPicture(picture);
        form.present();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }

    void click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    // PushButton1 is "Zoom In" and PushButton2 "Zoom Out".
    void zoomIn() { click(form.PushButton1); }
    void zoomOut() { click(form.PushButton2); }

    // Picture1 inside the viewport, in pixels.
    QRect picture() const { return form.Picture1->geometry(); }
    QSize viewport() const { return form.Picture2->size(); }
    QPoint bars() const { return {form.HScroll1->value(), form.VScroll1->value()}; }

    // Drags the picture with the left button by `by` pixels in a few moves, from the middle
    // of what is visible of it. Each event is given in Picture1's coordinates of its moment,
    // as the mouse would give it.
    void drag(QPoint by, bool release = true)
    {
        // The middle of the part of the picture inside the viewport, so the press lands on the
        // picture even when it is scrolled.
        const QPoint from = picture().intersected(QRect(QPoint(), viewport())).center();
        // Evaluated again for each event, after the previous move has shifted Picture1, so each
        // point is in Picture1's coordinates at that moment.
        const auto local = [&](QPoint inViewport) { return form.Picture1->mapFrom(form.Picture2, inViewport); };
        QTest::mousePress(form.Picture1, Qt::LeftButton, {}, local(from));
        for (int step = 1; step <= 4; ++step)
            QTest::mouseMove(form.Picture1, local(from + by * step / 4));
        // Without a release a test can check the picture before the bars are updated.
        if (release)
            QTest::mouseRelease(form.Picture1, Qt::LeftButton, {}, local(from + by));
    }

    AnsweringMessageBoxes boxes;
    Form2 form;
};

}  // namespace

TEST_F(PreviewWindow, ShowsItsViewportBarsAndButtonsWhereTheLayoutPutsThem)
{
    show(invitation());

    // The window: client area 9840 x 9390 twips, caption, a fixed size without a maximize
    // button, its face.
    EXPECT_EQ(form.size(), QSize(656, 626));
    EXPECT_EQ(form.minimumSize(), QSize(656, 626));
    EXPECT_EQ(form.maximumSize(), QSize(656, 626));
    EXPECT_FALSE(form.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(form.windowTitle(), "Zozaveved");
    EXPECT_EQ(face(&form), "Arial 9 pt bold");

    struct Control {
        const char* name;
        QWidget* widget;
        QWidget* parent;
        const char* text;  // a button's caption or a frame's title; empty for the others
        QRect pixels;      // in its parent, from the twips in the comment
        const char* face;
    };
    const Control controls[] = {
        // 120, 7545, 9330, 255
        {"HScroll1", form.HScroll1, &form, "", {8, 503, 622, 17}, "Arial 9 pt bold"},
        // 9450, 120, 255, 7425
        {"VScroll1", form.VScroll1, &form, "", {630, 8, 17, 495}, "Arial 9 pt bold"},
        // 120, 120, 9330, 7425
        {"Picture2", form.Picture2, &form, "", {8, 8, 622, 495}, "Arial 9 pt bold"},
        // 120, 7860, 9600, 855
        {"Frame1", form.Frame1, &form, "Zoom:", {8, 524, 640, 57}, "Arial 9 pt bold"},
        // 240, 300, 4440, 405 in Frame1
        {"PushButton1", form.PushButton1, form.Frame1, "Zoom In", {16, 20, 296, 27}, "Arial 11.25 pt bold"},
        // 4800, 300, 4560, 405 in Frame1
        {"PushButton2", form.PushButton2, form.Frame1, "Zoom Out", {320, 20, 304, 27}, "Arial 11.25 pt bold"},
        // 4920, 8850, 4800, 405
        {"PushButton6", form.PushButton6, &form, "Save Results To Word File", {328, 590, 320, 27}, "Arial 11.25 pt bold"},
        // 120, 8850, 4680, 405
        {"PushButton8", form.PushButton8, &form, "< Back", {8, 590, 312, 27}, "Arial 11.25 pt bold"},
    };
    for (const Control& c : controls) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.widget->parentWidget(), c.parent);
        // The text is checked by type: a button's caption, a group box's title, and nothing for
        // the bars and viewport.
        if (const auto* button = qobject_cast<QPushButton*>(c.widget))
            EXPECT_EQ(button->text(), c.text);
        else if (const auto* frame = qobject_cast<QGroupBox*>(c.widget))
            EXPECT_EQ(frame->title(), c.text);
        else
            EXPECT_STREQ(c.text, "");
        EXPECT_EQ(c.widget->geometry(), c.pixels);
        EXPECT_EQ(face(c.widget), c.face);
        EXPECT_TRUE(c.widget->isVisible());
    }
    // Counts all descendants, so no extra buttons or bars exist anywhere in the form.
    EXPECT_EQ(form.findChildren<QPushButton*>().size(), 4);
    EXPECT_EQ(form.findChildren<QScrollBar*>().size(), 2);
    EXPECT_TRUE(boxes.shown.isEmpty()) << boxes.texts().join("\n").toStdString();
}

TEST_F(PreviewWindow, ShowsANewPictureUnzoomedAtTheTopLeftCorner)
{
    show(invitation());
    EXPECT_EQ(form.viewport().zoom(), 1.0f);
    EXPECT_EQ(form.viewport().unzoomedWidth(), 7918);
    EXPECT_EQ(form.viewport().unzoomedHeight(), 6118);
    // 7920 and 6120 twips at 15 per pixel; both fit in the 622 x 495 viewport, so both bars are
    // off.
    EXPECT_EQ(picture(), QRect(0, 0, 528, 408));
    EXPECT_FALSE(form.HScroll1->isEnabled());
    EXPECT_FALSE(form.VScroll1->isEnabled());
    EXPECT_FALSE(form.Zoom_Ori->isVisible());
    // The hidden Zoom_Ori keeps the picture at full resolution, 1584 x 1224.
    EXPECT_EQ(form.Zoom_Ori->picture().size(), QSize(1584, 1224));
    EXPECT_TRUE(boxes.shown.isEmpty()) << boxes.texts().join("\n").toStdString();
}

TEST_F(PreviewWindow, ZoomButtonsRedrawTheWholePictureAtTheNewSize)
{
    struct Case {
        const char* clicks;  // + Zoom In, - Zoom Out
        float zoom;
        QSize size;
        // A maximum counts steps of 10 twips: at 1.25 the picture is 660 - 622 = 38 pixels wider,
        // 570 twips, so 57; 510 - 495 = 15 pixels is 225 twips, so 22.
        int hMax, vMax;  // 0: the bar is disabled
    };
    const Case cases[] = {
        {"+", 1.25f, {660, 510}, 57, 22},
        {"++", 1.5f, {792, 612}, 255, 175},
        // 1.75 would be 10706 twips high: nothing changes. This was a reset to 1.0, and the
        // next "Zoom In" then made the picture smaller.
        {"+++", 1.5f, {792, 612}, 255, 175},
        {"++++", 1.5f, {792, 612}, 255, 175},
        {"+++-", 1.25f, {660, 510}, 57, 22},
        {"-", 0.75f, {396, 306}, 0, 0},
        {"---", 0.25f, {132, 102}, 0, 0},
        {"----", 0.25f, {132, 102}, 0, 0},
        {"----+", 0.5f, {264, 204}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clicks);
        // Each case shows the picture again, which resets the zoom to 1.0 (see
        // ANewPictureIsSetUpAfresh).
        show(invitation());
        for (const char* key = c.clicks; *key; ++key)
            *key == '+' ? zoomIn() : zoomOut();
        EXPECT_EQ(form.viewport().zoom(), c.zoom);
        EXPECT_EQ(picture(), QRect(QPoint(0, 0), c.size));
        // Drawn at the screen's own resolution from the large picture, not enlarged.
        EXPECT_EQ(form.Picture1->drawing().deviceIndependentSize().toSize(), c.size);
        EXPECT_EQ(form.HScroll1->isEnabled(), c.hMax > 0);
        EXPECT_EQ(form.VScroll1->isEnabled(), c.vMax > 0);
        if (c.hMax > 0)
            EXPECT_EQ(form.HScroll1->maximum(), c.hMax);
        if (c.vMax > 0)
            EXPECT_EQ(form.VScroll1->maximum(), c.vMax);
        // Every zoom puts both bars back at zero.
        EXPECT_EQ(bars(), QPoint(0, 0));
        // Hidden so the next show() presents the window anew.
        form.hide();
    }
    EXPECT_TRUE(boxes.shown.isEmpty()) << boxes.texts().join("\n").toStdString();
}

TEST_F(PreviewWindow, ScrollBarsMoveThePicture)
{
    show(invitation());
    zoomIn();
    zoomIn();
    // At zoom 1.5 one step of 10 twips moves the picture by one pixel.
    form.HScroll1->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(picture().topLeft(), QPoint(-1, 0)) << "one step is 10 twips";
    // The maximum, 255 steps, is 2550 twips or 170 pixels: 792 - 170 = 622, the viewport's width.
    form.HScroll1->setValue(form.HScroll1->maximum());
    EXPECT_EQ(picture().right() + 1, viewport().width());

    // Dragging the thumb moves the picture only when the thumb is released.
    form.VScroll1->setSliderDown(true);
    form.VScroll1->setSliderPosition(60);
    EXPECT_EQ(picture().top(), 0);
    form.VScroll1->setSliderDown(false);
    // On release: 60 steps are 600 twips, 40 pixels.
    EXPECT_EQ(picture().top(), -40);

    // Zooming out resets both the picture's position and the bars.
    zoomOut();
    EXPECT_EQ(picture().topLeft(), QPoint(0, 0));
    EXPECT_EQ(bars(), QPoint(0, 0));
}

TEST_F(PreviewWindow, DragMovesThePictureWithinTheViewportAndTheBarsFollowOnRelease)
{
    show(invitation());
    zoomIn();
    zoomIn();

    // Held down: the picture follows the mouse, the bars wait.
    drag({-100, -50}, false);
    EXPECT_EQ(picture().topLeft(), QPoint(-100, -50));
    EXPECT_EQ(bars(), QPoint(0, 0));
    QTest::mouseRelease(form.Picture1, Qt::LeftButton, {}, form.Picture1->rect().center());
    // 59 % of 255 and 43 % of 175 steps of 10 twips: where the drag left it.
    EXPECT_EQ(bars(), QPoint(150, 75));
    EXPECT_EQ(picture().topLeft(), QPoint(-100, -50));

    // Far past the edges: the picture stops with its far corner on the viewport's, and the bars
    // reach their maxima.
    drag({-2000, -2000});
    EXPECT_EQ(picture().bottomRight() + QPoint(1, 1), QPoint(viewport().width(), viewport().height()));
    EXPECT_EQ(bars(), QPoint(255, 175));

    drag({3000, 3000});
    EXPECT_EQ(picture().topLeft(), QPoint(0, 0));
    EXPECT_EQ(bars(), QPoint(0, 0));
    EXPECT_TRUE(boxes.shown.isEmpty()) << boxes.texts().join("\n").toStdString();
}

TEST_F(PreviewWindow, EveryPartOfThePictureCanBeReachedAtEveryZoom)
{
    struct Case {
        const char* what;
        QImage picture;
        int factors;
    };
    // Zoom factors from 0.25 in steps of 0.25: 0.25 to 1.5 is 6, 0.25 to 2.75 is 11.
    const Case cases[] = {{"invitation, up to 1.5", invitation(), 6},
                          {"small page, up to 2.75", smallPage(), 11}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        show(c.picture);
        // Starts at the smallest factor so every one is visited.
        while (form.viewport().zoom() > 0.25f)
            zoomOut();
        int factors = 0;
        for (float zoom = form.viewport().zoom();; zoom = form.viewport().zoom()) {
            SCOPED_TRACE(testing::Message() << "zoom " << zoom);
            ++factors;
            const QPoint farCorner(viewport().width(), viewport().height());
            // A bar is enabled exactly when the picture is larger than the viewport that way; each
            // is then pushed to its maximum.
            for (const auto& [bar, wide] : {std::pair{form.HScroll1, picture().width() > viewport().width()},
                                            std::pair{form.VScroll1, picture().height() > viewport().height()}}) {
                EXPECT_EQ(bar->isEnabled(), wide);
                bar->setValue(bar->maximum());
            }
            if (picture().width() > viewport().width())
                EXPECT_EQ(picture().right() + 1, farCorner.x());
            if (picture().height() > viewport().height())
                EXPECT_EQ(picture().bottom() + 1, farCorner.y());
            form.HScroll1->setValue(0);
            form.VScroll1->setValue(0);
            EXPECT_EQ(picture().topLeft(), QPoint(0, 0));

            // A picture smaller than the viewport goes against the far edges too.
            drag({-3000, -3000}, false);
            EXPECT_EQ(picture().bottomRight() + QPoint(1, 1), farCorner);
            QTest::mouseRelease(form.Picture1, Qt::LeftButton, {}, form.Picture1->rect().center());
            EXPECT_EQ(picture().bottomRight() + QPoint(1, 1), farCorner);
            drag({3000, 3000});
            EXPECT_EQ(picture().topLeft(), QPoint(0, 0));

            // The loop ends when "Zoom In" no longer raises the factor, i.e. at the largest one
            // allowed for this picture.
            zoomIn();
            if (form.viewport().zoom() <= zoom)
                break;
        }
        EXPECT_EQ(factors, c.factors);
        form.hide();
    }
    EXPECT_TRUE(boxes.shown.isEmpty()) << boxes.texts().join("\n").toStdString();
}

TEST_F(PreviewWindow, ANewPictureIsSetUpAfresh)
{
    show(invitation());
    zoomIn();
    zoomIn();
    drag({-100, -100});
    form.hide();

    show(smallPage());
    EXPECT_EQ(form.viewport().zoom(), 1.0f);
    // smallPage is 3960 x 3060 twips, 264 x 204 pixels; no zoom or scroll of the previous picture
    // carries over.
    EXPECT_EQ(picture(), QRect(0, 0, 264, 204));
    EXPECT_FALSE(form.HScroll1->isEnabled());
    EXPECT_FALSE(form.VScroll1->isEnabled());
    zoomIn();
    // 1.25 x 264 = 330 and 1.25 x 204 = 255.
    EXPECT_EQ(picture(), QRect(0, 0, 330, 255));
}

TEST_F(PreviewWindow, AFailedDragStepIsReportedWithItsLocationAndLine)
{
    // Exactly as wide as the viewport: the bar's percentage divides by zero.
    show(page(9332, 300, 1440));
    ASSERT_EQ(picture().width(), viewport().width());
    // The click's release runs Picture1_MouseUp; its error becomes one box.
    QTest::mouseClick(form.Picture1, Qt::LeftButton, {}, QPoint(10, 10));
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_TRUE(boxes.shown[0].text.contains("\nin Ravudadizo2021/08/31.Form2.Picture1_MouseUp at line 100\n"))
        << boxes.shown[0].text.toStdString();
    // The failed step leaves bars and picture where they were.
    EXPECT_EQ(bars(), QPoint(0, 0));
    EXPECT_EQ(picture().topLeft(), QPoint(0, 0));
}

TEST_F(PreviewWindow, ThePointerIsTheHandOverButtonsUnlessBusy)
{
    struct Case {
        const char* over;
        HoverPointer::State before, after;
    };
    // The state is forced to `before`, then moving over the widget must give `after`: buttons turn
    // Arrow into Custom, Busy stays over a button, Frame1 and the form's body give Arrow, Picture1
    // keeps Custom.
    const Case cases[] = {
        {"PushButton1", HoverPointer::State::Arrow, HoverPointer::State::Custom},
        {"PushButton6", HoverPointer::State::Arrow, HoverPointer::State::Custom},
        {"PushButton8", HoverPointer::State::Busy, HoverPointer::State::Busy},
        {"Frame1", HoverPointer::State::Custom, HoverPointer::State::Arrow},
        {"Form2", HoverPointer::State::Custom, HoverPointer::State::Arrow},
        {"Picture1", HoverPointer::State::Custom, HoverPointer::State::Custom},
    };
    show(invitation());
    const std::map<std::string, QWidget*> widgets = {
        {"PushButton1", form.PushButton1}, {"PushButton6", form.PushButton6},
        {"PushButton8", form.PushButton8}, {"Frame1", form.Frame1},
        {"Form2", &form},                  {"Picture1", form.Picture1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.over);
        form.pointer().set(c.before);
        QWidget* widget = widgets.at(c.over);
        // Two moves within the widget, then the pointer's state is read.
        QTest::mouseMove(widget, QPoint(1, 1));
        QTest::mouseMove(widget, QPoint(2, 2));
        EXPECT_EQ(form.pointer().state(), c.after);
    }
}
