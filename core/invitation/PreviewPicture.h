#pragma once

#include <QImage>

class OfficeDocument;

// The picture of page 1 that the preview shows. Its resolution says how large it is shown at
// zoom 1.0: half the printed size, so the whole page fits the preview.
namespace PreviewPicture {

// The pictures of zozaveved-make: 288 dots per inch of that size.
constexpr int PixelWidth = 1584;
constexpr int DotsPerInch = 288;

// The width of the US Letter page, in points.
constexpr double LetterWidth = 792;

// Wide enough for the preview at its largest zoom (1.5, the size limit) on a screen of the
// given pixel ratio, for a page `pageWidth` points wide, and no wider: every pixel more costs
// rendering time.
int widthForScreen(double devicePixelRatio, double pageWidth = LetterWidth);

QImage render(OfficeDocument& document, int pixelWidth = PixelWidth, double pageWidth = LetterWidth);
// Half the printed width of the page (`pageWidth` points) across the picture's width.
void setResolution(QImage& picture, double pageWidth = LetterWidth);

}  // namespace PreviewPicture
