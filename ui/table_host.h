#pragma once
// What the table's clipboard, search, import, export and print commands need of the main
// window beyond its grid: the category view shown, the date format, the time, and the refreshes
// that the window's editing, counting and calendar parts perform.

#include "core/date_format.h"

namespace festorin::ui {

class TableHost {
public:
  virtual ~TableHost() = default;

  // The category view shown.
  virtual CategoryView shownView() const = 0;
  virtual const DateFormat& dateFormat() const = 0;
  // The clock's local date and time.
  virtual DateTime now() const = 0;

  // A pending change becomes modified, the calendar follows the current row, counts refresh.
  virtual void commitValues() = 0;
  // The counts of the tree, the width of the marker column and the print item.
  virtual void showCounts() = 0;
  // The calendar shows the date of a row of the visible grid.
  virtual void showRowInCalendar(int row) = 0;
  // The cell text and the date at entry, which Esc returns to, become those of the current
  // cell and row.
  virtual void rememberCurrentCell() = 0;
};

} // namespace festorin::ui
