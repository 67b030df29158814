/*
 * A white widget that keeps an assigned picture but paints only a cached pixmap of it, which
 * setPicture and drawScaled redraw and clear drops.
 */
#include "windows/preview/PictureBox.h"

#include "base/Twips.h"

#include <QPainter>
#include <cmath>

PictureBox::PictureBox(QWidget* parent) : QWidget(parent)
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    setAutoFillBackground(true);
}

void PictureBox::setPicture(const QImage& picture)
{
    mPicture = picture;
    const QSizeF twips = pictureTwips();
    drawScaled(picture, QSize(Twips::toPixels(twips.width()), Twips::toPixels(twips.height())));
}

QSizeF PictureBox::pictureTwips() const
{
    // 3780 dots per meter gives 96 dpi, so a 960-pixel-wide picture is 960 × 1440 / 96 = 14400
    // twips, ten inches; a missing or zero resolution counts as 96.
    const auto dotsPerInch = [](int dotsPerMeter) {
        const long dpi = std::lround(dotsPerMeter * 0.0254);
        return dpi > 0 ? double(dpi) : 96.0;
    };
    return QSizeF(mPicture.width() * 1440.0 / dotsPerInch(mPicture.dotsPerMeterX()),
                  mPicture.height() * 1440.0 / dotsPerInch(mPicture.dotsPerMeterY()));
}

void PictureBox::clear()
{
    mPicture = QImage();
    mDrawing = QPixmap();
    update();
}

void PictureBox::drawScaled(const QImage& source, QSize size)
{
    if (source.isNull() || size.isEmpty()) {
        mDrawing = QPixmap();
    } else {
        const qreal ratio = devicePixelRatioF();
        // At a ratio of 2, a 400 x 300 size is scaled to 800 x 600 pixels, which the ratio then
        // paints over 400 x 300.
        QImage scaled = source.scaled(size * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        scaled.setDevicePixelRatio(ratio);
        mDrawing = QPixmap::fromImage(std::move(scaled));
    }
    update();
}

void PictureBox::paintEvent(QPaintEvent*)
{
    if (mDrawing.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, mDrawing);
}
