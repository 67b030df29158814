// The windows in every language the program has, as a user of that language sees them: every
// caption translated, and none cut off by its control.
#include "base/Translations.h"
#include "support/SharedOffice.h"
#include "support/StationeryActions.h"
#include "windows/details/Form1.h"
#include "windows/preview/DesignGallery.h"
#include "windows/preview/Form2.h"
#include "windows/preview/StationeryDialog.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// The captions a user of `locale` must see on two buttons; the English strings also mark an
// untranslated language in the first test.
struct Language {
    const char* locale;
    const char* startButton;  // the details window's first button
    const char* backButton;   // the preview window's
};

const Language Languages[] = {
    {"en_US", "Start Creating Template", "< Back"},   {"de_DE", "Einladung erstellen", "< Zurück"},
    {"es_ES", "Crear la invitación", "< Atrás"},       {"fr_FR", "Créer l’invitation", "< Retour"},
    {"it_IT", "Crea l’invito", "< Indietro"},          {"pt_PT", "Criar o convite", "< Voltar"},
    {"ru_RU", "Создать приглашение", "< Назад"},
    // A language the program does not have stays English.
    {"ja_JP", "Start Creating Template", "< Back"},
};

// Pixel width of `text` in the widget's own font, so a caption in a larger or bolder button font
// is measured as drawn.
int textWidth(const QWidget& widget, const QString& text)
{
    return QFontMetrics(widget.font()).horizontalAdvance(text);
}

// Every caption of `window` lies whole inside its control, and no label runs into a field.
void expectNothingClipped(QWidget& window)
{
    for (const QPushButton* button : window.findChildren<QPushButton*>()) {
        SCOPED_TRACE(button->text().toStdString());
        // 6 pixels are required beyond the text: a 94-pixel caption passes only in a button at
        // least 100 pixels wide.
        EXPECT_LE(textWidth(*button, button->text()) + 6, button->width());
    }
    for (const QGroupBox* box : window.findChildren<QGroupBox*>())
        EXPECT_LE(textWidth(*box, box->title()) + 16, box->width()) << box->title().toStdString();
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        // An empty label has nothing to clip and is skipped.
        if (label->text().isEmpty())
            continue;
        SCOPED_TRACE(label->text().toStdString());
        // A wrapping label must be as tall as heightForWidth says its text needs at its present
        // width.
        if (label->wordWrap())
            EXPECT_LE(label->heightForWidth(label->width()), label->height());
        else
            EXPECT_LE(textWidth(*label, label->text()), label->width());
        // Where the text itself ends: left-aligned from the label's edge.
        const int right = label->x() + (label->wordWrap() ? label->width() : textWidth(*label, label->text()));
        // Label coordinates are relative to the parent, so the text's end and the label's bottom
        // are checked against the parent's size.
        const QWidget* frame = label->parentWidget();
        EXPECT_LE(right, frame->width());
        EXPECT_LE(label->geometry().bottom(), frame->height());
        for (const QLineEdit* field : frame->findChildren<QLineEdit*>()) {
            // Rows share pixels when their vertical spans overlap. For a label at y 10, height 20
            // (bottom 29) and a field at y 20, height 20 (bottom 39): 20 < 29 and 10 < 39, so they
            // share a row.
            const bool sameRow = field->y() < label->geometry().bottom() && label->y() < field->geometry().bottom();
            // A label wholly to the right of a field (a picture's caption, say) cannot run into it.
            const bool overlapping = right > field->x() && label->x() <= field->geometry().right();
            EXPECT_FALSE(sameRow && overlapping) << field->objectName().toStdString();
        }
    }
}

}  // namespace

TEST(TranslatedWindows, EveryCaptionIsInTheUsersLanguageAndFitsItsControl)
{
    for (const Language& language : Languages) {
        SCOPED_TRACE(language.locale);
        // Each window is built after the language is installed, so it is created with that
        // language's captions.
        Translations::install(QLocale(language.locale));
        Form1 details;
        Form2 preview;
        EXPECT_EQ(details.PushButton1->text(), QString::fromUtf8(language.startButton));
        EXPECT_EQ(preview.PushButton8->text(), QString::fromUtf8(language.backButton));
        expectNothingClipped(details);
        expectNothingClipped(preview);
        DesignGallery gallery(CardStyle(), {}, nullptr);
        // Activating the layout gives the children their geometry without showing the window,
        // which the width checks need.
        gallery.layout()->activate();
        expectNothingClipped(gallery);
        // The title stays English exactly when the start caption is English, that is for en_US and
        // ja_JP.
        EXPECT_EQ(gallery.windowTitle() == "Choose Design", QString(language.startButton) == "Start Creating Template");
        StationeryDialog stationery{CardStyle(), stationeryActions(officeOwner())};
        stationery.layout()->activate();
        expectNothingClipped(stationery);
        EXPECT_EQ(stationery.windowTitle() == "Envelopes and Reply Cards",
                  QString(language.startButton) == "Start Creating Template");
    }
    // Restores English for the tests that follow.
    Translations::install(QLocale("en_US"));
}

TEST(TranslatedWindows, EnglishKeepsEveryCaptionAndItsType)
{
    // Installing German first checks that switching back to English leaves no German caption
    // behind.
    Translations::install(QLocale("de_DE"));
    Translations::install(QLocale("en_US"));
    Form1 details;
    QStringList labels;
    for (const QLabel* label : details.findChildren<QLabel*>()) {
        labels << label->text();
        EXPECT_FALSE(label->wordWrap());
        // No label carries its own font; each inherits the font of its parent.
        EXPECT_EQ(label->font(), label->parentWidget()->font()) << label->text().toStdString();
    }
    // Sorted, so the comparison does not depend on the order findChildren returns.
    labels.sort();
    EXPECT_EQ(labels, QStringList({"Bride's Name:", "Bride's Parent:", "Groom's Name:", "Groom's Parent:", "Location:",
                                   "Wedding Date:", "Wedding Time:", "Wedding Year:"}));
    EXPECT_EQ(details.PushButton2->text(), "Clear/Reset Data");
    EXPECT_EQ(details.PushButton3->text(), "Load Sample/Example Data");
    for (const QPushButton* button : details.findChildren<QPushButton*>())
        EXPECT_EQ(button->font().pointSizeF(), 11.25) << button->text().toStdString();
}
