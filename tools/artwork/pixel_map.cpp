/*
 * Builds an image from rows of text in two passes: the first finds the width, the second looks up
 * each character's colour and sets its pixel.
 */
#include "artwork.h"

#include <cstring>

namespace festorin::artwork {

QImage pixelMap(std::initializer_list<const char*> rows, const std::map<char, QColor>& palette) {
  int width = 0;
  // The longest row decides; shorter ones stay transparent at their right end.
  for (const char* row : rows)
    width = std::max(width, int(std::strlen(row)));
  QImage image(width, int(rows.size()), QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  int y = 0;
  for (const char* row : rows) {
    for (int x = 0; row[x] != '\0'; ++x)
      if (auto colour = palette.find(row[x]); colour != palette.end())
        image.setPixelColor(x, y, colour->second);
    ++y;
  }
  return image;
}

} // namespace festorin::artwork
