// The picture of the options dialog's info page: the program icon with confetti, on a key
// colour that the dialog makes transparent (it reads the key at pixel 2,2).
#include "artwork.h"

#include <QPainter>

namespace festorin::artwork {

QImage infoPicture() {
  const QColor key(0x00, 0x80, 0x80);
  QImage image(infoPictureSize, QImage::Format_RGB32);
  image.fill(key);

  // A transparent picture keeps only whole pixels: the icon's soft edge is cut at half alpha,
  // so no blend with the key colour is left around it.
  const QImage icon = programIcon(80).convertToFormat(QImage::Format_ARGB32);
  const QPoint at(8, 14);
  for (int y = 0; y < icon.height(); ++y)
    for (int x = 0; x < icon.width(); ++x) {
      const QColor pixel = icon.pixelColor(x, y);
      if (pixel.alpha() >= 128) {
        QColor opaque = pixel;
        opaque.setAlpha(255);
        image.setPixelColor(at + QPoint(x, y), opaque);
      }
    }

  QPainter p(&image);
  const struct {
    QRect rect;
    QColor color;
  } confetti[] = {
      {{6, 4, 5, 5}, QColor(0xd3, 0x2f, 0x2f)},   {{30, 2, 4, 6}, QColor(0xf4, 0xc2, 0x0d)},
      {{60, 5, 6, 4}, QColor(0x21, 0x66, 0xcf)},  {{84, 3, 5, 5}, QColor(0x43, 0xa0, 0x47)},
      {{88, 40, 4, 6}, QColor(0xd3, 0x2f, 0x2f)}, {{2, 56, 5, 4}, QColor(0xf4, 0xc2, 0x0d)},
      {{89, 74, 5, 5}, QColor(0x21, 0x66, 0xcf)}, {{3, 88, 4, 5}, QColor(0x43, 0xa0, 0x47)},
  };
  for (const auto& piece : confetti)
    p.fillRect(piece.rect, piece.color);
  return image;
}

} // namespace festorin::artwork
