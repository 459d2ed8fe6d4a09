// The program icon: a calendar leaf with a red head and two rings, a wrapped present on it.
#include "artwork.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace festorin::artwork {
namespace {

const QColor ringColour(0x33, 0x33, 0x33);
// The head's two flat colours serve the 16 pixel icon alone; the drawn icon has its own gradient
// for the head, so a change of hue has to be made in both places.
const QColor headColour(0xd3, 0x2f, 0x2f);
const QColor headEdge(0x8e, 0x1b, 0x1b);
const QColor leafEdge(0x5a, 0x5a, 0x5a);
const QColor boxColour(0x21, 0x66, 0xcf);
const QColor lidColour(0x17, 0x4e, 0xa6);
const QColor ribbonColour(0xf4, 0xc2, 0x0d);
const QColor ribbonEdge(0xa8, 0x7d, 0x00);

// At 16 pixels every pixel is placed by hand.
QImage smallIcon() {
  return pixelMap({"....k......k....", //
                   ".DDDkDDDDDDkDDD.", //
                   ".DRRkRRRRRRkRRD.", //
                   ".DRRRRRRRRRRRRD.", //
                   ".DRRRRRRRRRRRRD.", //
                   ".GWWWWWWWWWWWWG.", //
                   ".GWWWYYWWYYWWWG.", //
                   ".GWWWWYYYYWWWWG.", //
                   ".GWLLLLYYLLLLWG.", //
                   ".GWLLLLYYLLLLWG.", //
                   ".GWWBBBYYBBBWWG.", //
                   ".GWWBBBYYBBBWWG.", //
                   ".GWWBBBYYBBBWWG.", //
                   ".GWWBBBYYBBBWWG.", //
                   ".GWWWWWWWWWWWWG.", //
                   ".GGGGGGGGGGGGGG."},
                  {{'k', ringColour},
                   {'D', headEdge},
                   {'R', headColour},
                   {'G', leafEdge},
                   {'W', Qt::white},
                   {'B', boxColour},
                   {'L', lidColour},
                   {'Y', ribbonColour}});
}

// Larger sizes are drawn on a 64 x 64 grid whose even coordinates fall on whole pixels at 32.
QImage drawnIcon(int size) {
  QImage image(size, size, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(size / 64.0, size / 64.0);
  // The width is in grid units and shrinks with the icon: 2.0 gives one pixel at size 32 and 1.5
  // pixels at 48. From 64 on, 1.5 units are enough.
  const qreal line = size >= 64 ? 1.5 : 2.0;

  QPainterPath leaf;
  leaf.addRoundedRect(QRectF(5, 10, 54, 50), 6, 6);
  QLinearGradient paper(0, 24, 0, 60);
  paper.setColorAt(0, Qt::white);
  paper.setColorAt(1, QColor(0xe4, 0xe9, 0xf1));
  p.fillPath(leaf, paper);
  p.save();
  // The head is a plain rectangle; the clip gives it the leaf's round upper corners. It has to be
  // lifted before the outline is drawn, as it would cut off the outer half of the line.
  p.setClipPath(leaf);
  QLinearGradient head(0, 10, 0, 24);
  head.setColorAt(0, QColor(0xe8, 0x4b, 0x47));
  head.setColorAt(1, QColor(0xb7, 0x1c, 0x1c));
  p.fillRect(QRectF(5, 10, 54, 14), head);
  p.restore();
  p.setPen(QPen(leafEdge, line));
  p.drawPath(leaf);

  p.setPen(Qt::NoPen);
  p.setBrush(ringColour);
  // The rings begin at 4 and the leaf at 10, so they stand out above its edge and have to be
  // painted after its outline.
  p.drawRoundedRect(QRectF(16, 4, 6, 13), 3, 3);
  p.drawRoundedRect(QRectF(42, 4, 6, 13), 3, 3);

  // The present: bow, lid, box and the ribbon over both.
  p.setPen(QPen(ribbonEdge, line * 0.75));
  p.setBrush(ribbonColour);
  p.drawEllipse(QRectF(20, 25, 12, 8));
  p.drawEllipse(QRectF(32, 25, 12, 8));
  p.setPen(QPen(lidColour.darker(130), line * 0.75));
  p.setBrush(lidColour);
  p.drawRect(QRectF(16, 32, 32, 8));
  p.setBrush(boxColour);
  p.drawRect(QRectF(18, 40, 28, 16));
  p.setPen(Qt::NoPen);
  p.setBrush(ribbonColour);
  // Lies half a unit inside the lid's top at 32 and the box's bottom at 56, so it doesn't cover
  // their outlines entirely. The round knot then hides where the two loops meet at x = 32.
  p.drawRect(QRectF(29, 32.5, 6, 23));
  p.drawEllipse(QRectF(29, 27, 6, 6));
  return image;
}

} // namespace

// A size below 16 still gives the 16 x 16 picture; the result has the requested edge length only
// from 16 up.
QImage programIcon(int size) {
  return size <= 16 ? smallIcon() : drawnIcon(size);
}

} // namespace festorin::artwork
