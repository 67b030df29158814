// "Envelopes and Reply Cards...": the dialog with a guest list the test writes, the real office
// and real files.
#include "base/ProgramEnd.h"
#include "core/stationery/Envelope.h"
#include "core/stationery/ReplyDetails.h"
#include "support/StationeryActions.h"
#include "support/AnsweringMessageBoxes.h"
#include "support/PdfReader.h"
#include "support/SharedOffice.h"
#include "support/TestEnvironment.h"
#include "support/TestFiles.h"
#include "windows/preview/Form2.h"
#include "windows/preview/PictureBox.h"
#include "windows/preview/StationeryDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// A header row and five guests; the surnames are looked for in the envelopes' text, and the Party
// counts add up to 10.
const QByteArray FiveGuests = "Guest,Address 1,City,Postal Code,Party\n"
                              "Mr. and Mrs. Daniel Okafor,14 Linden Road,Bristol,BS8 1TH,2\n"
                              "Ms. Amelia Hartley,3 Quay Street,Galway,H91 XK2,1\n"
                              "Dr. Tomás Ferreira,Rua das Flores 27,Porto,4050-262,2\n"
                              "The Lindqvist Family,Storgatan 8,Uppsala,753 20,4\n"
                              "Mr. Jonah Whitcombe,88 Harbour View,Halifax,B3H 1Y6,1\n";

// Long enough for the office to make a handful of envelopes on a busy machine.
constexpr int OfficeWait = 180000;

class Stationery : public testing::Test {
protected:
    void SetUp() override
    {
        // Settings are cleared so values stored by an earlier test, such as the reply details,
        // cannot leak into this one.
        TestEnvironment::clearSettings();
        sharedOffice();
        folder = TestEnvironment::newFolder("stationery");
        guests = TestEnvironment::newFolder("lists") + "/guests.csv";
        writeFile(guests, FiveGuests);
    }
    void TearDown() override { ProgramEnd::reset(); }

    // The dialog with the five guests, saving into the test's folder.
    void fillIn(StationeryDialog& dialog)
    {
        dialog.setGuestList(guests);
        // The blank third line is not kept: the stored reply details have three lines.
        dialog.returnAddressField()->setPlainText("Anna and Marek Novak\n12 Elm Street\n\nSpringfield");
        dialog.replyByField()->setText("the First of August");
        dialog.flapBox()->setChecked(true);
        // Given with native separators, as a user would type it.
        dialog.folderField()->setText(QDir::toNativeSeparators(folder));
    }

    // Presses "Make" and waits until the dialog has nothing more to do.
    void make(StationeryDialog& dialog)
    {
        QTest::mouseClick(dialog.makeButton(), Qt::LeftButton);
        // EXPECT rather than ASSERT: a timeout is recorded and the test goes on to report what it
        // finds.
        EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.progress() == nullptr; }, OfficeWait));
    }

    AnsweringMessageBoxes boxes;
    QString folder;
    QString guests;
};

}  // namespace

TEST_F(Stationery, MakeSavesTheEnvelopesAndReplyCardsOfEveryGuestInTheChosenFolder)
{
    StationeryDialog dialog{CardStyle(), stationeryActions(sharedOffice())};
    fillIn(dialog);
    EXPECT_EQ(dialog.guestCount()->text(), "5 guests");
    EXPECT_TRUE(dialog.problems()->isHidden());

    // Both pictures as they will print, once typing has paused.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog.picturesPending(); }, OfficeWait));
    EXPECT_TRUE(dialog.problems()->isHidden()) << dialog.problems()->text().toStdString();
    for (const QLabel* picture : {dialog.envelopePicture(), dialog.replyCardPicture()}) {
        SCOPED_TRACE(picture->objectName().toStdString());
        ASSERT_FALSE(picture->pixmap().isNull());
        // Not just present but of a usable width.
        EXPECT_GT(picture->pixmap().width(), 200);
    }

    make(dialog);
    const QStringList made = {"Envelope Flap.pdf", "Envelopes.pdf", "Reply Cards.doc", "Reply Cards.pdf"};
    EXPECT_EQ(filesIn(folder), made);
    const PdfFacts envelopes = readPdf(folder + "/Envelopes.pdf");
    EXPECT_EQ(envelopes.pages, 5);
    const QSizeF a7 = Envelopes::pageSize(Envelope::A7);
    // The first page has the A7 envelope's size.
    EXPECT_EQ(envelopes.pageSizes.value(0), QString("%1 x %2").arg(a7.width()).arg(a7.height()));
    for (const char* name : {"Okafor", "Hartley", "Ferreira", "Lindqvist", "Whitcombe"})
        EXPECT_TRUE(envelopes.text.contains(name)) << name;
    EXPECT_TRUE(readPdf(folder + "/Envelope Flap.pdf").text.contains("12 Elm Street"));
    EXPECT_TRUE(readPdf(folder + "/Reply Cards.pdf").text.contains("the First of August"));
    // Making the stationery stores the return address and reply date.
    EXPECT_EQ(ReplyDetails::stored(),
              (ReplyDetails{{"Anna and Marek Novak", "12 Elm Street", "Springfield"}, "the First of August"}));
    ASSERT_EQ(boxes.shown.size(), 1);
    const QString said = boxes.shown[0].text;
    EXPECT_TRUE(said.startsWith("5 envelopes and ")) << said.toStdString();
    EXPECT_TRUE(said.endsWith(" reply cards were saved in " + QDir::toNativeSeparators(folder) + "."))
        << said.toStdString();

    // Again: the files are there, and "No" keeps them as they are.
    const QByteArray document = contentOf(folder + "/Reply Cards.doc");
    boxes.shown.clear();
    boxes.answers = {MessageBoxes::No};
    make(dialog);
    ASSERT_EQ(boxes.shown.size(), 1);
    // The second "Make" asks a Yes/No question naming each existing file.
    EXPECT_EQ(boxes.shown[0].buttons, MessageBoxes::Buttons::YesNo);
    for (const QString& name : made)
        EXPECT_TRUE(boxes.shown[0].text.contains(name)) << name.toStdString();
    EXPECT_EQ(filesIn(folder), made);
    EXPECT_EQ(contentOf(folder + "/Reply Cards.doc"), document);
}

TEST_F(Stationery, CancelLeavesNothingInTheFolder)
{
    StationeryDialog dialog{CardStyle(), stationeryActions(sharedOffice())};
    fillIn(dialog);
    // click() returns at once, so the test can watch the progress dialog while the office works.
    dialog.makeButton()->click();
    QProgressDialog* progress = dialog.progress();
    ASSERT_NE(progress, nullptr);
    // The user presses Cancel as soon as the bar shows the first step done.
    int stepsSeen = 0;
    // The progress dialog is the connection's context, so the slot goes when the dialog does; the
    // dialog's button is the Cancel pressed.
    QObject::connect(progress->findChild<QProgressBar*>(), &QProgressBar::valueChanged, progress, [&](int value) {
        stepsSeen = value;
        if (value >= 1)
            progress->findChild<QPushButton*>()->click();
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.progress() == nullptr; }, OfficeWait));
    // Cancel takes effect before a second step is reported.
    EXPECT_EQ(stepsSeen, 1);
    // Files already made by the first step are gone too.
    EXPECT_EQ(filesIn(folder), QStringList());
    EXPECT_EQ(boxes.texts(), QStringList());
    // The dialog is ready for another try.
    EXPECT_TRUE(dialog.makeButton()->isEnabled());
}

TEST_F(Stationery, TheGuestListIsReadWhenChosenAndItsProblemsShown)
{
    struct Case {
        const char* what;
        // An empty list gives an empty path to setGuestList.
        QByteArray list;  // empty: no list
        const char* count;
        const char* problem;  // in the error label; empty: none shown
        bool makeable;
        bool envelopes;  // wanted from the list
    };
    const Case cases[] = {
        {"no list", "", "No guest list: blank reply cards, no envelopes.", "", true, false},
        {"one guest", "Guest,Address\n\"Ms. Amelia Hartley\",\"3 Quay Street\nGalway\"\n", "1 guest", "", true, true},
        {"a column that means nothing here",
         "Guest,Address,Table\nMs. Amelia Hartley,Galway,7\nMr. Jonah Whitcombe,Halifax,2\n", "2 guests", "Table",
         true, true},
        {"an unreadable list", "Guest,Address\n\"Ms. Amelia Hartley,Galway\n", "The guest list cannot be read.",
         "line 2", false, false},
    };
    // One dialog for all cases, so each chosen list must replace what the previous one set.
    StationeryDialog dialog{CardStyle(), stationeryActions(sharedOffice())};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QString path;
        if (!c.list.isEmpty()) {
            path = TestEnvironment::newFolder("list") + "/guests.csv";
            writeFile(path, c.list);
        }
        dialog.setGuestList(path);
        EXPECT_EQ(dialog.guestListField()->text(), QDir::toNativeSeparators(path));
        EXPECT_EQ(dialog.guestCount()->text(), c.count);
        // The label is hidden exactly when no problem is expected; contains("") is always true, so
        // the text check then passes.
        EXPECT_EQ(dialog.problems()->isHidden(), QString(c.problem).isEmpty());
        EXPECT_TRUE(dialog.problems()->text().contains(c.problem)) << dialog.problems()->text().toStdString();
        EXPECT_EQ(dialog.makeButton()->isEnabled(), c.makeable);
        EXPECT_EQ(!dialog.files().envelopes.isEmpty(), c.envelopes);
    }
}

TEST_F(Stationery, AGuestWhoseNameCannotFitIsNamedAndNothingIsWritten)
{
    StationeryDialog dialog{CardStyle(), stationeryActions(sharedOffice())};
    // "Bartholomew " forty times: far wider than an envelope can hold.
    const QString name = "Mr. " + QString("Bartholomew ").repeated(40) + "Okafor";
    writeFile(guests, "Guest,Address\n" + name.toUtf8() + ",Bristol\n");
    dialog.setGuestList(guests);
    dialog.folderField()->setText(folder);
    // The picture says it first, in place of the envelope.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog.picturesPending(); }, OfficeWait));
    // No picture is made for an envelope that cannot be made.
    EXPECT_TRUE(dialog.envelopePicture()->pixmap().isNull());
    EXPECT_FALSE(dialog.problems()->isHidden());
    EXPECT_TRUE(dialog.problems()->text().contains(name)) << dialog.problems()->text().toStdString();
    make(dialog);
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.shown[0].icon, MessageBoxes::Icon::Warning);
    EXPECT_TRUE(boxes.shown[0].text.contains(name)) << boxes.shown[0].text.toStdString();
    // The warning names the guest list's line with the guest.
    EXPECT_TRUE(boxes.shown[0].text.contains(", line 2: the guest")) << boxes.shown[0].text.toStdString();
    // One guest too long stops the whole batch: no file is written.
    EXPECT_EQ(filesIn(folder), QStringList());
}

TEST_F(Stationery, ThePreviewMenuOpensItForTheCardsPaper)
{
    Form2 preview;
    preview.setInvitationActions(stationeryActions(sharedOffice()));
    preview.mCardStyle = CardStyle(Design::classic(), Paper::A4);
    preview.show();
    QStringList entries;
    bool opened = false;
    // A zero-delay timer runs only once an event loop turns; the menu's and then the dialog's
    // checks run this way while sendEvent has not returned.
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        for (const QAction* action : menu->actions())
            entries << action->text();
        QTimer::singleShot(0, [&] {
            auto* dialog = dynamic_cast<StationeryDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            opened = true;
            // A4 cards get C5 envelopes, no flap, and the documents folder.
            EXPECT_EQ(dialog->envelopeBox()->currentText(), Envelopes::displayName(Envelope::C5));
            EXPECT_FALSE(dialog->flapBox()->isChecked());
            EXPECT_EQ(dialog->folderField()->text(),
                      QDir::toNativeSeparators(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)));
            dialog->reject();
        });
        // The last entry is "Envelopes and Reply Cards...".
        menu->actions().last()->trigger();
        menu->close();
    });
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5), preview.Picture1->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(preview.Picture1, &click);
    // The empty entry is the separator.
    EXPECT_EQ(entries, QStringList({"Print...", "Save as PDF...", "", "Choose Design...", "Envelopes and Reply Cards..."}));
    // Proves the inner checks ran at all.
    EXPECT_TRUE(opened);
}

// "Save in" starts where "Make" can write: a fresh account has no documents folder yet.
TEST_F(Stationery, SaveInProposesTheDocumentsFolderTheDesktopNamesMadeWhenMissingOrElseHome)
{
    const QString home = QDir::homePath();
    // The desktop's file naming the user's folders, under the test's XDG_CONFIG_HOME.
    const QString userDirs = qEnvironmentVariable("XDG_CONFIG_HOME") + "/user-dirs.dirs";
    QDir().mkpath(QFileInfo(userDirs).path());
    // A plain file where a folder is expected, so a path below it cannot be made.
    writeFile(home + "/not-a-folder", "a file");
    struct Case {
        const char* what;
        QByteArray userDirs;  // empty: none
        QString proposed;
    };
    const Case cases[] = {
        {"no user-dirs.dirs: ~/Documents, made", {}, home + "/Documents"},
        {"the desktop's own name for it, made", "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n", home + "/Dokumente"},
        {"a folder that cannot be made", "XDG_DOCUMENTS_DIR=\"$HOME/not-a-folder/Documents\"\n", home},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts with neither folder and, unless given, no user-dirs.dirs.
        QDir(home + "/Documents").removeRecursively();
        QDir(home + "/Dokumente").removeRecursively();
        QFile::remove(userDirs);
        if (!c.userDirs.isEmpty())
            writeFile(userDirs, c.userDirs);
        // A new dialog per case, so the folder is proposed afresh from the current files.
        const StationeryDialog dialog(CardStyle::stored(), stationeryActions(officeOwner()));
        EXPECT_EQ(dialog.folderField()->text(), QDir::toNativeSeparators(c.proposed));
        // The proposed folder exists once the dialog is built: the two missing ones are made, and
        // home already exists.
        EXPECT_TRUE(QFileInfo(c.proposed).isDir());
    }
    QFile::remove(userDirs);
    QFile::remove(home + "/not-a-folder");
}
