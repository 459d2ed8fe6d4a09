/*
 * Colour-keyed bitmap drawing and two-pass text on a painter the caller owns; both functions save
 * its state before changing it and restore it at the end.
 */
#include "calendar/widget/draw_functions.h"

namespace festorin::calendar {

void drawTransparentBitmap(QPainter& canvas, const QImage& bitmap, const QRect& destination,
                           bool stretch, QColor transparent) {
  if (bitmap.isNull())
    return;
  QImage masked = bitmap.convertToFormat(QImage::Format_ARGB32);
  // Alpha is left out of the comparison, so a pixel with the key's red, green and blue matches
  // whatever its alpha, and becomes 0, fully transparent.
  const QRgb key = transparent.rgb() & RGB_MASK;
  for (int y = 0; y < masked.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(masked.scanLine(y));
    for (int x = 0; x < masked.width(); ++x)
      if ((line[x] & RGB_MASK) == key)
        line[x] = 0;
  }
  canvas.save();
  canvas.setCompositionMode(QPainter::CompositionMode_SourceOver);
  canvas.setRenderHint(QPainter::SmoothPixmapTransform, false);
  if (stretch)
    canvas.drawImage(destination, masked);
  else
    canvas.drawImage(destination.topLeft(), masked);
  canvas.restore();
}

void drawEmbossedText(QPainter& canvas, const QString& text, int length, int format,
                      const QRect& rect, const QPalette& palette) {
  const QString shown = length < 0 ? text : text.left(length);
  canvas.save();
  canvas.setBackgroundMode(Qt::TransparentMode);
  // The light copy goes first, so that the dark one covers it where they overlap.
  canvas.setPen(palette.color(QPalette::Light));
  canvas.drawText(rect.translated(1, 1), format, shown);
  canvas.setPen(palette.color(QPalette::Dark));
  canvas.drawText(rect, format, shown);
  canvas.restore();
}

} // namespace festorin::calendar
