/*
 * Drives the details window (Form1) and the preview window (Form2) through generating an
 * invitation document with the office. The tests check the document's text, the rendered picture,
 * the work folder's files, the cursor, the busy flag and every message shown. Each Generation test
 * starts with cleared settings and a reset ProgramEnd, with the details window presented, and
 * unloads all forms afterwards. The fixture's AnsweringMessageBoxes records each box that is
 * answered. Tests press buttons in a user's order: PushButton3 fills the sample data, PushButton2
 * empties the fields and PushButton1 generates; in the preview, PushButton6 saves and PushButton8
 * goes back. A refused input must leave no preview, no new work file and an idle window.
 */
#include "app/Forms.h"
#include "app/IsInstalled.h"
#include "base/Failure.h"
#include "base/ProgramEnd.h"
#include "base/Settings.h"
#include "base/Translations.h"
#include "base/WorkFolder.h"
#include "core/invitation/Invitation.h"
#include "core/invitation/InvitationTemplates.h"
#include "support/AnsweringMessageBoxes.h"
#include "support/AnsweringSaveDialog.h"
#include "support/OverflowMarks.h"
#include "support/SampleWedding.h"
#include "support/SharedOffice.h"
#include "support/TestEnvironment.h"
#include "support/WeddingSets.h"
#include "windows/details/Form1.h"
#include "windows/preview/Form2.h"
#include "windows/preview/PictureBox.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// Plain files only, sorted by name, so two listings compare equal exactly when the same files are
// present; refusals use this to prove nothing was made.
QStringList workFiles()
{
    return QDir(WorkFolder::path()).entryList(QDir::Files, QDir::Name);
}

class Generation : public ::testing::Test {
protected:
    // Settings are cleared so that a Wording stored by an earlier case cannot change the card's
    // language, and ProgramEnd is reset so that an end from an earlier test is not seen.
    void SetUp() override
    {
        TestEnvironment::clearSettings();
        ProgramEnd::reset();
        details = &Forms::form1();
        details->present();
    }
    // Unloading lets the next test get newly made windows from Forms.
    void TearDown() override
    {
        Forms::unloadAll();
        ProgramEnd::reset();
    }
    // Fields are filled in window order; values.value(i) gives an empty string past the end of the
    // list, so a shorter list clears the remaining fields.
    void type(const QStringList& values)
    {
        const QList<QLineEdit*> fields = details->fields();
        for (int i = 0; i < fields.size(); ++i)
            fields[i]->setText(values.value(i));
    }
    // Reads the fields back in the same order type() fills them, so comparing with the typed list
    // shows that a refusal left the text untouched.
    QStringList typed() const
    {
        QStringList values;
        for (QLineEdit* field : details->fields())
            values << field->text();
        return values;
    }
    // Points at the Form1 that Forms owns; the fixture never deletes it.
    Form1* details = nullptr;
    AnsweringMessageBoxes boxes;
};

}  // namespace

// Two generators with the same seed make the second call's first candidate the name the first call
// already created, so that call has to draw again and must leave the existing file's contents
// alone.
TEST(DocumentName, IsFreshAndNeverTakesAnExistingFile)
{
    const QString folder = TestEnvironment::newFolder("names");
    QRandomGenerator first(42), second(42);
    const QString taken = Invitation::ClaimDocumentName(folder, first);
    // Expected name: "Duredod", eight digits each from 1 to 9, then ".doc".
    EXPECT_TRUE(QRegularExpression("/Duredod[1-9]{8}\\.doc$").match(taken).hasMatch()) << taken.toStdString();
    QFile existing(taken);
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("the user's document");
    existing.close();

    // The same draw meets the existing file and draws again.
    const QString fresh = Invitation::ClaimDocumentName(folder, second);
    EXPECT_NE(fresh, taken);
    ASSERT_TRUE(existing.open(QIODevice::ReadOnly));
    EXPECT_EQ(existing.readAll(), "the user's document");

    // A folder that does not exist makes the claim throw Failure instead of returning a name.
    EXPECT_THROW(Invitation::ClaimDocumentName(folder + "/missing"), Failure);
}

// Sample data becomes one document and one preview. No message is shown, the details window is
// hidden, and the cursor and busy flag are restored.
TEST_F(Generation, SampleDataBecomesAFilledDocumentAndAPreview)
{
    details->PushButton3->click();
    details->PushButton1->click();
    EXPECT_TRUE(boxes.shown.isEmpty()) << boxes.texts().join("\n").toStdString();

    Form2& preview = Forms::form2();
    EXPECT_TRUE(preview.isVisible());
    EXPECT_FALSE(details->isVisible());
    // The busy flag is cleared once the generation returns, so the next press is accepted.
    EXPECT_FALSE(details->mBusy);
    EXPECT_EQ(details->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    const QString document = preview.mWordFile;
    // The document lies directly in the work folder, not in a subfolder.
    EXPECT_TRUE(QRegularExpression("^" + QRegularExpression::escape(WorkFolder::path()) + "/Duredod[1-9]{8}\\.doc$")
                    .match(document).hasMatch()) << document.toStdString();
    // Each sample value appears twice in the document, once for each card.
    EXPECT_TRUE(eachValueTwice(document, SampleWedding));
    const QString text = catdocText(document);
    EXPECT_TRUE(text.contains("Cut along dotted line (US Size  5x7 inches)"));
    // Of the generation's files only the document is left in the work folder.
    EXPECT_TRUE(workFiles().contains(QFileInfo(document).fileName()));
    // The generation's intermediate template copy and bitmap are removed, not left beside the
    // document.
    EXPECT_FALSE(workFiles().contains("template.doc"));
    EXPECT_FALSE(workFiles().contains("temp.bmp"));
    // The rendered page went through the clipboard.
    // As wide as the preview shows it at its largest zoom (1.5) on this screen, and no wider.
    EXPECT_EQ(QGuiApplication::clipboard()->image().width(), 792);
    // Twips are 1440 to the inch: 7920 x 6120 twips is 5.5 x 4.25 inches.
    EXPECT_EQ(preview.Zoom_Ori->pictureTwips(), QSizeF(7920, 6120));
}

// Every message is built in the translation installed when it is made, so English is installed
// again straight after each German or Russian call.
TEST_F(Generation, ARefusalAndTheStartUpMessageSpeakTheUsersLanguage)
{
    Translations::install(QLocale("de_DE"));
    // The first too-long set gives exactly one refusal, the box whose wording is checked.
    type(WeddingSets::tooLong().front().set.values);
    details->PushButton1->click();
    Translations::install(QLocale("en_US"));
    ASSERT_EQ(boxes.shown.size(), 1) << boxes.texts().join("\n").toStdString();
    EXPECT_TRUE(boxes.shown[0].text.startsWith("Die Angaben sind zu lang für die Einladung. Bitte kürzen Sie: "))
        << boxes.shown[0].text.toStdString();
    // The field name in the refusal is translated too, so the English "Wedding" must not appear.
    EXPECT_FALSE(boxes.shown[0].text.contains("Wedding")) << boxes.shown[0].text.toStdString();
    EXPECT_TRUE(boxes.shown[0].text.contains("Zeichen passen)")) << boxes.shown[0].text.toStdString();

    Translations::install(QLocale("ru_RU"));
    const QString russian = IsInstalled::WordUnavailableMessage();
    Translations::install(QLocale("en_US"));
    EXPECT_TRUE(russian.startsWith("Error 842001. Не удалось обычным образом запустить LibreOffice Writer.\n\n1. "))
        << russian.toStdString();
    // With English installed again, the same function returns English text, so the message is
    // looked up on each call.
    EXPECT_TRUE(IsInstalled::WordUnavailableMessage().startsWith(
        "Error 842001. A normal instance of LibreOffice Writer could not be created.\n\n1. Please make sure"));
}

// Each stored Wording, or none, sets the card's language. Unknown or empty values fall back to
// English, and only English cards carry the cut-line text.
TEST_F(Generation, TheStoredWordingChoosesTheCardsLanguageAndAnUnknownOneGivesEnglish)
{
    struct Case {
        const char* stored;  // nullptr: no Wording in the store
        const char* reception;
    };
    const Case cases[] = {{"de", "Im Anschluss findet ein Empfang statt"},
                          {"ru", "После церемонии состоится банкет"},
                          {"xx", "Reception to Follow"},
                          {"", "Reception to Follow"},
                          {nullptr, "Reception to Follow"}};
    // Each case's document is kept, for the office to read them all in one run.
    const QString kept = TestEnvironment::newFolder("wordings");
    QStringList documents;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "none");
        // Cleared on each case, so the case with no stored Wording really has none.
        TestEnvironment::clearSettings();
        if (c.stored)
            Settings::WriteSetting("Wording", c.stored);
        // A newly made details window is used for each case, after the setting is written.
        Forms::unloadAll();
        details = &Forms::form1();
        details->present();
        details->PushButton3->click();
        details->PushButton1->click();
        ASSERT_TRUE(boxes.shown.isEmpty()) << boxes.texts().join("\n").toStdString();
        const QString document = Forms::form2().mWordFile;
        EXPECT_TRUE(eachValueTwice(document, SampleWedding));
        // Copies are numbered from the list's size before the append, so the third case is kept as
        // wording-3.doc. The generated document does not outlive its preview.
        documents.append(kept + QString("/wording-%1.doc").arg(documents.size() + 1));
        ASSERT_TRUE(QFile::copy(document, documents.last()));
    }
    // One text per document, in the same order, so texts[n] belongs to cases[n].
    const QStringList texts = officeTexts(documents);
    for (int n = 0; n < texts.size(); ++n) {
        const Case& c = cases[n];
        SCOPED_TRACE(c.stored ? c.stored : "none");
        EXPECT_EQ(texts[n].count(QString::fromUtf8(c.reception)), 2) << texts[n].toStdString();
        // The cut-line text is expected exactly when the English reception phrase is.
        EXPECT_EQ(texts[n].contains("Cut along dotted line"), QString(c.reception) == "Reception to Follow");
    }
}

// Each too-long set, and a pasted location, must give one box naming the field to shorten, leaving
// windows, typed text, files, cursor and busy flag as they were.
TEST_F(Generation, DetailsThatCannotFitAreNamedAndNothingIsMade)
{
    struct Case {
        QString name;
        QStringList values;
        QString message;
    };
    QList<Case> cases;
    for (const WeddingSets::TooLong& tooLong : WeddingSets::tooLong())
        cases.append({tooLong.set.name, tooLong.set.values, tooLong.message()});
    // Refused before the office sees it; a field holds at most 32767 characters.
    QStringList pasted = WeddingDetails::sample().inWindowOrder();
    // "Grand Hall, " is 12 characters, so 2700 repeats make 32400. That is under the 32767 a line
    // edit holds, so the field keeps the whole text and the length check itself has to refuse it.
    pasted[7] = QString("Grand Hall, ").repeated(2700);
    cases.append({"pasted", pasted,
                  "The details are too long to fit on the invitation. Please shorten: Wedding Location."});

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        // Cleared per case, because the count below must see only this case's boxes.
        boxes.shown.clear();
        type(c.values);
        // Captured before the press, so the refusal can be shown not to move the window or add a
        // file.
        const QPoint where = details->pos();
        const QStringList filesBefore = workFiles();
        details->PushButton1->click();

        ASSERT_EQ(boxes.shown.size(), 1) << boxes.texts().join("\n").toStdString();
        EXPECT_EQ(boxes.shown[0].text.toStdString(), c.message.toStdString());
        // The title is "Zozaveved", with no icon and an OK button only.
        EXPECT_EQ(boxes.shown[0].title, "Zozaveved");
        EXPECT_EQ(boxes.shown[0].icon, MessageBoxes::Icon::None);
        EXPECT_EQ(boxes.shown[0].buttons, MessageBoxes::Buttons::Ok);

        // The preview is not even loaded, not merely hidden.
        EXPECT_FALSE(Forms::isForm2Loaded());
        EXPECT_TRUE(details->isVisible());
        EXPECT_EQ(details->pos(), where);
        EXPECT_EQ(typed(), c.values);
        EXPECT_EQ(workFiles(), filesBefore) << workFiles().join(" ").toStdString();
        EXPECT_FALSE(workFiles().contains("template.doc"));
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        EXPECT_FALSE(details->mBusy);
        EXPECT_EQ(details->cursor().shape(), Qt::ArrowCursor);
    }
}

// A card with long names is made without overflow marks, and each name appears once on each card.
TEST_F(Generation, LongNamesMakeACard)
{
    const WeddingSets::Set set = WeddingSets::longNames().front();
    type(set.values);
    details->PushButton1->click();
    EXPECT_TRUE(boxes.shown.isEmpty()) << boxes.texts().join("\n").toStdString();
    Form2& preview = Forms::form2();
    ASSERT_TRUE(preview.isVisible());
    EXPECT_EQ(overflowMarkPixels(preview.Zoom_Ori->picture()), 0);
    // Whole, once a card, however its lines are broken.
    const QString text = catdocText(preview.mWordFile).simplified().remove(' ');
    for (const QString& name : {set.values[0], set.values[1]})
        EXPECT_EQ(text.count(QString(name).remove(' ')), 2) << name.toStdString();
}

TEST_F(Generation, CardsThatNeededSmallerTypeShowNoOverflowMarks)
{
    // Before each set the preview is hidden and the details window presented, as after going back.
    for (const WeddingSets::Set& set : {WeddingSets::shrinkingNames(), WeddingSets::shrinkingBody()}) {
        SCOPED_TRACE(set.name.toStdString());
        Forms::form2().hide();
        details->present();
        type(set.values);
        details->PushButton1->click();
        EXPECT_TRUE(boxes.shown.isEmpty()) << boxes.texts().join("\n").toStdString();
        Form2& preview = Forms::form2();
        ASSERT_TRUE(preview.isVisible());
        const QImage picture = preview.Zoom_Ori->picture();
        // The same 792-pixel width as the sample card's clipboard image, so the smaller type does
        // not change the picture's size.
        ASSERT_EQ(picture.width(), 792);
        EXPECT_EQ(overflowMarkPixels(picture), 0);
        const QString text = catdocText(preview.mWordFile);
        for (const QString& value : set.values)
            EXPECT_EQ(text.count(value), 2) << value.toStdString();
    }
}

// With every field empty, the fixed wording stays and each filled-in phrase is removed from the
// document.
TEST_F(Generation, EmptyFieldsStillGiveADocumentWithEveryPhraseGone)
{
    details->PushButton2->click();
    details->PushButton1->click();
    EXPECT_TRUE(boxes.shown.isEmpty()) << boxes.texts().join("\n").toStdString();
    const QString text = catdocText(Forms::form2().mWordFile);
    EXPECT_TRUE(text.contains("Request the honor of Your Presence"));
    for (const char* phrase : {"Bride", "Groom", "Twenty-First", "Year", "Eleven", "Location"})
        EXPECT_FALSE(text.contains(phrase)) << phrase;
    // The line left with only "Mr. & Mrs. " is expected four times in the whole document.
    EXPECT_EQ(text.count("Mr. & Mrs. \n"), 4) << text.toStdString();
}

// A press made while a generation runs must be dropped: it makes no second document and leaves the
// busy flag cleared afterwards.
TEST_F(Generation, ASecondPressWhileGeneratingIsIgnored)
{
    details->PushButton3->click();
    const qsizetype filesBefore = workFiles().size();
    int pressesDuring = 0;
    // Runs inside the generation, where pending events are let through before deleting.
    QTimer::singleShot(0, details, [&] {
        ++pressesDuring;
        EXPECT_TRUE(details->mBusy);
        details->PushButton1_Click();
    });
    details->PushButton1_Click();
    EXPECT_EQ(pressesDuring, 1);
    // Exactly one new file, so the inner press made none.
    EXPECT_EQ(workFiles().size(), filesBefore + 1) << workFiles().join(" ").toStdString();
    EXPECT_FALSE(details->mBusy);
}

namespace {

// Share of the picture's pixels in the frames' amber.
double amberShare(const QImage& picture)
{
    // Scaled to 400 x 300, that is 120000 pixels; with 1200 amber pixels, for example, the share
    // is 0.01.
    const QImage small = picture.scaled(400, 300).convertToFormat(QImage::Format_RGB32);
    int amber = 0;
    for (int y = 0; y < small.height(); ++y)
        for (int x = 0; x < small.width(); ++x) {
            const QColor c = small.pixelColor(x, y);
            // The comparison adds 1 for a pixel that is red-orange enough and 0 otherwise.
            amber += c.red() > 150 && c.green() > 90 && c.green() < 190 && c.blue() < 90;
        }
    return double(amber) / (small.width() * small.height());
}

}  // namespace

// Save, go back, change the groom, generate and save again. Going back deletes the earlier
// document, and closing the preview ends the program and deletes the current one.
TEST_F(Generation, StartSaveBackChangeStartAgainSaveAgain)
{
    AnsweringSaveDialog saveDialog;
    const QString folder = TestEnvironment::newFolder("saved");
    details->PushButton3->click();
    details->PushButton1->click();

    Form2& preview = Forms::form2();
    // Waits until the preview is on screen before its picture is read.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&preview));
    const QImage first = preview.Zoom_Ori->picture();
    EXPECT_GT(first.width(), 500);
    EXPECT_GT(amberShare(first), 0.01);  // the ornamental frames are there
    const QString firstDocument = preview.mWordFile;

    // The queued answer is the file name the save dialog returns for the next save press.
    saveDialog.answers << folder + "/Lynne-Anderson.doc";
    preview.PushButton6->click();
    EXPECT_EQ(boxes.shown.last().text, "Done.");
    const QString saved = catdocText(folder + "/Lynne-Anderson.doc");
    EXPECT_EQ(saved.count("Savannah Lynne"), 2);
    EXPECT_EQ(saved.count("Jeremy Ryan Anderson"), 2);

    preview.PushButton8->click();
    EXPECT_TRUE(details->isVisible());
    EXPECT_FALSE(preview.isVisible());
    // Going back removes the document of the generation just left.
    EXPECT_FALSE(QFile::exists(firstDocument));

    details->txtGroomsName->setText("Oliver Grant");
    details->PushButton1->click();
    EXPECT_TRUE(preview.isVisible());
    EXPECT_NE(preview.mWordFile, firstDocument);
    EXPECT_NE(preview.Zoom_Ori->picture(), first);  // the preview shows the new text

    saveDialog.answers << folder + "/Lynne-Grant";  // saved under exactly this name
    preview.PushButton6->click();
    const QString again = catdocText(folder + "/Lynne-Grant");
    EXPECT_EQ(again.count("Oliver Grant"), 2);
    EXPECT_FALSE(again.contains("Jeremy"));
    // The boxes span both saves, so exactly two "Done." shows that no other message came.
    EXPECT_EQ(boxes.texts(), QStringList({"Done.", "Done."}));

    const QString secondDocument = preview.mWordFile;
    preview.close();
    // Closing the preview while the details window is hidden ends the program.
    EXPECT_TRUE(ProgramEnd::hasEnded());
    EXPECT_FALSE(QFile::exists(secondDocument));
}

// Each window reappears where the user moved it, and focus returns to the field that had it before
// generating.
TEST_F(Generation, WindowsStayWhereTheUserPutThemAndTheFocusReturnsToItsField)
{
    details->PushButton3->click();
    ASSERT_TRUE(QTest::qWaitForWindowActive(details));
    details->move(70, 80);
    details->txtWeddingTime->setFocus(Qt::TabFocusReason);
    details->PushButton1->click();
    Form2& preview = Forms::form2();
    ASSERT_TRUE(preview.isVisible());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&preview));
    preview.move(40, 50);

    preview.PushButton8->click();
    ASSERT_TRUE(details->isVisible());
    EXPECT_EQ(details->pos(), QPoint(70, 80));
    // Focus can arrive after the window is shown, so it is polled instead of checked once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == details->txtWeddingTime; }));

    details->PushButton1->click();
    EXPECT_EQ(preview.pos(), QPoint(40, 50));
}

// A template opened ahead while the preview is read must give the same picture and document text
// as one opened during the press.
TEST_F(Generation, TheTemplatePreparedAheadGivesTheSameDocumentAndPicture)
{
    details->PushButton3->click();
    QTest::qWait(400);  // what earlier generations left to do while the user reads is done
    // Keeping an empty list leaves no prepared template, so the next press must open its own.
    officeOwner().keepPreparedOnly({});
    details->PushButton1->click();  // opens the template itself
    Form2& preview = Forms::form2();
    ASSERT_TRUE(preview.isVisible());
    const QImage opened = preview.Zoom_Ori->picture();
    const QString openedText = catdocText(preview.mWordFile);

    // The user reads the preview; meanwhile the next template is opened.
    QTest::qWait(400);
    // Prepared templates are looked up by office owner, stored card style and language.
    ASSERT_TRUE(InvitationTemplates::isPrepared(officeOwner(), CardStyle::stored(), "en"));
    preview.PushButton8->click();
    details->PushButton1->click();  // takes the prepared one
    // Taking the prepared template removes it, so it is used only once.
    EXPECT_FALSE(InvitationTemplates::isPrepared(officeOwner(), CardStyle::stored(), "en"));
    ASSERT_TRUE(preview.isVisible());
    EXPECT_EQ(preview.Zoom_Ori->picture(), opened);
    EXPECT_EQ(catdocText(preview.mWordFile), openedText);
    EXPECT_TRUE(boxes.shown.isEmpty()) << boxes.texts().join("\n").toStdString();
}

namespace {

int modeOf(const QString& path)
{
    // Returns the permission bits, plus the set-id and sticky bits, or -1 when stat fails.
    struct stat status;
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? int(status.st_mode & 07777) : -1;
}

}  // namespace

// The work folder is removed at two moments. The next generation must make it again with
// owner-only access, into which the new document is written, and must show a picture of the new
// details.
TEST_F(Generation, AWorkFolderRemovedWhileTheProgramRunsIsMadeAgainAndTheNewDetailsAreShown)
{
    AnsweringSaveDialog saveDialog;
    const QString saved = TestEnvironment::newFolder("after-lost-folder");
    details->PushButton3->click();
    details->PushButton1->click();
    Form2& preview = Forms::form2();
    ASSERT_TRUE(preview.isVisible());
    const QString work = WorkFolder::path();

    // Removed (as a cleaner of temporary files would) while the details are edited, and
    // while the preview is read, once the template for the next generation is prepared.
    struct Case {
        const char* when;
        bool beforeBack;
        QString groom;
    };
    // The first case removes the folder after going back, while the details are edited; the second
    // removes it before going back, once the next template has been prepared.
    const Case cases[] = {{"between Back and Start", false, "Oliver Grant"},
                          {"while the preview is shown", true, "Henry Lawson"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        QTest::qWait(400);  // the next template is prepared while the user reads
        const QImage before = preview.Zoom_Ori->picture();
        if (c.beforeBack)
            ASSERT_TRUE(QDir(work).removeRecursively());
        preview.PushButton8->click();
        ASSERT_TRUE(details->isVisible());
        QTest::qWait(400);
        if (!c.beforeBack)
            ASSERT_TRUE(QDir(work).removeRecursively());
        details->txtGroomsName->setText(c.groom);
        details->PushButton1->click();

        EXPECT_TRUE(boxes.shown.isEmpty()) << boxes.texts().join("\n").toStdString();
        ASSERT_TRUE(preview.isVisible());
        // The folder made again is readable, writable and searchable by its owner only.
        EXPECT_EQ(modeOf(work), 0700);
        // Differs from the earlier picture, so a stale picture is not shown again.
        EXPECT_NE(preview.Zoom_Ori->picture(), before);  // the new details, not the last picture
        EXPECT_GT(amberShare(preview.Zoom_Ori->picture()), 0.01);
        const QString document = preview.mWordFile;
        EXPECT_TRUE(document.startsWith(work + "/")) << document.toStdString();
        // Over 100000 bytes.
        EXPECT_GT(QFileInfo(document).size(), 100000);  // a whole invitation, not an empty page
        EXPECT_EQ(catdocText(document).count(c.groom), 2);

        saveDialog.answers << saved + "/" + c.groom + ".doc";
        preview.PushButton6->click();
        EXPECT_EQ(boxes.texts().join("\n").toStdString(), "Done.");
        EXPECT_EQ(catdocText(saved + "/" + c.groom + ".doc").count(c.groom), 2);
        // Cleared after each case, so the joined text checked above is this case's boxes only.
        boxes.shown.clear();
    }
}

// A character that no installed face can print is refused by field name and code point, before any
// file or preview is made.
TEST_F(Generation, WhatNoFaceCanPrintIsNamedAndNothingIsMade)
{
    QStringList values = WeddingDetails::sample().inWindowOrder();
    // The first field in window order is the bride's name, as the expected message shows.
    values[0] = "Ann 🎉";
    type(values);
    const QStringList filesBefore = workFiles();
    details->PushButton1->click();

    ASSERT_EQ(boxes.shown.size(), 1) << boxes.texts().join("\n").toStdString();
    EXPECT_EQ(boxes.shown[0].text, "Bride's Name holds U+1F389, which no installed face can print.");
    EXPECT_FALSE(Forms::isForm2Loaded());
    EXPECT_TRUE(details->isVisible());
    EXPECT_EQ(workFiles(), filesBefore) << workFiles().join(" ").toStdString();
    EXPECT_FALSE(details->mBusy);
}
