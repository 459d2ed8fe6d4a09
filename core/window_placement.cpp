/*
 * Limits a saved position by the room the current window leaves, and raises the saved size to the
 * minimum.
 */
#include "core/window_placement.h"

#include <algorithm>

namespace festorin {

std::optional<WindowGeometry> placeWindow(const WindowGeometry& saved, WindowSize maximised,
                                          WindowSize current) {
  // One unset coordinate is enough to discard the saved size too.
  if (saved.left <= kNoSavedPosition || saved.top <= kNoSavedPosition)
    return std::nullopt;
  const int maxLeft = maximised.width - current.width;
  const int maxTop = maximised.height - current.height;
  WindowGeometry placed;
  // With widths 1920 and 639, a saved 1500 becomes 1281 and -40 becomes -10.
  placed.left = saved.left > maxLeft ? maxLeft : saved.left <= -10 ? -10 : saved.left;
  placed.top = saved.top > maxTop ? maxTop : saved.top <= 0 ? 0 : saved.top;
  placed.width = std::max(saved.width, kMinimumWindowSize.width);
  placed.height = std::max(saved.height, kMinimumWindowSize.height);
  return placed;
}

} // namespace festorin
