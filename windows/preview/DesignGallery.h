#pragma once

#include "core/invitation/CardStyle.h"

#include <QDialog>
#include <QImage>
#include <QList>
#include <functional>

class QComboBox;
class QToolButton;

// "Choose Design...": every design as a picture of the couple's own card, the paper, the
// design in use marked. The pictures are made one at a time while the window stays
// responsive, each shown as soon as it is ready. Choosing a design closes the dialog.
class DesignGallery : public QDialog {
public:
    // The picture of one card in `style`, its fixed words in `wording`; a null image when
    // none can be made.
    using Thumbnail = std::function<QImage(const CardStyle& style, const QString& wording)>;

    DesignGallery(const CardStyle& current, const QString& wording, Thumbnail thumbnail, QWidget* parent = nullptr);

    // The design and paper chosen; the current ones until a design is chosen.
    CardStyle chosen() const { return mChosen; }
    // The language of the card's fixed words, a Wording code.
    QString wording() const;

    // One button a design, in the catalogue's order, and the paper box.
    const QList<QToolButton*>& designButtons() const { return mButtons; }
    QComboBox* paperBox() const { return mPaper; }
    QComboBox* wordingBox() const { return mWording; }
    // True once every design's picture is shown.
    bool thumbnailsReady() const { return mNextThumbnail >= mButtons.size(); }

private:
    Paper paper() const;
    // Pictures for the paper shown, one an event-loop turn.
    void startThumbnails();
    void makeNextThumbnail(int round);

    Thumbnail mThumbnail;
    CardStyle mChosen;
    QList<QToolButton*> mButtons;
    QComboBox* mPaper;
    QComboBox* mWording;
    int mNextThumbnail = 0;
    int mRound = 0;
};
