#pragma once
#include <QImage>

namespace festorin::ui {

// The image with every pixel of the colour `key` (alpha included) made fully transparent: the
// transparent colour of a bitmap.
QImage withTransparentColour(const QImage& image, QRgb key);

} // namespace festorin::ui
