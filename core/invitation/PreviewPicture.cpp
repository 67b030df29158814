#include "core/invitation/PreviewPicture.h"

#include "core/engine/OfficeDocument.h"

#include <cmath>

namespace PreviewPicture {

QImage render(OfficeDocument& document)
{
    QImage picture = document.renderFirstPage(PixelWidth);
    setResolution(picture);
    return picture;
}

void setResolution(QImage& picture)
{
    const int dotsPerMeter = int(std::lround(DotsPerInch / 0.0254));
    picture.setDotsPerMeterX(dotsPerMeter);
    picture.setDotsPerMeterY(dotsPerMeter);
}

}  // namespace PreviewPicture
