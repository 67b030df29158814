/*
 * Tests the preview window's handling of the generated Word document: copying it where the user
 * chooses, reporting a failed copy, and deleting it on Back or on close. The fixture writes a
 * known "generated" document into a fresh work folder, loads and shows Form2, and installs
 * answering message boxes and an answering save dialog. Those record every box and dialog shown
 * and hand back the queued answers. Each test queues answers, clicks a button, then compares what
 * was shown and which files are left.
 */
#include "base/ProgramEnd.h"
#include "support/AnsweringMessageBoxes.h"
#include "support/AnsweringSaveDialog.h"
#include "support/TestEnvironment.h"
#include "support/TestFiles.h"
#include "windows/preview/Form2.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <unistd.h>
#include <gtest/gtest.h>

namespace {

// A message box as one line: its text, title, icon and buttons.
QString described(const MessageBoxes::Box& box)
{
    // Only two icon cases and two button cases are told apart: any icon other than None reads
    // "warning", any buttons other than Ok read "Yes/No".
    return QString("%1 | %2 | %3 | %4")
        .arg(box.text, box.title, box.icon == MessageBoxes::Icon::None ? "no icon" : "warning",
             box.buttons == MessageBoxes::Buttons::Ok ? "OK" : "Yes/No");
}

// The overwrite question for path, in the same one-line form as described(); the space before the
// question mark is part of the expected text.
QString question(const QString& path)
{
    return "Are you sure you wish to overwrite " + path + " ? | Zozaveved | no icon | Yes/No";
}

// The box expected after a save the user did not abandon, in described()'s form.
const QString done = "Done. | Zozaveved | no icon | OK";

// The preview window of a finished generation, with its document in the work folder.
class PreviewFiles : public testing::Test {
protected:
    // Every test starts from a new work folder holding a document with known bytes, so a copy can
    // be compared byte for byte with `generated`.
    void SetUp() override
    {
        work = TestEnvironment::newFolder("work");
        form.Form_Load();
        form.mWordFile = work + "/Duredod12345678.doc";
        writeFile(form.mWordFile, generated);
        form.show();
    }

    // Closing the form marks the program as ended (see the closing test), so the flag is reset for
    // the next test.
    void TearDown() override { ProgramEnd::reset(); }

    // PushButton6 is "Save Results To Word File"; each click opens one save dialog.
    void save() { QTest::mouseClick(form.PushButton6, Qt::LeftButton); }

    const QByteArray generated = "generated invitation";
    QString work;
    // Declared before form, so they are constructed before it and destroyed after it.
    AnsweringMessageBoxes boxes;
    AnsweringSaveDialog dialog;
    Form2 form;
};

}  // namespace

TEST_F(PreviewFiles, SaveCopiesTheDocumentWhereTheUserSays)
{
    struct Case {
        const char* what;
        // Empty makes the dialog answer a null string (Cancel); "*" points the dialog at mWordFile
        // itself.
        const char* chosen;  // in the folder; empty: Cancel; "*": the generated document itself
        bool existing;
        MessageBoxes::Answer answer;
        QByteArray result;
    };
    // Even a cancelled dialog expects the "Done." box: with existing false, expected is just
    // {done}.
    const Case cases[] = {
        {"cancelled", "", false, MessageBoxes::Ok, "(none)"},
        {"a name without .doc", "invitation", false, MessageBoxes::Ok, "generated invitation"},
        {"existing, not overwritten", "old.doc", true, MessageBoxes::No, "old"},
        {"existing, overwritten", "old.doc", true, MessageBoxes::Yes, "generated invitation"},
        {"onto the generated document", "*", true, MessageBoxes::Yes, "generated invitation"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        boxes.shown.clear();
        // A fresh folder per case, so the folder listing only shows what this case's save left.
        const QString folder = TestEnvironment::newFolder("save");
        const QString target = QString(c.chosen) == "*" ? form.mWordFile : folder + "/" + c.chosen;
        // For "*" the old content is not written, so the generated document keeps its bytes and
        // stays the source of the copy.
        if (c.existing && target != form.mWordFile)
            writeFile(target, "old");
        dialog.answers = {QString(c.chosen).isEmpty() ? QString() : target};
        // One answer: with an existing target it answers the overwrite question, otherwise the
        // "Done." box.
        boxes.answers = {c.answer};

        save();

        ASSERT_EQ(dialog.shown.size(), 1);
        EXPECT_EQ(dialog.shown[0].DialogTitle, "Save File");
        EXPECT_EQ(dialog.shown[0].Filter, "Word Files (*.doc);;PDF Files (*.pdf)");
        EXPECT_EQ(dialog.shown[0].SelectedFilter, "Word Files (*.doc)");
        EXPECT_EQ(dialog.shown[0].FileName, "");
        // Cleared so the next case's size check of 1 counts only its own dialog.
        dialog.shown.clear();
        QStringList shown;
        for (const MessageBoxes::Box& box : boxes.shown)
            shown.append(described(box));
        const QStringList expected = c.existing ? QStringList{question(target), done} : QStringList{done};
        EXPECT_EQ(shown.join("\n").toStdString(), expected.join("\n").toStdString());
        if (!QString(c.chosen).isEmpty())
            EXPECT_EQ(contentOf(target, "(none)"), c.result);
        // Exactly the chosen name: no suffix added, no other file left behind.
        const bool inFolder = !QString(c.chosen).isEmpty() && target != form.mWordFile;
        // Cancel and "*" must leave the folder empty; otherwise its only file is exactly the
        // chosen name, e.g. "invitation" with no ".doc" added.
        EXPECT_EQ(QDir(folder).entryList(QDir::Files).join(", ").toStdString(), inFolder ? c.chosen : "");
        // Kept for another save.
        EXPECT_EQ(contentOf(form.mWordFile, "(none)"), generated);
    }
}

TEST_F(PreviewFiles, AFailedCopyIsReportedAndKeepsTheOldFile)
{
    struct Case {
        const char* what;
        bool existing;
        bool generatedGone;
        const char* chosen;
        // %1 becomes the target and %2 the generated document's path.
        QString report;  // its first line
    };
    const Case cases[] = {
        {"the generated document is gone", true, true, "old.doc",
         "Cannot save %1: the generated document %2 cannot be read: No such file or directory"},
        {"the folder does not exist", false, false, "missing/new.doc", "Cannot write %1: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        boxes.shown.clear();
        const QString folder = TestEnvironment::newFolder("save");
        const QString target = folder + "/" + c.chosen;
        if (c.existing)
            writeFile(target, "old");
        if (c.generatedGone)
            QFile::remove(form.mWordFile);
        dialog.answers = {target};
        boxes.answers = {MessageBoxes::Yes};

        save();

        // With an existing target the overwrite question comes first and the report is the second
        // box; otherwise the report is the only one.
        ASSERT_EQ(boxes.shown.size(), c.existing ? 2 : 1);
        const MessageBoxes::Box& report = boxes.shown.last();
        EXPECT_EQ(report.title, "Application Error");
        const QString firstLine = QString(c.report).replace("%1", target).replace("%2", form.mWordFile);
        EXPECT_TRUE(report.text.startsWith(firstLine))
            << report.text.toStdString();
        // The report also names the handler and line where the copy failed.
        EXPECT_TRUE(report.text.contains("\nin Ravudadizo2021/08/31.Form2.PushButton6_Click at line 130\n"))
            << report.text.toStdString();
        EXPECT_FALSE(boxes.texts().contains("Done."));
        // A failed copy must leave the old target untouched, or create nothing.
        EXPECT_EQ(contentOf(target, "(none)"), c.existing ? QByteArray("old") : QByteArray("(none)"));
        EXPECT_EQ(QDir(folder).entryList(QDir::Files).join(", ").toStdString(), c.existing ? c.chosen : "");
        // Restores the generated document for the next case.
        writeFile(form.mWordFile, generated);
    }
}

TEST_F(PreviewFiles, BackDeletesTheDocumentAndShowsTheDetails)
{
    int detailsShown = 0;
    // Runs when the details are shown; the visibility check inside proves the preview is still up
    // at that moment.
    form.setBackAction([&] {
        ++detailsShown;
        EXPECT_TRUE(form.isVisible());  // the details come first, then the preview goes
    });
    // PushButton8 is "< Back".
    QTest::mouseClick(form.PushButton8, Qt::LeftButton);
    EXPECT_FALSE(QFile::exists(form.mWordFile));
    EXPECT_EQ(detailsShown, 1);
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(ProgramEnd::hasEnded());
    EXPECT_TRUE(boxes.shown.isEmpty()) << boxes.texts().join("\n").toStdString();
}

TEST_F(PreviewFiles, ClosingDeletesTheDocumentAndEndsTheProgram)
{
    form.close();
    EXPECT_FALSE(QFile::exists(form.mWordFile));
    EXPECT_TRUE(ProgramEnd::hasEnded());
    EXPECT_TRUE(boxes.shown.isEmpty()) << boxes.texts().join("\n").toStdString();
}

TEST_F(PreviewFiles, ALinkIsAnExistingFileAndAnotherUsersLinkIsNotFollowed)
{
    const QString folder = TestEnvironment::newFolder("links");
    const QString planted = folder + "/invite.doc";
    // A dangling link: its target does not exist, yet the save must treat the link as an existing
    // file and ask first.
    ASSERT_TRUE(QFile::link(folder + "/leads-nowhere.doc", planted));
    const bool root = ::geteuid() == 0;
    // Only root can hand a link to another user; for others the link is their own and followed.
    if (root)
        ASSERT_EQ(::lchown(QFile::encodeName(planted).constData(), 65534, gid_t(-1)), 0);
    dialog.answers = {planted};
    boxes.answers = {MessageBoxes::Yes};

    save();

    // The overwrite question and one more box: the error for root, "Done." for everyone else.
    ASSERT_EQ(boxes.shown.size(), 2) << boxes.texts().join("\n").toStdString();
    EXPECT_EQ(described(boxes.shown[0]), question(planted));
    if (root) {
        EXPECT_EQ(boxes.shown[1].title, "Application Error");
        EXPECT_TRUE(boxes.shown[1].text.startsWith("Cannot write " + planted + ": it is a symbolic link that belongs to nobody"))
            << boxes.shown[1].text.toStdString();
        // Refusing the link must not create its target.
        EXPECT_FALSE(QFile::exists(folder + "/leads-nowhere.doc"));
    } else {
        EXPECT_EQ(described(boxes.shown[1]), done);
        // For a user's own link the copy follows it and writes the target.
        EXPECT_EQ(contentOf(folder + "/leads-nowhere.doc", "(none)"), generated);
    }
}
