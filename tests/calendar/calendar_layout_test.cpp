/*
 * Checks the calendar's pixel layout and its hit testing without creating a widget. A LayoutInput
 * goes through computeLayout(), and the rectangles of the resulting Layout are compared with fixed
 * numbers. The later tests turn the question round: cellRect() gives the place of a cell, and
 * cellAt() must find the same cell from a point inside it.
 */
#include "calendar/model/calendar_layout.h"

#include <gtest/gtest.h>

using namespace festorin::calendar;

namespace {

// The main window's calendar: 182 x 142 with a single border, 13-pixel font, 96 dpi.
Layout mainWindowLayout(bool showNumWeek = true) {
  LayoutInput in;
  in.width = 182;
  in.height = 142;
  // Two pixels less than the width, one for the border on each side.
  in.clientWidth = 180;
  in.dotsPerInchX = 96;
  in.fontHeight = 13;
  in.bitmapWidth = 22;
  in.showNumWeek = showNumWeek;
  return computeLayout(in);
}

} // namespace

TEST(CalendarLayout, MainWindowGeometry) {
  const Layout l = mainWindowLayout();
  EXPECT_EQ(l.titleHeight, 17);
  EXPECT_EQ(l.weekUnit, 7);
  EXPECT_EQ(l.buttonWidth, 16);
  EXPECT_EQ(l.buttonHeight, 16);
  EXPECT_EQ(l.weekColumnWidth, 21);
  EXPECT_EQ(l.title, (Rect{39, 3, 143, 17}));
  EXPECT_EQ(l.grid, (Rect{27, 37, 176, 139}));
  EXPECT_EQ(l.today, (Rect{134, 122, 160, 138}));
  EXPECT_EQ(l.yearBack, (Rect{3, 3, 19, 19}));
  EXPECT_EQ(l.monthBack, (Rect{19, 3, 35, 19}));
  EXPECT_EQ(l.monthForward, (Rect{144, 3, 160, 19}));
  EXPECT_EQ(l.yearForward, (Rect{160, 3, 176, 19}));
  EXPECT_EQ(l.header, (Rect{3, 20, 177, 37}));
  EXPECT_EQ(l.weekNumberRect(2), (Rect{3, 54, 24, 71}));
  for (int cell = 1; cell <= kCellCount; ++cell) {
    const Rect r = l.cellRect(cell, true);
    EXPECT_EQ(r.width(), 21) << cell;
    EXPECT_EQ(r.height(), cell > 35 ? 16 : 17) << cell; // row 6 stops above the grid's edge
  }
}

TEST(CalendarLayout, WithoutWeekNumbersTheGridStartsAtTwoMargins) {
  const Layout l = mainWindowLayout(false);
  EXPECT_EQ(l.grid.left, 6);
  EXPECT_EQ(l.buttonWidth, 182 / 7 - 6);
}

// The expected unit is dpi / 14, rounded to the nearest whole number. Adding a half and cutting
// off would give 7 for 91 dpi, where 6.5 must go to the even 6.
TEST(CalendarLayout, UnitRoundsHalvesToEven) {
  LayoutInput in;
  in.width = 182;
  in.height = 142;
  in.dotsPerInchX = 105; // 7.5
  EXPECT_EQ(computeLayout(in).weekUnit, 8);
  in.dotsPerInchX = 91; // 6.5
  EXPECT_EQ(computeLayout(in).weekUnit, 6);
  in.dotsPerInchX = 120; // 8.57
  EXPECT_EQ(computeLayout(in).weekUnit, 9);
}

TEST(CalendarLayout, CellAtAndCellRectAgree) {
  const Layout l = mainWindowLayout();
  for (int cell = 1; cell <= kCellCount; ++cell) {
    const Rect r = l.cellRect(cell, true);
    // Stays one pixel inside, since cell 1 shares its left and top edges with the grid, where
    // cellAt() returns -1.
    EXPECT_EQ(l.cellAt(r.left + 1, r.top + 1), cell);
    EXPECT_EQ(l.cellAt(r.right - 1, r.bottom - 1), cell);
    EXPECT_EQ(l.cellAt((r.left + r.right) / 2, (r.top + r.bottom) / 2), cell);
  }
  // Painted alone, a cell of the last column reaches the grid's edge.
  EXPECT_EQ(l.cellRect(7).right, l.grid.right);
  // Cell 7 has column index 6: 6 * 149 / 7 is 127 in whole numbers, so the right edge is 27 + 127
  // + 21 = 175, one pixel short of the grid's 176.
  EXPECT_EQ(l.cellRect(7, true).right, l.grid.left + 6 * 149 / 7 + 21);
}

TEST(CalendarLayout, CellAtOnlyStrictlyInsideTheGrid) {
  const Layout l = mainWindowLayout();
  const Rect g = l.grid;
  EXPECT_EQ(l.cellAt(g.left, g.top + 5), -1);
  EXPECT_EQ(l.cellAt(g.right, g.top + 5), -1);
  EXPECT_EQ(l.cellAt(g.left + 5, g.top), -1);
  EXPECT_EQ(l.cellAt(g.left + 5, g.bottom), -1);
  EXPECT_EQ(l.cellAt(g.left + 1, g.top + 1), 1);
  EXPECT_EQ(l.cellAt(g.right - 1, g.bottom - 1), 42);
  // The hit test of buttons counts both edges.
  EXPECT_TRUE(l.title.contains(39, 17));
  EXPECT_FALSE(l.title.contains(38, 17));
  // An empty grid, before any layout, hits nothing and divides by nothing.
  EXPECT_EQ(Layout{}.cellAt(0, 0), -1);
}
