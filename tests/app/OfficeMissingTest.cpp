#include "app/Forms.h"
#include "base/ProgramEnd.h"
#include "support/AnsweringMessageBoxes.h"
#include "support/TestEnvironment.h"
#include "windows/details/Form1.h"
#include "windows/preview/Form2.h"

#include <QApplication>
#include <QPushButton>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// The message users see when the office cannot be started, word for word.
const QString OfficeMissingMessage =
    "Error 842001. A normal instance of Word could not be created.\n\n"
    "1. Please make sure Word is installed on this computer.\n\n"
    "2. Please open Word normally and make sure a blank document opens immediately without any "
    "interrupting window (such as an Word file recovery window).\n\n"
    "3. Please make sure that when you double-click on a DOC or DOCX file that Word opens normally "
    "without any interrupting messages.\n\n"
    "4. All versions of Word are supported by this software except for the rare Word Starter and "
    "Student editions.";

}  // namespace

TEST(StartUp, WithoutAnOfficeTellsWhyAndEndsBeforeAnyWindow)
{
    qputenv("ZOZAVEVED_OFFICE_DIR", QFile::encodeName(TestEnvironment::newFolder("no-office")));
    AnsweringMessageBoxes boxes;
    bool windowShownDuringMessage = true;
    boxes.whileOpen = [&](const MessageBoxes::Box&) {
        windowShownDuringMessage = false;
        for (QWidget* window : QApplication::topLevelWidgets())
            windowShownDuringMessage |= window->isVisible();
    };

    Form1& details = Forms::form1();
    details.showCentred();

    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.shown[0].title, "Zozaveved");
    EXPECT_EQ(boxes.shown[0].icon, MessageBoxes::Icon::None);
    EXPECT_EQ(boxes.shown[0].text, OfficeMissingMessage);
    EXPECT_EQ(boxes.shown[0].text.split("\n\n").size(), 5);
    EXPECT_TRUE(ProgramEnd::hasEnded());
    EXPECT_FALSE(windowShownDuringMessage);
    EXPECT_FALSE(details.isVisible());
}

TEST(Generation, WithoutAnOfficeReportsEachFailingStepThenShowsThePreview)
{
    AnsweringMessageBoxes boxes;
    Form1& details = Forms::form1();  // loaded by the test above, or now
    ProgramEnd::reset();
    details.showCentred();
    boxes.shown.clear();

    details.PushButton1->click();

    QStringList lines;
    for (const MessageBoxes::Box& box : boxes.shown) {
        EXPECT_EQ(box.title, "Application Error");
        lines << box.text.section("\n", 1, 1);
    }
    QStringList expected;
    for (int line : {176, 178, 216, 216, 216, 216, 216, 216, 216, 216, 242, 254, 258})
        expected << QString("in Ravudadizo2021/08/31.WeddingInvitation.GenerateWeddingInvitation at line %1").arg(line);
    EXPECT_EQ(lines, expected) << boxes.texts().join("\n---\n").toStdString();
    EXPECT_TRUE(Forms::isForm2Loaded());
    EXPECT_TRUE(Forms::form2().isVisible());
    EXPECT_FALSE(details.isVisible());
    // No empty stand-in for a document is left to be saved.
    EXPECT_FALSE(QFile::exists(Forms::form2().mWordFile));
    EXPECT_FALSE(details.mBusy);
    EXPECT_EQ(details.cursor().shape(), Qt::ArrowCursor);
}
