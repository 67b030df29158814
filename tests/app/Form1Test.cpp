#include "app/Forms.h"
#include "base/ProgramEnd.h"
#include "base/SharedProcedures.h"
#include "core/invitation/WeddingDetails.h"
#include "support/AnsweringMessageBoxes.h"
#include "support/TestEnvironment.h"
#include "windows/common/HoverPointer.h"
#include "windows/details/Form1.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFile>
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

QString storeFile()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, "Vodarevov", "Zozaveved").fileName();
}

QByteArray storeOnDisk()
{
    QFile file(storeFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A fresh run of the program: the window is created and loaded anew from the store.
Form1& startProgram()
{
    Forms::unloadAll();
    ProgramEnd::reset();
    Form1& form = Forms::form1();
    form.showCentred();
    if (form.isVisible())
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
    return form;
}

QList<QLineEdit*> fieldsInOrder(Form1& f)
{
    return {f.txtBridesName,   f.txtGroomsName,  f.txtBridesParent, f.txtGroomsParent,
            f.txtWeddingDate,  f.txtWeddingYear, f.txtWeddingTime,  f.txtWeddingLocation};
}

void hover(QWidget* widget)
{
    QTest::mouseMove(widget, QPoint(3, 3));
    QTest::mouseMove(widget, QPoint(4, 4));
}

// A small .cur file: an .ico image with the cursor type and a hot spot.
void writeCursor(const QString& path, int hotX, int hotY)
{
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
        QFile::remove(Main::ProgramFolder() + "/HAND-M.CUR");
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

TEST_F(DetailsWindow, EveryKeystrokeReachesTheStoreAndTheNextRunShowsExactlyWhatWasTyped)
{
    Form1& form = startProgram();
    form.txtWeddingLocation->setFocus();
    QString typed;
    for (QChar c : QString("Castle")) {
        QTest::keyClick(form.txtWeddingLocation, c.toLatin1());
        typed += c;
        EXPECT_TRUE(storeOnDisk().contains("Wedding%20Location=" + typed.toUtf8())) << storeOnDisk().toStdString();
    }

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
    EXPECT_TRUE(QTest::qWaitFor([&] { return again.txtBridesName->selectedText() == values[0]; }));
}

TEST_F(DetailsWindow, SampleDataAndClearingReachTheStore)
{
    Form1& form = startProgram();
    form.PushButton3->click();
    const QStringList sample = WeddingDetails::sample().inWindowOrder();
    EXPECT_EQ(form.txtGroomsName->text(), "Jeremy Ryan Anderson");
    Form1& restarted = startProgram();
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(fieldsInOrder(restarted)[i]->text(), sample[i]);

    restarted.PushButton2->click();
    startProgram();
    for (const QString& key : {"Bride's Name", "Groom's Parent", "Wedding Time", "Wedding Location"})
        EXPECT_EQ(Main::ReadSetting(key, "absent"), "") << key.toStdString();
}

TEST_F(DetailsWindow, TabbingFollowsTheTableAndSelectsTheWholeText)
{
    Form1& form = startProgram();
    form.PushButton3->click();
    form.txtBridesName->setFocus();
    const QList<QWidget*> order = {form.txtGroomsName,   form.txtBridesParent, form.txtGroomsParent,
                                   form.txtWeddingLocation, form.txtWeddingTime, form.txtWeddingDate,
                                   form.txtWeddingYear,  form.PushButton1,     form.PushButton2,
                                   form.PushButton3};
    for (QWidget* expected : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), expected) << expected->objectName().toStdString();
        if (auto* field = qobject_cast<QLineEdit*>(expected)) {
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
    writeCursor(Main::ProgramFolder() + "/HAND-M.CUR", 9, 2);
    Form1& form = startProgram();
    ASSERT_TRUE(form.pointer().hasCustom());
    hover(form.PushButton2);
    EXPECT_EQ(form.cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(form.cursor().hotSpot(), QPoint(9, 2));
    hover(form.txtGroomsName);
    EXPECT_EQ(form.pointer().state(), HoverPointer::State::Arrow);
    hover(form.PushButton1);
    hover(form.Frame1->findChildren<QLabel*>().first());  // labels leave the pointer alone
    EXPECT_EQ(form.cursor().shape(), Qt::BitmapCursor);
    hover(form.Frame2);
    EXPECT_EQ(form.cursor().shape(), Qt::ArrowCursor);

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
    QFile broken(Main::ProgramFolder() + "/HAND-M.CUR");
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a cursor at all, just text");
    broken.close();
    Main::WriteSetting("Groom's Name", "Jeremy");

    Form1& form = startProgram();
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.shown[0].title, "Application Error");
    EXPECT_TRUE(boxes.shown[0].text.contains("\nin Ravudadizo2021/08/31.Form1.Form_Load at line 108\n\n"))
        << boxes.shown[0].text.toStdString();
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.txtGroomsName->text(), "Jeremy");
}

TEST_F(DetailsWindow, ASkinFileBesideTheProgramStylesTheWindow)
{
    const QString folder = Main::ProgramFolder() + "/x";
    QDir().mkpath(folder);
    QFile skin(folder + "/o.cjs");
    ASSERT_TRUE(skin.open(QIODevice::WriteOnly));
    skin.write("QPushButton { color: #602020; }");
    skin.close();
    Form1& skinned = startProgram();
    QDir(folder).removeRecursively();
    EXPECT_EQ(skinned.styleSheet(), "QPushButton { color: #602020; }");
    EXPECT_EQ(skinned.palette().color(QPalette::Window), QApplication::palette().color(QPalette::Button));
    EXPECT_EQ(skinned.txtBridesName->palette().color(QPalette::Base), QApplication::palette().color(QPalette::Base));

    Form1& plain = startProgram();
    EXPECT_EQ(plain.styleSheet(), "");
    EXPECT_EQ(plain.palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_TRUE(boxes.shown.isEmpty());
}

TEST_F(DetailsWindow, ClosingEndsTheProgram)
{
    Form1& form = startProgram();
    form.txtBridesName->setText("Kept");
    form.close();
    EXPECT_TRUE(ProgramEnd::hasEnded());
    EXPECT_EQ(Main::ReadSetting("Bride's Name", ""), "Kept");
}

TEST_F(DetailsWindow, ControlCharactersNeverReachTheFieldsTheStoreOrTheOffice)
{
    // A value stored by an earlier version: cleaned as it is loaded, and the store with it.
    Main::WriteSetting("Bride's Name", QString("Sav") + QChar(3) + "annah" + QChar(7) + QChar(8));
    Form1& form = startProgram();
    EXPECT_EQ(form.txtBridesName->text(), "Savannah");
    EXPECT_EQ(Main::ReadSetting("Bride's Name", ""), "Savannah");

    // Pasted or typed: dropped, the rest is taken, a tab stays, and the cursor stays after
    // what was pasted.
    form.txtWeddingTime->setText("Noon");
    form.txtWeddingTime->setCursorPosition(0);
    QApplication::clipboard()->setText(QString("High") + QChar(0) + QChar(0x13) + "\t" + QChar(0x1f) + "at ");
    form.txtWeddingTime->paste();
    EXPECT_EQ(form.txtWeddingTime->text(), "High\tat Noon");
    EXPECT_EQ(form.txtWeddingTime->cursorPosition(), 8);
    EXPECT_EQ(Main::ReadSetting("Wedding Time", ""), "High\tat Noon");
    QTest::keyClick(form.txtWeddingTime, Qt::Key_G, Qt::ControlModifier);  // a BEL as a key
    EXPECT_EQ(form.txtWeddingTime->text(), "High\tat Noon");
    EXPECT_EQ(form.details().value("Wedding Time"), "High\tat Noon");
    EXPECT_TRUE(boxes.shown.isEmpty()) << boxes.texts().join("\n").toStdString();
}

TEST_F(DetailsWindow, ComingBackToTheWindowKeepsTheCursorAndEnteringAFieldSelects)
{
    Form1& form = startProgram();
    QLineEdit* field = form.txtWeddingLocation;
    field->setText("Castle By The Sea");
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
        field->setCursorPosition(6);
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
    const QString longer = QString("Grand Hall, ").repeated(4000);  // 48,000 characters
    Main::WriteSetting("Wedding Location", longer);
    Form1& form = startProgram();
    EXPECT_EQ(form.txtWeddingLocation->text(), longer);
    Form1& again = startProgram();
    EXPECT_EQ(again.txtWeddingLocation->text(), longer);
    EXPECT_EQ(Main::ReadSetting("Wedding Location", ""), longer);
}

TEST_F(DetailsWindow, TheStoreFailureMessageWaitsUntilTheKeyIsInTheField)
{
    Form1& form = startProgram();
    form.txtBridesName->setFocus();
    // A folder where the store's file should be: every write fails.
    QFile::remove(storeFile());
    QDir().mkpath(storeFile());
    QString heldWhileShown;
    boxes.whileOpen = [&](const MessageBoxes::Box&) { heldWhileShown = form.txtBridesName->text(); };

    QTest::keyClicks(form.txtBridesName, "ab");
    EXPECT_EQ(form.txtBridesName->text(), "ab");
    EXPECT_TRUE(boxes.shown.isEmpty());  // not in the middle of the keystrokes
    QTest::qWait(0);
    QTest::keyClicks(form.txtBridesName, "c");
    QTest::qWait(0);
    QDir().rmdir(storeFile());

    ASSERT_EQ(boxes.shown.size(), 1);  // once
    EXPECT_TRUE(boxes.shown[0].text.contains("will not be there the next time")) << boxes.shown[0].text.toStdString();
    EXPECT_EQ(heldWhileShown, "ab");
    EXPECT_EQ(form.txtBridesName->text(), "abc");
}
