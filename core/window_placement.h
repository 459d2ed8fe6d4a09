#pragma once
// Where the main window opens: the saved position kept on the screen, or centred at its design
// size when none was saved.

#include <optional>

namespace festorin {

struct WindowGeometry {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool operator==(const WindowGeometry&) const = default;
};

struct WindowSize {
  int width = 0;
  int height = 0;
};

// The left or top that windowPlacement holds while no position was ever saved.
inline constexpr int kNoSavedPosition = -2147483647;
inline constexpr WindowSize kDesignWindowSize{639, 369};
inline constexpr WindowSize kMinimumWindowSize{500, 300};

// The geometry for the saved windowPlacement, or nothing (stay centred) when no position was saved.
// `maximised` is the size of a maximised window on the primary screen (its usable area),
// `current` the window's size before the saved size applies. The position is kept within the
// screen with the current size; the saved size applies afterwards, at least the minimum size.
std::optional<WindowGeometry> placeWindow(const WindowGeometry& saved, WindowSize maximised,
                                          WindowSize current);

} // namespace festorin
