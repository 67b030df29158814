/*
 * Lays out a gallery dialog with one checkable tool button per design in a single row, a paper
 * box, a wording box and Cancel. Clicking a design pairs it with the paper then shown and accepts
 * the dialog. Thumbnails are drawn lazily: startThumbnails blanks every button and bumps a round
 * counter, and makeNextThumbnail then makes one picture per event-loop turn through zero-delay
 * timers. A change of paper or wording starts a new round, and a chain still queued from an older
 * round stops at its next turn.
 */
#include "windows/preview/DesignGallery.h"

#include "core/invitation/Wording.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A card, 5 x 7 inches, shown at about a third of its size.
const QSize ThumbnailSize(160, 224);

}  // namespace

DesignGallery::DesignGallery(const CardStyle& current, const QString& wording, Thumbnail thumbnail, QWidget* parent)
    : QDialog(parent), mThumbnail(std::move(thumbnail)), mChosen(current)
{
    setWindowTitle(QCoreApplication::translate("DesignGallery", "Choose Design"));
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    const QList<Design>& designs = Design::all();
    for (int i = 0; i < designs.size(); ++i) {
        const Design& design = designs[i];
        auto* button = new QToolButton(this);
        button->setObjectName(design.name());
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setIconSize(ThumbnailSize);
        button->setText(design.displayName());
        button->setToolTip(design.description());
        button->setCheckable(true);
        // The design in use starts checked, which marks it among the others.
        button->setChecked(design == current.design());
        button->setAutoRaise(true);
        button->setMinimumSize(ThumbnailSize + QSize(24, 40));
        connect(button, &QToolButton::clicked, this, [this, &design] {
            // The paper is read when the button is clicked, so a paper changed after the dialog
            // opened goes with the design.
            mChosen = CardStyle(design, paper());
            accept();
        });
        grid->addWidget(button, 0, i);
        mButtons.append(button);
    }
    layout->addLayout(grid);

    auto* paperRow = new QHBoxLayout;
    auto* paperLabel = new QLabel(QCoreApplication::translate("DesignGallery", "Paper:"), this);
    mPaper = new QComboBox(this);
    mPaper->addItem(QCoreApplication::translate("DesignGallery", "US Letter"), int(Paper::Letter));
    mPaper->addItem("A4", int(Paper::A4));
    // Index 1 is A4 and 0 is US Letter, in the order the items were added; any other paper shows
    // as Letter.
    mPaper->setCurrentIndex(current.paper() == Paper::A4 ? 1 : 0);
    paperLabel->setBuddy(mPaper);
    paperRow->addWidget(paperLabel);
    paperRow->addWidget(mPaper);
    // Each language under its own name.
    auto* wordingLabel = new QLabel(QCoreApplication::translate("DesignGallery", "Wording:"), this);
    mWording = new QComboBox(this);
    for (const QString& code : Wording::codes())
        mWording->addItem(Wording::named(code).nativeName(), code);
    // An unknown wording falls back to English through namedOrEnglish; if its code is still not
    // listed, indexOf gives -1 and std::max picks the first entry.
    mWording->setCurrentIndex(std::max(0, int(Wording::codes().indexOf(Wording::namedOrEnglish(wording).code()))));
    wordingLabel->setBuddy(mWording);
    paperRow->addSpacing(16);
    paperRow->addWidget(wordingLabel);
    paperRow->addWidget(mWording);
    paperRow->addStretch();
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    paperRow->addWidget(buttons);
    layout->addLayout(paperRow);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Both boxes restart the pictures, because each picture depends on the paper and the wording.
    connect(mPaper, &QComboBox::currentIndexChanged, this, [this] { startThumbnails(); });
    connect(mWording, &QComboBox::currentIndexChanged, this, [this] { startThumbnails(); });

    startThumbnails();
}

QString DesignGallery::wording() const
{
    return mWording->currentData().toString();
}

Paper DesignGallery::paper() const
{
    return Paper(mPaper->currentData().toInt());
}

void DesignGallery::startThumbnails()
{
    mNextThumbnail = 0;
    const int round = ++mRound;
    for (QToolButton* button : mButtons) {
        QPixmap blank(ThumbnailSize);
        blank.fill(palette().color(QPalette::Window));
        // Blank icons of the full thumbnail size keep every button at its size while its picture
        // is pending.
        button->setIcon(blank);
    }
    // The first picture is made on a later event-loop turn, so the dialog can appear with blank
    // buttons first.
    QTimer::singleShot(0, this, [this, round] { makeNextThumbnail(round); });
}

void DesignGallery::makeNextThumbnail(int round)
{
    // A change of paper started a new round; this one is abandoned.
    if (round != mRound || mNextThumbnail >= mButtons.size())
        return;
    // The counter moves before the picture is made; a null picture leaves the blank icon in place
    // but still counts as done for thumbnailsReady.
    const int index = mNextThumbnail++;
    const QImage picture = mThumbnail ? mThumbnail(CardStyle(Design::all().at(index), paper()), wording()) : QImage();
    if (!picture.isNull())
        mButtons[index]->setIcon(QPixmap::fromImage(
            picture.scaled(ThumbnailSize, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    // The next design follows on another turn, so input is handled between pictures; once all are
    // made, the check at the top ends the chain.
    QTimer::singleShot(0, this, [this, round] { makeNextThumbnail(round); });
}
