/*
 * Limits a selection to the data rows, which start at 1, below row 0, and erases that block as one
 * batch.
 */
#include "core/clipboard_rows.h"

#include <algorithm>

namespace festorin {

RowSpan selectedEntryRows(const EntryTable& table, int top, int bottom) {
  return {std::max(top, 1), std::min(bottom, table.visibleEntryCount())};
}

RowSpan allEntryRows(const EntryTable& table) {
  return {1, table.visibleEntryCount()};
}

int cutRows(EntryTable& table, int top, int bottom) {
  const RowSpan cut = selectedEntryRows(table, top, bottom);
  if (cut.empty())
    return 0;
  {
    TableBatch batch(table);
    table.visible().eraseRows(cut.first, cut.last);
  }
  table.setModify(true);
  return std::max(1, std::min(cut.first, table.visibleEntryCount()));
}

int selectedRowCount(const EntryTable& table, int top, int bottom) {
  const int rowCount = table.visible().rowCount();
  // Row rowCount - 1 is the new-entry row: with 7 rows, a selection of 4 to 6 counts 6 - 4 = 2.
  return bottom > rowCount - 2 ? rowCount - 1 - top : bottom - top + 1;
}

} // namespace festorin
