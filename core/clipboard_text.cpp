/*
 * Builds the text row by row in one string, after limiting the range to the grid.
 */
#include "core/clipboard_text.h"

#include "core/display_dates.h"

#include <algorithm>

namespace festorin {

std::string rowsAsClipboardText(const Grid& grid, int first, int last, const DateFormat& format) {
  std::string text;
  first = std::max(first, 0);
  last = std::min(last, grid.rowCount() - 1);
  for (int r = first; r <= last; ++r) {
    text += grid.cell(ColFirstName, r);
    for (int c = ColName; c <= ColInfo; ++c) {
      // Skipped before the tab is added, so the category leaves no empty field behind.
      if (c == ColCategory)
        continue;
      text += '\t';
      text += c == ColDate ? exchangedDate(grid.row(r), format) : grid.cell(c, r);
    }
    text += "\r\n";
  }
  return text;
}

} // namespace festorin
