#pragma once

#include <QImage>

class OfficeDocument;

// The picture of page 1 that the preview shows. It is rendered at several pixels per
// displayed pixel so that it stays sharp when zoomed, and its resolution says how large it
// is shown at zoom 1.0: half the printed size, so the whole page fits the preview.
namespace PreviewPicture {

constexpr int PixelWidth = 1584;
constexpr int DotsPerInch = 288;

QImage render(OfficeDocument& document);
void setResolution(QImage& picture);

}  // namespace PreviewPicture
