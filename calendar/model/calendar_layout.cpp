/*
 * Turns the calendar's size, font height and resolution into pixel rectangles, and converts
 * between grid cells and positions. computeLayout has to fill the layout first, since the other
 * methods read the rectangles it stored. Cells count row by row from 1 to 42, seven to a row.
 */
#include "calendar/model/calendar_layout.h"

#include <cmath>

namespace festorin::calendar {
namespace {

// Halves go to the even integer.
int nearest(double x) {
  return int(std::nearbyint(x));
}

} // namespace

Layout computeLayout(const LayoutInput& in) {
  Layout l;
  const int m = l.margin;
  const int W = in.width, H = in.height;
  l.weekUnit = nearest(in.dotsPerInchX / 14.0);
  l.titleHeight = nearest(4.0 / 3.0 * in.fontHeight);
  l.buttonWidth = (in.showNumWeek ? W / 8 : W / 7) - 2 * m;
  l.buttonHeight = H / 8 - 1;
  l.weekColumnWidth = nearest(W / 8.5);
  const int w = l.buttonWidth, h = l.buttonHeight, T = l.titleHeight;
  l.title = {2 * m + 2 * w + 1, m, W - 2 * m - 2 * w - 1, T};
  l.yearBack = {m, m, m + w, m + h};
  l.monthBack = {m + w, m, m + 2 * w, m + h};
  l.monthForward = {W - 2 * m - 2 * w, m, W - 2 * m - w, m + h};
  l.yearForward = {W - 2 * m - w, m, W - 2 * m, m + h};
  l.header = {m, T + m, in.clientWidth - m, m + 2 * T};
  l.grid = {in.showNumWeek ? 2 * m + l.weekColumnWidth : 2 * m, m + 2 * T, W - 2 * m, H - m};
  l.today = {W - 2 * m - w - in.bitmapWidth - 4, H - h - m - 1, W - 2 * m - w, H - m - 1};
  return l;
}

const Rect& Layout::arrowButton(ArrowButton button) const {
  switch (button) {
  case YearBack:
    return yearBack;
  case MonthBack:
    return monthBack;
  case MonthForward:
    return monthForward;
  case YearForward:
    break;
  }
  return yearForward;
}

Rect Layout::cellRect(int cell, bool partOfGrid) const {
  const int row = (cell - 1) / 7 + 1;
  const int column = (cell - 1) % 7 + 1;
  const int gW = grid.width(), gH = grid.height();
  Rect r;
  // Multiplying before dividing spreads the rounding over the columns: a grid 100 wide starts them
  // at 0, 14, 28, 42, 57, 71 and 85. The seventh would end at 99, so it is normally extended to
  // the grid's edge.
  r.left = grid.left + (column - 1) * gW / 7;
  r.right = column == 7 && !partOfGrid ? grid.right : r.left + gW / 7;
  r.top = grid.top + (row - 1) * gH / 6;
  r.bottom = row == 6 ? grid.bottom - 1 : r.top + gH / 6;
  return r;
}

int Layout::cellAt(int x, int y) const {
  if (!(grid.left < x && x < grid.right && grid.top < y && y < grid.bottom))
    return -1;
  // Points on the border were rejected above, so column and row stay in range. In a 70 by 60 grid,
  // the point 15 right and 25 down gives 1 + 2 * 7 + 1 = 16.
  return (x - grid.left) * 7 / grid.width() + (y - grid.top) * 6 / grid.height() * 7 + 1;
}

Rect Layout::weekNumberRect(int row) const {
  const Rect cell = cellRect((row - 1) * 7 + 1);
  return {margin, cell.top, margin + 3 * weekUnit, cell.bottom};
}

Rect Layout::headerColumn(int column) const {
  // Columns 1 to 7 are also the cells of the first row, so the header lines up with the grid.
  const Rect cell = cellRect(column, true);
  return {cell.left, header.top, cell.right, header.bottom};
}

} // namespace festorin::calendar
