#pragma once
// Two drawing functions of the calendar's own, also usable by other self-drawn controls.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QRect>
#include <QString>

namespace festorin::calendar {

// Draws `bitmap` so that its pixels of `transparent` colour leave the destination unchanged:
// at the destination's top-left in the bitmap's size, or scaled into it with `stretch`. The
// caller's bitmap stays as it is.
void drawTransparentBitmap(QPainter& canvas, const QImage& bitmap, const QRect& destination,
                           bool stretch, QColor transparent);

// Text as on a disabled control: in button highlight one pixel right and down, then in button
// shadow in place, on a transparent background. `length` -1 takes the whole text; `format` are
// Qt alignment and text flags.
void drawEmbossedText(QPainter& canvas, const QString& text, int length, int format,
                      const QRect& rect, const QPalette& palette);

} // namespace festorin::calendar
