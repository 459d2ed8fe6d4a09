// The tree's node images: a closed folder, and an open one for the selected node.
#include "artwork.h"

#include <QPainter>

namespace festorin::artwork {
namespace {

// Shared by both folders: O is the outline, y the body, Y the lit parts and d the shaded lower
// edge. The dot is left out on purpose, since pixelMap keeps unknown characters transparent.
const std::map<char, QColor> folderColours{{'O', QColor(0x7a, 0x5a, 0x10)},
                                           {'y', QColor(0xec, 0xb9, 0x39)},
                                           {'Y', QColor(0xfa, 0xdc, 0x7d)},
                                           {'d', QColor(0xc8, 0x91, 0x1a)}};

QImage closedFolder() {
  return pixelMap({"................", //
                   "................", //
                   "..OOOO..........", //
                   ".OyyyyO.........", //
                   ".OyyyyyOOOOOOOO.", //
                   ".OYYYYYYYYYYYYO.", //
                   ".OyyyyyyyyyyyyO.", //
                   ".OyyyyyyyyyyyyO.", //
                   ".OyyyyyyyyyyyyO.", //
                   ".OyyyyyyyyyyyyO.", //
                   ".OyyyyyyyyyyyyO.", //
                   ".OyyyyyyyyyyyyO.", //
                   ".OddddddddddddO.", //
                   ".OOOOOOOOOOOOOO.", //
                   "................", //
                   "................"},
                  folderColours);
}

// Tab, left edge and height match the closed folder, rows 2 to 13, so the image doesn't jump when
// a node is selected. The front flap leans to the right: its edge is at column 15 at the top and
// at column 13 at the bottom.
QImage openFolder() {
  return pixelMap({"................", //
                   "................", //
                   "..OOOO..........", //
                   ".OyyyyO.........", //
                   ".OyyyyyOOOOOOO..", //
                   ".OyyyyyyyyyyyO..", //
                   ".OyyyyyyyyyyyO..", //
                   ".OyOOOOOOOOOOOOO", //
                   ".OyOYYYYYYYYYYYO", //
                   ".OOYYYYYYYYYYYO.", //
                   ".OOYYYYYYYYYYYO.", //
                   ".OYYYYYYYYYYYO..", //
                   ".OdddddddddddO..", //
                   ".OOOOOOOOOOOOO..", //
                   "................", //
                   "................"},
                  folderColours);
}

} // namespace

// Each image fills a 16 pixel cell, the second starting at x = 16. The strip is cleared first
// because a new QImage has undefined pixels, and these would show through the transparent parts of
// the folders.
QImage treeIconStrip() {
  QImage strip(32, 16, QImage::Format_ARGB32);
  strip.fill(Qt::transparent);
  QPainter p(&strip);
  p.drawImage(0, 0, closedFolder());
  p.drawImage(16, 0, openFolder());
  return strip;
}

} // namespace festorin::artwork
