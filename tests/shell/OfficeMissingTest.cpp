/*
 * Points the office directory at an empty folder and shows the details form. It checks that
 * exactly one box, the office-missing message, appears while no window is visible, and that the
 * program ends with the form hidden.
 */
#include "details/Form1.h"
#include "shell/Forms.h"
#include "shell/IsInstalled.h"
#include "shell/ProgramEnd.h"
#include "support/AnsweringMessageBoxes.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QFile>
#include <gtest/gtest.h>

TEST(StartUp, WithoutAnOfficeTellsWhyAndEndsBeforeAnyWindow)
{
    qputenv("ZOZAVEVED_OFFICE_DIR", QFile::encodeName(TestEnvironment::newFolder("no-office")));
    AnsweringMessageBoxes boxes;
    // Starts true so the test fails if no box ever opens; the hook resets it and ORs in every
    // visible top-level window.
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
    EXPECT_EQ(boxes.shown[0].text, IsInstalled::WordUnavailableMessage());
    // The message has five paragraphs separated by blank lines.
    EXPECT_EQ(boxes.shown[0].text.split("\n\n").size(), 5);
    EXPECT_TRUE(boxes.shown[0].text.startsWith("Error 842001. A normal instance of Word could not be created.\n\n1. Please"));
    EXPECT_TRUE(ProgramEnd::hasEnded());
    EXPECT_FALSE(windowShownDuringMessage);
    EXPECT_FALSE(details.isVisible());
}
