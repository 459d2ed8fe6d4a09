// The ring on the calendar's today button: an oval of two lines that meet at top and bottom.
// The small one is spelled out, the large one drawn with lines twice as wide; neither is
// smoothed, as the calendar leaves out exactly the green.
#include "artwork.h"

#include <QPainter>

namespace festorin::artwork {

QImage todayPicture(int scale) {
  const QColor ground(0, 255, 0), ring(255, 0, 0);
  if (scale == 1)
    return pixelMap({"......................", "......##########......", "...####........####...",
                     ".###..............###.", "#.#................#.#", "#.#................#.#",
                     "#.#................#.#", "#.#................#.#", ".###..............###.",
                     "...####........####...", "......##########......", "......................"},
                    {{'.', ground}, {'#', ring}})
        .convertToFormat(QImage::Format_RGB32);
  QImage image(todayPictureSize * 2, QImage::Format_RGB32);
  image.fill(ground);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(QPen(ring, 2));
  p.drawEllipse(QRectF(1, 3, 42, 18));
  p.drawEllipse(QRectF(5, 3, 34, 18));
  return image;
}

} // namespace festorin::artwork
