#pragma once

#include <QImage>
#include <QPixmap>
#include <QSizeF>
#include <QWidget>

// A picture box with a persistent drawing: it keeps its assigned picture, and what is drawn
// into it stays until it is cleared, so moving the box never draws the picture again.
class PictureBox : public QWidget {
public:
    explicit PictureBox(QWidget* parent);

    // Assigns the picture and draws it at its own size, as the box shows it before any zoom.
    void setPicture(const QImage& picture);
    const QImage& picture() const { return mPicture; }
    // The picture's size in twips, from its resolution (96 dots per inch when it has none).
    QSizeF pictureTwips() const;

    // Picture and drawing go.
    void clear();
    // Draws `source` stretched to `size` (device-independent pixels), smoothly and at the
    // screen's full resolution.
    void drawScaled(const QImage& source, QSize size);
    const QPixmap& drawing() const { return mDrawing; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage mPicture;
    QPixmap mDrawing;
};
