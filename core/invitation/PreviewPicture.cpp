#include "core/invitation/PreviewPicture.h"

#include "core/engine/OfficeDocument.h"

#include <algorithm>
#include <cmath>

namespace PreviewPicture {

int widthForScreen(double devicePixelRatio, double pageWidth)
{
    // At zoom 1.5 the page is shown at three quarters of its printed width, at 96 pixels an
    // inch: as many pixels as the page has points (792 for the 11 inches of US Letter).
    return int(std::lround(pageWidth)) * int(std::ceil(std::max(1.0, devicePixelRatio)));
}

QImage render(OfficeDocument& document, int pixelWidth, double pageWidth)
{
    QImage picture = document.renderFirstPage(pixelWidth);
    setResolution(picture, pageWidth);
    return picture;
}

void setResolution(QImage& picture, double pageWidth)
{
    const double dotsPerInch = picture.width() / (pageWidth / 72 / 2);
    const int dotsPerMeter = int(std::lround(dotsPerInch / 0.0254));
    picture.setDotsPerMeterX(dotsPerMeter);
    picture.setDotsPerMeterY(dotsPerMeter);
}

}  // namespace PreviewPicture
