/*
 * Checks how a saved window geometry is fitted to a screen. placeWindow gives no result when x or
 * y is unusable; otherwise it moves the window inside limits and raises a size that is too small.
 */
#include "core/window_placement.h"

#include <gtest/gtest.h>

using namespace festorin;

namespace {
constexpr WindowSize kScreen{1920, 1050};
} // namespace

TEST(WindowPlacement, NothingSavedStaysCentred) {
  EXPECT_FALSE(placeWindow({kNoSavedPosition, 100, 800, 600}, kScreen, kDesignWindowSize));
  EXPECT_FALSE(placeWindow({100, kNoSavedPosition, 800, 600}, kScreen, kDesignWindowSize));
  // Spelled as a subtraction because 2147483648 does not fit an int; the smallest int counts as no
  // position too.
  EXPECT_FALSE(placeWindow({-2147483647 - 1, 100, 800, 600}, kScreen, kDesignWindowSize));
}

TEST(WindowPlacement, KeepsTheSavedPositionOnTheScreen) {
  struct Case {
    const char* name;
    WindowGeometry saved;
    // x may go down to -10 but y stops at 0; a 10 x 10 size grows to 500 x 300.
    WindowGeometry placed;
  };
  // The limits use the size before the saved one applies: 1920 - 639 and 1050 - 369.
  const Case cases[] = {
      {"inside", {100, 50, 800, 600}, {100, 50, 800, 600}},
      {"far left", {-500, 50, 800, 600}, {-10, 50, 800, 600}},
      {"just left", {-9, 50, 800, 600}, {-9, 50, 800, 600}},
      {"far right", {5000, 50, 800, 600}, {1281, 50, 800, 600}},
      {"at right", {1281, 50, 800, 600}, {1281, 50, 800, 600}},
      {"above", {100, -3, 800, 600}, {100, 0, 800, 600}},
      {"below", {100, 900, 800, 200}, {100, 681, 800, 300}},
      {"too small", {100, 50, 10, 10}, {100, 50, 500, 300}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(placeWindow(c.saved, kScreen, kDesignWindowSize), c.placed) << c.name;
}
