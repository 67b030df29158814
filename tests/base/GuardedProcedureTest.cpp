/*
 * Checks how a statement that throws becomes one error box while the procedure carries on.
 * ShowErrorReport builds the message from a description, a procedure name and a line number, and
 * GuardedProcedure::run and test wrap single statements and report through it. Tests that expect
 * boxes first create AnsweringMessageBoxes, which records each box in shown instead of displaying
 * it. EndProgram stops guarded statements until ProgramEnd::reset, which each test that ends the
 * program calls so that later tests still run their statements.
 */
#include "base/ErrorReport.h"
#include "base/Failure.h"
#include "base/GuardedProcedure.h"
#include "base/ProgramEnd.h"
#include "support/AnsweringMessageBoxes.h"

#include <QTest>
#include <csignal>
#include <gtest/gtest.h>

TEST(ErrorReport, HasTheExactTextTitleIconAndButton)
{
    AnsweringMessageBoxes boxes;
    ShowErrorReport("Permission denied", "Form2.PushButton6_Click", 110);
    // ASSERT rather than EXPECT, so shown[0] is never read from an empty list.
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.shown[0].text,
              "Permission denied\nin Ravudadizo2021/08/31.Form2.PushButton6_Click at line 110\n\n"
              "Please email screenshot of this message to support@zozaveved.com");
    EXPECT_EQ(boxes.shown[0].title, "Application Error");
    EXPECT_EQ(boxes.shown[0].icon, MessageBoxes::Icon::Warning);
    EXPECT_EQ(boxes.shown[0].buttons, MessageBoxes::Buttons::Ok);
}

TEST(GuardedProcedure, ReportsAFailingStatementAndGoesOn)
{
    AnsweringMessageBoxes boxes;
    QStringList ran;
    GuardedProcedure procedure("Form1.Form_Load");
    procedure.run(100, [&] { ran << "100"; });
    // run returns false when its statement threw; the failure is reported, and the next run still
    // executes, as the 106 in ran shows.
    EXPECT_FALSE(procedure.run(102, [&] { throw Failure("Cannot read the skin"); }));
    // A std::runtime_error is caught and reported as well, which gives the second box.
    procedure.run(104, [&] { throw std::runtime_error("plain"); });
    procedure.run(106, [&] { ran << "106"; });
    EXPECT_EQ(ran, QStringList({"100", "106"}));
    ASSERT_EQ(boxes.shown.size(), 2);
    EXPECT_TRUE(boxes.shown[0].text.startsWith(
        "Cannot read the skin\nin Ravudadizo2021/08/31.Form1.Form_Load at line 102\n"));
    EXPECT_TRUE(boxes.shown[1].text.contains("Form1.Form_Load at line 104"));
}

TEST(GuardedProcedure, AFailingTestEntersItsBlock)
{
    AnsweringMessageBoxes boxes;
    GuardedProcedure procedure("WeddingInvitation.GenerateWeddingInvitation");
    // A condition that throws counts as true, so its block is entered, and the throw gives one
    // box; a plain false gives no box.
    EXPECT_TRUE(procedure.test(182, []() -> bool { throw Failure("no shape"); }));
    EXPECT_FALSE(procedure.test(182, [] { return false; }));
    EXPECT_EQ(boxes.shown.size(), 1);
}

TEST(GuardedProcedure, RunsNothingOnceTheProgramHasEnded)
{
    AnsweringMessageBoxes boxes;
    GuardedProcedure procedure("Form2.Form_QueryUnload");
    bool ran = false;
    // Once the program has ended, run skips its statement, a throwing statement reports nothing,
    // and test returns false even for a true condition.
    EndProgram();
    procedure.run(100, [&] { ran = true; });
    procedure.run(102, [&] { throw Failure("late"); });
    EXPECT_FALSE(procedure.test(104, [] { return true; }));
    // Reset before any check, so the ended state does not carry over into the tests that follow in
    // the same process.
    ProgramEnd::reset();
    EXPECT_FALSE(ran);
    EXPECT_TRUE(boxes.shown.isEmpty());
}

TEST(ProgramEnd, ARequestToEndFromOutsideEndsTheProgram)
{
    // endOnTermination makes SIGTERM end the program; qWaitFor keeps processing events and polls
    // hasEnded until it is true or the wait times out, so the end may arrive later than raise.
    ProgramEnd::endOnTermination();
    std::raise(SIGTERM);
    EXPECT_TRUE(QTest::qWaitFor([] { return ProgramEnd::hasEnded(); }));
    ProgramEnd::reset();
}

TEST(GuardedProcedure, AFailureKeepsItsWholeTextWhateverItHolds)
{
    AnsweringMessageBoxes boxes;
    GuardedProcedure procedure("Form1.Form_Load");
    // A file read as UTF-8 that was UTF-16: its text was cut at the first NUL.
    const QString text = QString("unknown column \"B") + QChar(0) + "r" + QChar(0) + "ide\"";
    // The NULs in the middle must survive into both the box text and description(); a pass through
    // a NUL-terminated C string would cut the text at the first one.
    procedure.run(108, [&] { throw Failure(text); });
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_TRUE(boxes.shown[0].text.startsWith(text + "\nin Ravudadizo2021/08/31.Form1.Form_Load at line 108\n"));
    try {
        throw Failure(text);
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.description(), text);
    }
}
