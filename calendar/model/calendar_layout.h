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
  int margin = 3;
  int weekUnit = 0; // a third of the week numbers' width
  int titleHeight = 0;
  int buttonWidth = 0, buttonHeight = 0; // the arrow buttons
  int weekColumnWidth = 0;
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
