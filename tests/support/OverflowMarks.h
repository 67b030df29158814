#pragma once

#include <QImage>

// The office marks a text frame whose text runs out of it with a small red triangle: the only
// red on the invitation's page. Counts the pixels of such marks in a rendering.
int overflowMarkPixels(const QImage& picture);
