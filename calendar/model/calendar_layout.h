#pragma once
// Geometry of the month calendar in client coordinates. A rectangle is (left, top, right,
// bottom) with right and bottom outside the area when filled.

namespace festorin::calendar {

struct Rect {
  int left = 0, top = 0, right = 0, bottom = 0;
  int width() const { return right - left; }
  int height() const { return bottom - top; }
  // The hit test of buttons and the title: both edges count.
  bool contains(int x, int y) const { return left <= x && x <= right && top <= y && y <= bottom; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

// What the geometry is computed from.
struct LayoutInput {
  int width = 0, height = 0; // the control's size
  int clientWidth = 0;
  int dotsPerInchX = 96;
  int fontHeight = 0;
  int bitmapWidth = 0; // of the today bitmap
  bool showNumWeek = false;
};

inline constexpr int kCellCount = 42;

// Arrow buttons, numbered as the repeat state.
enum ArrowButton { YearBack = 1, MonthBack = 2, MonthForward = 3, YearForward = 4 };

struct Layout {
  int m = 3;        // margin
  int u = 0;        // unit of the week-number column
  int T = 0;        // title height
  int w = 0, h = 0; // button size
  int k = 0;        // week column width
  Rect title, yearBack, monthBack, monthForward, yearForward, header, grid, today;

  const Rect& arrowButton(ArrowButton button) const;
  // Day cell 1..42 row by row. A cell of column 7 reaches the grid's right edge unless it is
  // painted as part of the whole grid.
  Rect cellRect(int cell, bool partOfGrid = false) const;
  // The cell strictly inside the grid under a point, else -1.
  int cellAt(int x, int y) const;
  // The week-number rectangle of row 1..6.
  Rect weekNumberRect(int row) const;
  // The header cell above grid column 1..7.
  Rect headerColumn(int column) const;
};

Layout computeLayout(const LayoutInput& in);

} // namespace festorin::calendar
