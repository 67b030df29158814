/*
 * Checks the program without an office. At start-up one five-paragraph message is shown before any
 * window and the program ends; a generation then reports each failing step as an Application Error
 * and still shows a preview with no document left. ZOZAVEVED_OFFICE_DIR is set by the first test
 * and never restored, so it stays set for the rest of the process.
 */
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
    "Error 842001. A normal instance of LibreOffice Writer could not be created.\n\n"
    "1. Please make sure LibreOffice Writer is installed on this computer (on Debian: sudo apt install "
    "libreoffice-writer-nogui).\n\n"
    "2. Please open LibreOffice Writer normally and make sure a blank document opens immediately without "
    "any interrupting window (such as a document recovery window).\n\n"
    "3. Please make sure that when you double-click on a DOC or DOCX file that LibreOffice Writer opens "
    "normally without any interrupting messages.\n\n"
    "4. LibreOffice is looked for in /usr/lib/libreoffice/program and the other usual folders. For an "
    "office installed elsewhere, set ZOZAVEVED_OFFICE_DIR to its program folder.";

}  // namespace

TEST(StartUp, WithoutAnOfficeTellsWhyAndEndsBeforeAnyWindow)
{
    // Points the office search at a new, empty folder.
    qputenv("ZOZAVEVED_OFFICE_DIR", QFile::encodeName(TestEnvironment::newFolder("no-office")));
    AnsweringMessageBoxes boxes;
    bool windowShownDuringMessage = true;
    // Runs while the box is open: the flag is reset, then set by any visible top-level window, so
    // it ends false only if none was visible then.
    boxes.whileOpen = [&](const MessageBoxes::Box&) {
        windowShownDuringMessage = false;
        for (QWidget* window : QApplication::topLevelWidgets())
            windowShownDuringMessage |= window->isVisible();
    };

    Form1& details = Forms::form1();
    details.present();

    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.shown[0].title, "Zozaveved");
    EXPECT_EQ(boxes.shown[0].icon, MessageBoxes::Icon::None);
    EXPECT_EQ(boxes.shown[0].text, OfficeMissingMessage);
    // Split at blank lines the text gives five parts: the error line and four numbered points.
    EXPECT_EQ(boxes.shown[0].text.split("\n\n").size(), 5);
    EXPECT_TRUE(ProgramEnd::hasEnded());
    EXPECT_FALSE(windowShownDuringMessage);
    EXPECT_FALSE(details.isVisible());
}

TEST(Generation, WithoutAnOfficeReportsEachFailingStepThenShowsThePreview)
{
    AnsweringMessageBoxes boxes;
    Form1& details = Forms::form1();  // loaded by the test above, or now
    // The start-up check above ended the program, so the end is reset before presenting again.
    ProgramEnd::reset();
    details.present();
    // Drops the start-up message so only the generation's boxes are compared.
    boxes.shown.clear();

    details.PushButton1->click();

    QStringList lines;
    for (const MessageBoxes::Box& box : boxes.shown) {
        EXPECT_EQ(box.title, "Application Error");
        // The second line of each message is its location line; comparing the whole list checks
        // both order and count.
        lines << box.text.section("\n", 1, 1);
    }
    QStringList expected;
    // Listed in order, with repeats, so the same location has to be reported once for each repeat.
    for (int line : {176, 178, 216, 216, 216, 216, 216, 216, 216, 216, 242, 254, 258})
        expected << QString("in Ravudadizo2021/08/31.WeddingInvitation.GenerateWeddingInvitation at line %1").arg(line);
    EXPECT_EQ(lines, expected) << boxes.texts().join("\n---\n").toStdString();
    EXPECT_TRUE(Forms::isForm2Loaded());
    EXPECT_TRUE(Forms::form2().isVisible());
    EXPECT_FALSE(details.isVisible());
    // No empty stand-in for a document is left to be saved.
    EXPECT_FALSE(QFile::exists(Forms::form2().mWordFile));
    // Busy flag and cursor are restored even though every office step failed.
    EXPECT_FALSE(details.mBusy);
    EXPECT_EQ(details.cursor().shape(), Qt::ArrowCursor);
}
