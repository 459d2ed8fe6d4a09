// The picture under the calendar: a wrapped present with two balloons and some confetti.
// Both pressed looks sit two pixels lower right and darker; the one for editing carries a
// pencil.
#include "artwork.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace festorin::artwork {
namespace {

// The knot sits at the lowest point of the ellipse, and the string runs from just below it to
// stringEnd. With a centre of (27, 30) and ry of 21 the knot is at (27, 51) and the string starts
// at (27, 54).
void drawBalloon(QPainter& p, QPointF centre, qreal rx, qreal ry, QColor light, QColor dark,
                 QPointF stringEnd) {
  const QPointF knot(centre.x(), centre.y() + ry);
  QPainterPath string(knot + QPointF(0, 3));
  string.cubicTo(knot + QPointF(-6, 14), stringEnd + QPointF(8, -12), stringEnd);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(0x55, 0x55, 0x55), 1));
  // The string goes first, so that the knot's triangle, 4 units high, covers its start 3 units
  // below the knot.
  p.drawPath(string);

  QRadialGradient fill(centre + QPointF(-rx / 3, -ry / 3), ry * 1.4);
  fill.setColorAt(0, light);
  fill.setColorAt(1, dark);
  p.setPen(QPen(dark.darker(140), 1));
  p.setBrush(fill);
  p.drawEllipse(centre, rx, ry);
  p.drawPolygon(QPolygonF{knot, knot + QPointF(-3, 4), knot + QPointF(3, 4)});
  // A glint makes it round.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 150));
  p.drawEllipse(centre + QPointF(-rx / 2.4, -ry / 2.2), rx / 5, ry / 4);
}

void drawPresent(QPainter& p) {
  const QColor ribbon(0xf6, 0xc8, 0x2c);
  const QColor ribbonDark(0xb3, 0x86, 0x00);
  const QColor edge(0x6e, 0x10, 0x0c);

  // Shadow on the ground.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 45));
  p.drawEllipse(QPointF(73, 113), 50, 4);

  // Bow loops behind the knot.
  p.setPen(QPen(ribbonDark, 1.2));
  p.setBrush(ribbon);
  for (int side : {-1, 1}) {
    // Each loop is drawn around its own origin and mirrored about x = 73 by the sign of side,
    // outer end hanging lower. The restore also brings back the ribbon brush, without which the
    // second loop would be filled dark.
    p.save();
    p.translate(73 + side * 13, 44);
    p.rotate(side * 22);
    p.drawEllipse(QPointF(0, 0), 15, 9);
    p.setBrush(ribbonDark);
    p.drawEllipse(QPointF(side * 2, 1), 6, 3.5);
    p.restore();
  }

  QLinearGradient body(0, 66, 0, 112);
  body.setColorAt(0, QColor(0xe8, 0x42, 0x3b));
  body.setColorAt(1, QColor(0xa3, 0x1b, 0x15));
  p.setPen(QPen(edge, 1.2));
  p.setBrush(body);
  p.drawRect(QRectF(34, 66, 78, 45));
  QLinearGradient lid(0, 52, 0, 67);
  lid.setColorAt(0, QColor(0xf2, 0x5c, 0x54));
  lid.setColorAt(1, QColor(0xc2, 0x26, 0x1f));
  p.setBrush(lid);
  // The lid stands out 5 units on both sides and ends at 67, one unit below the top of the box, so
  // no gap can show between them.
  p.drawRect(QRectF(29, 52, 88, 15));

  auto band = [](QPointF from, QPointF to) {
    QLinearGradient shine(from, to);
    shine.setColorAt(0, QColor(0xff, 0xe6, 0x85));
    shine.setColorAt(1, QColor(0xd9, 0xa4, 0x04));
    return shine;
  };
  p.setPen(QPen(ribbonDark, 1));
  p.setBrush(band({0, 82}, {0, 92}));
  p.drawRect(QRectF(34, 82, 78, 10));
  p.setBrush(band({66, 0}, {80, 0}));
  // Goes over lid and box down to the lower edge at 66 + 45 = 111, and must follow the level band
  // to lie on top of it.
  p.drawRect(QRectF(66, 52, 14, 59));
  p.setBrush(ribbon);
  p.drawRoundedRect(QRectF(66.5, 42, 13, 11), 3, 3);
}

void drawConfetti(QPainter& p) {
  struct Dot {
    QPointF at;
    QColor colour;
  };
  const Dot dots[] = {{{56, 14}, QColor(0xf6, 0xc8, 0x2c)},  {{72, 24}, QColor(0xe8, 0x42, 0x3b)},
                      {{90, 10}, QColor(0x2a, 0x78, 0xe4)},  {{62, 32}, QColor(0x2e, 0x9a, 0x2e)},
                      {{96, 30}, QColor(0xf6, 0xc8, 0x2c)},  {{8, 80}, QColor(0xe8, 0x42, 0x3b)},
                      {{134, 84}, QColor(0x2a, 0x78, 0xe4)}, {{16, 100}, QColor(0x2e, 0x9a, 0x2e)}};
  p.setPen(Qt::NoPen);
  for (const Dot& dot : dots) {
    p.setBrush(dot.colour);
    p.drawEllipse(dot.at, 2.5, 2.5);
  }
}

// Drawn along its own x axis, from the eraser at -8 to the tip at 74. Turned by 135 degrees about
// (126, 58), the tip lands near (74, 110), at the foot of the present.
void drawPencil(QPainter& p) {
  p.save();
  p.translate(126, 58);
  p.rotate(135); // pointing down and to the left
  const qreal length = 74, half = 6;
  p.setPen(QPen(QColor(0x5a, 0x3a, 0x00), 1));
  p.setBrush(QColor(0xf0, 0x8c, 0x9a)); // eraser
  p.drawRect(QRectF(-8, -half, 8, 2 * half));
  p.setBrush(QColor(0xb0, 0xb0, 0xb0)); // ferrule
  p.drawRect(QRectF(0, -half, 5, 2 * half));
  QLinearGradient wood(0, -half, 0, half);
  wood.setColorAt(0, QColor(0xff, 0xd5, 0x4f));
  wood.setColorAt(1, QColor(0xe0, 0x98, 0x10));
  p.setBrush(wood);
  p.drawRect(QRectF(5, -half, length - 20, 2 * half));
  p.setBrush(QColor(0xf1, 0xd2, 0xa4));
  p.drawPolygon(QPolygonF{{length - 15, -half}, {length - 15, half}, {length, 0}});
  p.setBrush(QColor(0x33, 0x33, 0x33));
  // The cone narrows from 6 to 0 over 15 units, so 5 units before the tip its half width is 2, and
  // the lead meets its edges exactly.
  p.drawPolygon(QPolygonF{{length - 5, -2}, {length - 5, 2}, {length, 0}});
  p.restore();
}

// Painted from back to front: the present comes last because both strings end at y = 64 within the
// lid, which hides their ends.
void drawScene(QPainter& p) {
  drawConfetti(p);
  drawBalloon(p, {27, 30}, 17, 21, QColor(0x9c, 0xc6, 0xff), QColor(0x1f, 0x5f, 0xd0), {52, 64});
  drawBalloon(p, {119, 26}, 16, 20, QColor(0xb6, 0xec, 0x98), QColor(0x2e, 0x9a, 0x2e), {96, 64});
  drawPresent(p);
}

} // namespace

QImage buttonPicture(ButtonLook look, int scale) {
  QImage image(buttonPictureSize * scale, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(scale, scale);
  if (look == ButtonLook::Normal) {
    drawScene(p);
    return image;
  }
  // The shift is in picture units, so it is 4 pixels at scale 2. The scene leaves room for it: its
  // lowest point, the shadow at 117, moves to 119 of 121.
  p.translate(2, 2);
  drawScene(p);
  // Darken only what is drawn; the background stays transparent.
  p.translate(-2, -2);
  p.setCompositionMode(QPainter::CompositionMode_SourceAtop);
  p.fillRect(image.rect(), QColor(0, 0, 0, 50));
  // Back to normal painting, or the pencil would show only where the scene has already left
  // colour. Coming after the fill and the shift back, it is neither darkened nor moved.
  p.setCompositionMode(QPainter::CompositionMode_SourceOver);
  if (look == ButtonLook::PressedForEditing)
    drawPencil(p);
  return image;
}

} // namespace festorin::artwork
