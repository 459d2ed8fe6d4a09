/*
 * Copies an image into 32-bit ARGB and turns the pixels that exactly match a key colour into
 * transparent black, leaving the source untouched.
 */
#include "ui/transparent_colour.h"

namespace festorin::ui {

QImage withTransparentColour(const QImage& image, QRgb key) {
  QImage result = image.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < result.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
    for (int x = 0; x < result.width(); ++x)
      if (line[x] == key)
        line[x] = qRgba(0, 0, 0, 0);
  }
  return result;
}

} // namespace festorin::ui
