// Choosing a design from the preview's context menu, through the real gallery and office.
#include "app/Forms.h"
#include "base/ProgramEnd.h"
#include "base/Settings.h"
#include "core/invitation/CardStyle.h"
#include "core/invitation/WeddingDetails.h"
#include "support/AnsweringMessageBoxes.h"
#include "support/DocumentText.h"
#include "support/TestEnvironment.h"
#include "windows/details/Form1.h"
#include "windows/preview/DesignGallery.h"
#include "windows/preview/Form2.h"
#include "windows/preview/PictureBox.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Each test starts from empty settings with the details window shown and filled with the sample,
// so the preview has values to put in its document. TearDown unloads every window and clears the
// ended flag, so one test ending the program does not stop the next.
class DesignChoice : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestEnvironment::clearSettings();
        ProgramEnd::reset();
        Forms::form1().present();
        Forms::form1().PushButton3->click();  // the sample
    }
    void TearDown() override
    {
        Forms::unloadAll();
        ProgramEnd::reset();
    }

    // Opens "Choose Design..." and, once every picture is shown, lets `answer` act on the
    // gallery as the user would.
    void choose(const std::function<void(DesignGallery&)>& answer)
    {
        bool answered = false;
        // The gallery is modal, so mnuChooseDesign_Click does not return until it closes. This
        // zero-time timer runs inside that modal loop, where the gallery is the active modal
        // widget.
        QTimer::singleShot(0, [&] {
            auto* gallery = dynamic_cast<DesignGallery*>(QApplication::activeModalWidget());
            ASSERT_NE(gallery, nullptr);
            EXPECT_TRUE(QTest::qWaitFor([&] { return gallery->thumbnailsReady(); }, 20000));
            answer(*gallery);
            answered = true;
        });
        Forms::form2().mnuChooseDesign_Click();
        // Stays false when the timer found no gallery, because the ASSERT leaves the lambda before
        // answered is set.
        EXPECT_TRUE(answered);
    }

    // Records the boxes shown during a test; each check on boxes.shown reads from it.
    AnsweringMessageBoxes boxes;
};

}  // namespace

TEST_F(DesignChoice, TheChosenDesignAndPaperMakeTheInvitationAgainAndAreKept)
{
    // PushButton1 opens the preview with the classic document made from the sample.
    Forms::form1().PushButton1->click();
    Form2& preview = Forms::form2();
    ASSERT_TRUE(preview.isVisible());
    // Kept so the test can show below that the choice makes a new document and deletes this one.
    const QString classicDocument = preview.mWordFile;
    const QImage classicPicture = preview.Zoom_Ori->picture();
    EXPECT_EQ(preview.mCardStyle, CardStyle());

    choose([](DesignGallery& gallery) {
        // Every design has its picture, and the one in use is marked.
        for (QToolButton* button : gallery.designButtons()) {
            EXPECT_FALSE(button->icon().isNull()) << button->objectName().toStdString();
            EXPECT_EQ(button->isChecked(), button->objectName() == "classic");
        }
        gallery.paperBox()->setCurrentIndex(1);  // A4
        gallery.wordingBox()->setCurrentIndex(gallery.wordingBox()->findData("de"));
        EXPECT_EQ(gallery.wordingBox()->currentText(), "Deutsch");
        // Changing paper or wording can redraw the pictures, so the test waits for them again
        // before clicking a design.
        EXPECT_TRUE(QTest::qWaitFor([&] { return gallery.thumbnailsReady(); }, 20000));
        gallery.designButtons().at(1)->click();  // Botanical
    });

    EXPECT_TRUE(boxes.shown.isEmpty()) << boxes.texts().join("\n").toStdString();
    EXPECT_EQ(preview.mCardStyle.design().name(), "botanical");
    EXPECT_EQ(preview.mCardStyle.paper(), Paper::A4);
    EXPECT_EQ(Settings::ReadSetting("Design", ""), "botanical");
    EXPECT_EQ(Settings::ReadSetting("Paper", ""), "A4");
    EXPECT_EQ(Settings::ReadSetting("Wording", ""), "de");
    // The German reception line is expected twice in the new document, which ties the wording
    // setting to what was written.
    EXPECT_EQ(catdocText(preview.mWordFile).count("Im Anschluss findet ein Empfang statt"), 2);
    // A new document in the new design replaced the old one, and the preview shows it.
    EXPECT_NE(preview.mWordFile, classicDocument);
    EXPECT_FALSE(QFile::exists(classicDocument));
    EXPECT_TRUE(eachValueTwice(preview.mWordFile, WeddingDetails::sample().inWindowOrder()));
    const QImage botanicalPicture = preview.Zoom_Ori->picture();
    EXPECT_NE(botanicalPicture, classicPicture);
    // A4 is wider for its height than US Letter.
    EXPECT_GT(double(botanicalPicture.width()) / botanicalPicture.height(),
              double(classicPicture.width()) / classicPicture.height() + 0.05);

    // The next start keeps the choice.
    preview.PushButton8->click();
    // Closing the preview and starting the template again reads the style from the settings, so
    // this checks what was stored, not what the old preview held.
    Forms::form1().PushButton1->click();
    EXPECT_EQ(Forms::form2().mCardStyle.design().name(), "botanical");
}

TEST_F(DesignChoice, CancelKeepsEverythingAsItWas)
{
    Forms::form1().PushButton1->click();
    Form2& preview = Forms::form2();
    const QString document = preview.mWordFile;
    choose([](DesignGallery& gallery) { gallery.reject(); });
    EXPECT_EQ(preview.mWordFile, document);
    EXPECT_TRUE(QFile::exists(document));
    // The "none" default comes back only if the cancelled gallery wrote no Design key at all.
    EXPECT_EQ(Settings::ReadSetting("Design", "none"), "none");
}

TEST(CardStyle, TheStoreKeepsTheChoiceAndForgetsDesignsThatNoLongerExist)
{
    TestEnvironment::clearSettings();
    // Nothing stored: Classic, on the locale's paper.
    EXPECT_EQ(CardStyle::stored(QLocale("en_US")), CardStyle());
    EXPECT_EQ(CardStyle::stored(QLocale("de_DE")), CardStyle(Design::classic(), Paper::A4));

    CardStyle(*Design::named("art-deco"), Paper::A4).store();
    EXPECT_EQ(CardStyle::stored(QLocale("en_US")), CardStyle(*Design::named("art-deco"), Paper::A4));

    Settings::WriteSetting("Design", "Baroque");
    Settings::WriteSetting("Paper", "Legal");
    // A design name and a paper name that match nothing give the locale's default style, as if
    // nothing were stored.
    EXPECT_EQ(CardStyle::stored(QLocale("en_US")), CardStyle());
    // Cleared again so the values written here do not reach later tests that share the store.
    TestEnvironment::clearSettings();
}
