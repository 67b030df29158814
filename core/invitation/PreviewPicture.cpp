#include "core/invitation/PreviewPicture.h"

#include "core/engine/OfficeDocument.h"

#include <algorithm>
#include <cmath>

namespace PreviewPicture {

int widthForScreen(double devicePixelRatio)
{
    // At zoom 1.5 the page is shown at three quarters of its printed width of 11 inches, at 96
    // pixels an inch: 792 pixels.
    return 792 * int(std::ceil(std::max(1.0, devicePixelRatio)));
}

QImage render(OfficeDocument& document, int pixelWidth)
{
    QImage picture = document.renderFirstPage(pixelWidth);
    setResolution(picture);
    return picture;
}

void setResolution(QImage& picture)
{
    const double dotsPerInch = picture.width() / 5.5;
    const int dotsPerMeter = int(std::lround(dotsPerInch / 0.0254));
    picture.setDotsPerMeterX(dotsPerMeter);
    picture.setDotsPerMeterY(dotsPerMeter);
}

}  // namespace PreviewPicture
