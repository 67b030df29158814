/*
 * Drives the details window in-process through its life. Each test restarts the program by
 * unloading all windows and presenting a fresh Form1, which loads from the same settings store the
 * real program writes. The checks cover layout and faces, tab order and whole-text selection on
 * entry, and the write of every keystroke to the store with its exact restore. They also cover the
 * hover pointer from a cursor file beside the program, a skin stylesheet, control-character
 * filtering, and load and store failures reported through recorded message boxes.
 */
#include "app/Forms.h"
#include "base/ProgramEnd.h"
#include "base/ProgramFiles.h"
#include "base/Settings.h"
#include "core/invitation/WeddingDetails.h"
#include "support/AnsweringMessageBoxes.h"
#include "support/SampleWedding.h"
#include "support/TestEnvironment.h"
#include "support/TestFiles.h"
#include "support/WidgetFace.h"
#include "windows/common/HoverPointer.h"
#include "windows/details/Form1.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QGroupBox>
#include <QImageWriter>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Uses the same organisation and application names that main.cpp sets, so this is the file the
// program writes. Tests read it raw or turn it into a folder to make writes fail.
QString storeFile()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, "Vodarevov", "Zozaveved").fileName();
}

// Reads the bytes on disk rather than going through QSettings, so a check sees only what has
// really been written out.
QByteArray storeOnDisk()
{
    return contentOf(storeFile());
}

// A fresh run of the program: the window is created and loaded anew from the store.
Form1& startProgram()
{
    // Unloading first drops the old window, so Forms::form1 builds and loads a new one. reset
    // clears the ended flag that a close may have set.
    Forms::unloadAll();
    ProgramEnd::reset();
    Form1& form = Forms::form1();
    form.present();
    // Waits for activation only when the window is shown. Later focus and selection checks need an
    // active window, and waiting on a hidden one would only run to the timeout.
    if (form.isVisible())
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
    return form;
}

// The eight fields in the order that SampleWedding and the restore checks use, which is not the
// tab order tested below.
QList<QLineEdit*> fieldsInOrder(Form1& f)
{
    return {f.txtBridesName,   f.txtGroomsName,  f.txtBridesParent, f.txtGroomsParent,
            f.txtWeddingDate,  f.txtWeddingYear, f.txtWeddingTime,  f.txtWeddingLocation};
}

// Two moves make sure a move event reaches the widget even when the pointer already sits at the
// first point.
void hover(QWidget* widget)
{
    QTest::mouseMove(widget, QPoint(3, 3));
    QTest::mouseMove(widget, QPoint(4, 4));
}

// A small .cur file: an .ico image with the cursor type and a hot spot.
void writeCursor(const QString& path, int hotX, int hotY)
{
    // Byte 2 is the ICO header's type word (1 for an icon, 2 for a cursor). The single directory
    // entry begins at byte 6, and in a cursor its words at entry offsets 4 and 6 hold the hot
    // spot's x and y, hence bytes 10 and 12.
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::black);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "ico").write(image);
    QByteArray bytes = buffer.data();
    bytes[2] = 2;
    bytes[10] = char(hotX);
    bytes[12] = char(hotY);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
}

class DetailsWindow : public ::testing::Test {
protected:
    void SetUp() override { TestEnvironment::clearSettings(); }
    void TearDown() override
    {
        // The cursor file sits in the program folder shared by every test, so it is removed even
        // after a failing test. Otherwise later starts would see a custom pointer or a load error.
        QFile::remove(ProgramFiles::ProgramFolder() + "/HAND-M.CUR");
        Forms::unloadAll();
        ProgramEnd::reset();
    }
    AnsweringMessageBoxes boxes;
};

}  // namespace

TEST_F(DetailsWindow, FirstRunOpensEmptyWithTheFocusInTheBridesName)
{
    Form1& form = startProgram();
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.windowTitle(), "Zozaveved");
    EXPECT_EQ(form.size(), QSize(536, 399));
    EXPECT_FALSE(form.windowFlags() & Qt::WindowMaximizeButtonHint);
    for (QLineEdit* field : fieldsInOrder(form))
        EXPECT_EQ(field->text(), "");
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == form.txtBridesName; }));
    EXPECT_TRUE(boxes.shown.isEmpty()) << boxes.texts().join("\n").toStdString();
}

TEST_F(DetailsWindow, ShowsItsButtonsFramesAndFieldsWhereTheLayoutPutsThem)
{
    Form1& form = startProgram();
    ASSERT_TRUE(form.isVisible());

    // The window: client area, caption, a fixed size without a maximize button, its face.
    EXPECT_EQ(form.size(), QSize(536, 399));
    EXPECT_EQ(form.minimumSize(), QSize(536, 399));
    EXPECT_EQ(form.maximumSize(), QSize(536, 399));
    EXPECT_FALSE(form.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(form.windowTitle(), "Zozaveved");
    EXPECT_EQ(face(&form), "Arial 9 pt bold");
    // Arial itself, or the face that has its measures.
    EXPECT_TRUE(QStringList({"Arial", "Liberation Sans"}).contains(QFontInfo(form.font()).family()))
        << QFontInfo(form.font()).family().toStdString();

    struct Control {
        QWidget* widget;
        QWidget* parent;
        const char* text;
        QRect pixels;  // in its parent
        const char* face;
    };
    // Geometry is relative to the parent; for the frames, the text compared is the group box
    // title.
    const Control controls[] = {
        {form.PushButton1, &form, "Start Creating Template", {8, 8, 520, 27}, "Arial 11.25 pt bold"},
        {form.PushButton2, &form, "Clear/Reset Data", {8, 42, 256, 27}, "Arial 11.25 pt bold"},
        {form.PushButton3, &form, "Load Sample/Example Data", {272, 42, 256, 27}, "Arial 11.25 pt bold"},
        {form.Frame1, &form, "Names", {8, 75, 520, 157}, "Arial 9 pt bold"},
        {form.Frame2, &form, "Schedule", {8, 236, 520, 154}, "Arial 9 pt bold"},
    };
    for (const Control& c : controls) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.widget->parentWidget(), c.parent);
        const auto* button = qobject_cast<QPushButton*>(c.widget);
        const auto* frame = qobject_cast<QGroupBox*>(c.widget);
        // Each control must be a push button or a group box; anything else stops that control's
        // checks.
        ASSERT_TRUE(button || frame);
        EXPECT_EQ(button ? button->text() : frame->title(), c.text);
        EXPECT_EQ(c.widget->geometry(), c.pixels);
        EXPECT_EQ(face(c.widget), c.face);
        EXPECT_TRUE(c.widget->isVisible());
    }

    // Each frame: four rows of a label and its field, the label 5 pixels below the field's top.
    struct Row {
        QGroupBox* frame;
        const char* label;
        QLineEdit* field;
        QPoint labelAt;
        QRect fieldPixels;
    };
    // Rows are 33 pixels apart: fields at y 18, 51, 84 and 117, and labels 5 lower at 23, 56, 89
    // and 122. Every field starts at x 108 and is 394 wide, so it ends at 502 inside the 520-wide
    // frame.
    const Row rows[] = {
        {form.Frame1, "Bride's Name:", form.txtBridesName, {12, 23}, {108, 18, 394, 25}},
        {form.Frame1, "Groom's Name:", form.txtGroomsName, {12, 56}, {108, 51, 394, 25}},
        {form.Frame1, "Bride's Parent:", form.txtBridesParent, {12, 89}, {108, 84, 394, 25}},
        {form.Frame1, "Groom's Parent:", form.txtGroomsParent, {12, 122}, {108, 117, 394, 25}},
        {form.Frame2, "Wedding Date:", form.txtWeddingDate, {12, 23}, {108, 18, 394, 25}},
        {form.Frame2, "Wedding Year:", form.txtWeddingYear, {12, 56}, {108, 51, 394, 25}},
        {form.Frame2, "Wedding Time:", form.txtWeddingTime, {12, 89}, {108, 84, 394, 25}},
        {form.Frame2, "Location:", form.txtWeddingLocation, {12, 122}, {108, 117, 394, 25}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        // Labels are found by their text within the frame, and exactly one must match, so a
        // duplicated caption fails.
        QList<QLabel*> labels;
        for (QLabel* label : row.frame->findChildren<QLabel*>())
            if (label->text() == row.label)
                labels << label;
        ASSERT_EQ(labels.size(), 1);
        EXPECT_EQ(labels[0]->pos(), row.labelAt);
        EXPECT_EQ(face(labels[0]), "Arial 9 pt bold");
        EXPECT_TRUE(labels[0]->isVisible());
        // The whole label is seen, left of its field.
        EXPECT_EQ(labels[0]->size(), labels[0]->sizeHint());
        EXPECT_LT(labels[0]->geometry().right(), row.fieldPixels.left());
        EXPECT_EQ(row.field->parentWidget(), row.frame);
        EXPECT_EQ(row.field->geometry(), row.fieldPixels);
        EXPECT_EQ(face(row.field), "Arial 9 pt bold");
        EXPECT_TRUE(row.field->isVisible());
    }
    // The totals catch stray controls: eight labels across both frames, eight fields and three
    // buttons in the whole window.
    EXPECT_EQ(form.Frame1->findChildren<QLabel*>().size() + form.Frame2->findChildren<QLabel*>().size(), 8);
    EXPECT_EQ(form.findChildren<QLineEdit*>().size(), 8);
    EXPECT_EQ(form.findChildren<QPushButton*>().size(), 3);

    // White behind the controls: the window round the frames, and the frames right of their
    // fields, where the style lays its panel a shade off white.
    EXPECT_EQ(form.palette().color(QPalette::Window), QColor(Qt::white));
    for (QGroupBox* frame : {form.Frame1, form.Frame2})
        EXPECT_EQ(frame->palette().color(QPalette::Window), QColor(Qt::white));
    const QImage seen = form.grab().toImage();
    // The bottom-left margin, the right margin and the left margin are all outside the frames and
    // must be pure white.
    for (const QPoint& blank : {QPoint(4, 395), QPoint(532, 200), QPoint(3, 150)})
        EXPECT_EQ(QColor(seen.pixel(blank)), QColor(Qt::white)) << blank.x() << "," << blank.y();
    // x 518 is right of the fields, which end at 8 + 502 = 510 in window coordinates, and still
    // inside the frames, which end at 528. There, any channel of 250 or more is accepted as near
    // white.
    for (const QPoint& inFrame : {QPoint(518, 150), QPoint(518, 330)}) {
        const QColor c = seen.pixelColor(inFrame);
        EXPECT_TRUE(c.red() >= 250 && c.green() >= 250 && c.blue() >= 250)
            << inFrame.x() << "," << inFrame.y() << ": " << c.name().toStdString();
    }
    EXPECT_TRUE(boxes.shown.isEmpty()) << boxes.texts().join("\n").toStdString();
}

TEST_F(DetailsWindow, EveryKeystrokeReachesTheStoreAndTheNextRunShowsExactlyWhatWasTyped)
{
    Form1& form = startProgram();
    form.txtWeddingLocation->setFocus();
    QString typed;
    // Checked after every key, so a write delayed to focus loss or a timer fails at the first
    // letter. The key reads Wedding%20Location because the INI store escapes the space.
    for (QChar c : QString("Castle")) {
        QTest::keyClick(form.txtWeddingLocation, c.toLatin1());
        typed += c;
        EXPECT_TRUE(storeOnDisk().contains("Wedding%20Location=" + typed.toUtf8())) << storeOnDisk().toStdString();
    }

    // Leading and trailing spaces, quotes, an ampersand, an empty value and non-Latin letters must
    // all come back unchanged, so nothing may trim or escape them on the way.
    const QStringList values = {"  Savannah Lynne ", "O'Neil", "Mr. & Mrs. D'Arcy", "",
                                "Saturday, The 27th", "Two Thousand, \"Fifteen\"", "Eleven O'Clock",
                                "Zoë's Château, 李"};
    const QList<QLineEdit*> fields = fieldsInOrder(form);
    for (int i = 0; i < fields.size(); ++i) {
        fields[i]->selectAll();
        fields[i]->insert(values[i]);  // as typed or pasted
    }

    Form1& again = startProgram();
    const QList<QLineEdit*> restored = fieldsInOrder(again);
    for (int i = 0; i < restored.size(); ++i)
        EXPECT_EQ(restored[i]->text(), values[i]) << i;
    // On start the first field takes the focus with its whole text selected.
    EXPECT_TRUE(QTest::qWaitFor([&] { return again.txtBridesName->selectedText() == values[0]; }));
}

TEST_F(DetailsWindow, SampleDataAndClearingReachTheStore)
{
    Form1& form = startProgram();
    form.PushButton3->click();
    EXPECT_EQ(form.txtGroomsName->text(), "Jeremy Ryan Anderson");
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(fieldsInOrder(form)[i]->text(), SampleWedding[i]) << fieldsInOrder(form)[i]->objectName().toStdString();
    Form1& restarted = startProgram();
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(fieldsInOrder(restarted)[i]->text(), SampleWedding[i]);

    // Clearing must write empty strings, not remove keys; the "absent" default would show if a key
    // were gone.
    restarted.PushButton2->click();
    startProgram();
    for (const QString& key : {"Bride's Name", "Groom's Parent", "Wedding Time", "Wedding Location"})
        EXPECT_EQ(Settings::ReadSetting(key, "absent"), "") << key.toStdString();
}

TEST_F(DetailsWindow, TabbingFollowsTheTableAndSelectsTheWholeText)
{
    Form1& form = startProgram();
    form.PushButton3->click();
    form.txtBridesName->setFocus();
    // Tab runs down the names, then Location, Time, Date and Year (the reverse of the schedule's
    // rows), then the three buttons from the top.
    const QList<QWidget*> order = {form.txtGroomsName,   form.txtBridesParent, form.txtGroomsParent,
                                   form.txtWeddingLocation, form.txtWeddingTime, form.txtWeddingDate,
                                   form.txtWeddingYear,  form.PushButton1,     form.PushButton2,
                                   form.PushButton3};
    for (QWidget* expected : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), expected) << expected->objectName().toStdString();
        if (auto* field = qobject_cast<QLineEdit*>(expected)) {
            // qWait(0) lets a selection queued by the focus-in run before it is checked.
            QTest::qWait(0);
            EXPECT_EQ(field->selectedText(), field->text());
        }
    }
    // A click into a field selects its whole text as well.
    QTest::mouseClick(form.txtWeddingDate, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(QTest::qWaitFor([&] { return form.txtWeddingDate->selectedText() == form.txtWeddingDate->text(); }));
}

TEST_F(DetailsWindow, TheHandShowsOverButtonsButNeverOverTheHourglass)
{
    // A hot spot of (9, 2) lets the loaded cursor be told apart from any cursor the style gives.
    writeCursor(ProgramFiles::ProgramFolder() + "/HAND-M.CUR", 9, 2);
    Form1& form = startProgram();
    ASSERT_TRUE(form.pointer().hasCustom());
    hover(form.PushButton2);
    EXPECT_EQ(form.cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(form.cursor().hotSpot(), QPoint(9, 2));
    // Over a field, the pointer state goes back to Arrow.
    hover(form.txtGroomsName);
    EXPECT_EQ(form.pointer().state(), HoverPointer::State::Arrow);
    hover(form.PushButton1);
    hover(form.Frame1->findChildren<QLabel*>().first());  // labels leave the pointer alone
    EXPECT_EQ(form.cursor().shape(), Qt::BitmapCursor);
    // The frame's own area, away from any button, turns the pointer back to the arrow.
    hover(form.Frame2);
    EXPECT_EQ(form.cursor().shape(), Qt::ArrowCursor);

    // Once Busy, hovering a button or a field leaves the wait cursor in place.
    form.pointer().set(HoverPointer::State::Busy);
    hover(form.PushButton1);
    hover(form.txtWeddingYear);
    EXPECT_EQ(form.cursor().shape(), Qt::WaitCursor);
}

TEST_F(DetailsWindow, WithoutTheCursorFileButtonsShowTheArrowAndNothingIsReported)
{
    Form1& form = startProgram();
    hover(form.PushButton3);
    EXPECT_EQ(form.cursor().shape(), Qt::ArrowCursor);
    EXPECT_TRUE(boxes.shown.isEmpty());
}

TEST_F(DetailsWindow, AFailingLoadStepIsReportedAndTheWindowStillOpens)
{
    // Text in place of a cursor makes one load step fail. The failure is expected to be reported
    // exactly once, and loading carries on, as the stored groom's name still reaches its field.
    QFile broken(ProgramFiles::ProgramFolder() + "/HAND-M.CUR");
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a cursor at all, just text");
    broken.close();
    Settings::WriteSetting("Groom's Name", "Jeremy");

    Form1& form = startProgram();
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.shown[0].title, "Application Error");
    // Matched with its surrounding line breaks, so the location must stand on its own line,
    // followed by a blank line.
    EXPECT_TRUE(boxes.shown[0].text.contains("\nin Ravudadizo2021/08/31.Form1.Form_Load at line 108\n\n"))
        << boxes.shown[0].text.toStdString();
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.txtGroomsName->text(), "Jeremy");
}

TEST_F(DetailsWindow, ASkinFileBesideTheProgramStylesTheWindow)
{
    // The skin is read from o.cjs in folder x beside the program. The folder is deleted right
    // after the start, so the later checks show the stylesheet was taken at load.
    const QString folder = ProgramFiles::ProgramFolder() + "/x";
    QDir().mkpath(folder);
    QFile skin(folder + "/o.cjs");
    ASSERT_TRUE(skin.open(QIODevice::WriteOnly));
    skin.write("QPushButton { color: #602020; }");
    skin.close();
    Form1& skinned = startProgram();
    QDir(folder).removeRecursively();
    EXPECT_EQ(skinned.styleSheet(), "QPushButton { color: #602020; }");
    // With a skin, the white is dropped: the window takes the application's button colour and the
    // fields take its base colour.
    EXPECT_EQ(skinned.palette().color(QPalette::Window), QApplication::palette().color(QPalette::Button));
    EXPECT_EQ(skinned.txtBridesName->palette().color(QPalette::Base), QApplication::palette().color(QPalette::Base));

    // Starting again without the file gives no stylesheet and the white window back.
    Form1& plain = startProgram();
    EXPECT_EQ(plain.styleSheet(), "");
    EXPECT_EQ(plain.palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_TRUE(boxes.shown.isEmpty());
}

TEST_F(DetailsWindow, ClosingEndsTheProgram)
{
    Form1& form = startProgram();
    form.txtBridesName->setText("Kept");
    // hasEnded shows that closing reached the end of the program. The name is in the store with no
    // save on close, since each change is written as it is made.
    form.close();
    EXPECT_TRUE(ProgramEnd::hasEnded());
    EXPECT_EQ(Settings::ReadSetting("Bride's Name", ""), "Kept");
}

TEST_F(DetailsWindow, ControlCharactersNeverReachTheFieldsTheStoreOrTheOffice)
{
    // A value stored by an earlier version: cleaned as it is loaded, and the store with it.
    Settings::WriteSetting("Bride's Name", QString("Sav") + QChar(3) + "annah" + QChar(7) + QChar(8));
    // Characters 3, 7 and 8 are stripped on load, and the cleaned value is written back to the
    // store.
    Form1& form = startProgram();
    EXPECT_EQ(form.txtBridesName->text(), "Savannah");
    EXPECT_EQ(Settings::ReadSetting("Bride's Name", ""), "Savannah");

    // Pasted or typed: dropped, the rest is taken, a tab stays, and the cursor stays after
    // what was pasted.
    form.txtWeddingTime->setText("Noon");
    form.txtWeddingTime->setCursorPosition(0);
    // NUL, 0x13 and 0x1f are dropped while the tab stays. "High\tat " is 8 characters, so the
    // cursor ends at 8, just before Noon.
    QApplication::clipboard()->setText(QString("High") + QChar(0) + QChar(0x13) + "\t" + QChar(0x1f) + "at ");
    form.txtWeddingTime->paste();
    EXPECT_EQ(form.txtWeddingTime->text(), "High\tat Noon");
    EXPECT_EQ(form.txtWeddingTime->cursorPosition(), 8);
    EXPECT_EQ(Settings::ReadSetting("Wedding Time", ""), "High\tat Noon");
    QTest::keyClick(form.txtWeddingTime, Qt::Key_G, Qt::ControlModifier);  // a BEL as a key
    EXPECT_EQ(form.txtWeddingTime->text(), "High\tat Noon");
    // details() is what goes to the office, and it holds the same cleaned text.
    EXPECT_EQ(form.details().value("Wedding Time"), "High\tat Noon");
    EXPECT_TRUE(boxes.shown.isEmpty()) << boxes.texts().join("\n").toStdString();
}

TEST_F(DetailsWindow, ComingBackToTheWindowKeepsTheCursorAndEnteringAFieldSelects)
{
    Form1& form = startProgram();
    QLineEdit* field = form.txtWeddingLocation;
    field->setText("Castle By The Sea");
    // Starts from a Tab focus, then qWait(0), so its deferred select-all runs before the cases
    // begin.
    field->setFocus(Qt::TabFocusReason);
    QTest::qWait(0);
    struct Case {
        const char* what;
        Qt::FocusReason reason;
        bool selects;
    };
    const Case cases[] = {
        {"Tab", Qt::TabFocusReason, true},
        {"Shift+Tab", Qt::BacktabFocusReason, true},
        {"a click", Qt::MouseFocusReason, true},
        {"back from another program", Qt::ActiveWindowFocusReason, false},
        {"a dialog or menu closed", Qt::PopupFocusReason, false},
        {"the program moved the focus", Qt::OtherFocusReason, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cursor is put at 6 before each event, so a case that must not select can be shown to
        // keep it.
        field->setCursorPosition(6);
        // Focus-in events are sent directly, so each reason is tried without moving the real
        // focus. Only Tab, Shift+Tab and a click select the whole text.
        QFocusEvent focusIn(QEvent::FocusIn, c.reason);
        QApplication::sendEvent(field, &focusIn);
        QTest::qWait(0);
        EXPECT_EQ(field->selectedText(), c.selects ? field->text() : QString());
        if (!c.selects)
            EXPECT_EQ(field->cursorPosition(), 6);
    }
}

TEST_F(DetailsWindow, AValueLongerThanALineEditTakesIsKeptWhole)
{
    // The value is 48,000 characters, beyond QLineEdit's default maxLength of 32767, so a field
    // that cut it short would lose the tail. It must load, survive a restart and stay whole in the
    // store.
    const QString longer = QString("Grand Hall, ").repeated(4000);  // 48,000 characters
    Settings::WriteSetting("Wedding Location", longer);
    Form1& form = startProgram();
    EXPECT_EQ(form.txtWeddingLocation->text(), longer);
    Form1& again = startProgram();
    EXPECT_EQ(again.txtWeddingLocation->text(), longer);
    EXPECT_EQ(Settings::ReadSetting("Wedding Location", ""), longer);
}

TEST_F(DetailsWindow, TheStoreFailureMessageWaitsUntilTheKeyIsInTheField)
{
    Form1& form = startProgram();
    form.txtBridesName->setFocus();
    // A folder where the store's file should be: every write fails.
    QFile::remove(storeFile());
    QDir().mkpath(storeFile());
    QString heldWhileShown;
    // Records the field's text at the moment the box is up.
    boxes.whileOpen = [&](const MessageBoxes::Box&) { heldWhileShown = form.txtBridesName->text(); };

    // Typing "ab" without running the event loop shows no box yet. The qWait(0) then lets the held
    // report appear with "ab" already in the field. The later "c" fails too, but no second box is
    // shown.
    QTest::keyClicks(form.txtBridesName, "ab");
    EXPECT_EQ(form.txtBridesName->text(), "ab");
    EXPECT_TRUE(boxes.shown.isEmpty());  // not in the middle of the keystrokes
    QTest::qWait(0);
    QTest::keyClicks(form.txtBridesName, "c");
    QTest::qWait(0);
    // Removing the folder lets the store be written again after this test.
    QDir().rmdir(storeFile());

    ASSERT_EQ(boxes.shown.size(), 1);  // once
    EXPECT_TRUE(boxes.shown[0].text.contains("will not be there the next time")) << boxes.shown[0].text.toStdString();
    EXPECT_EQ(heldWhileShown, "ab");
    EXPECT_EQ(form.txtBridesName->text(), "abc");
}
