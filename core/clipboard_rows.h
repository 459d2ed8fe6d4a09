#pragma once
// Which rows of the visible grid copying and cutting take, and the removal of cut rows. The
// text itself is rowsAsClipboardText's.

#include "core/entry_table.h"

namespace festorin {

// Data rows first to last; empty when last < first.
struct RowSpan {
  int first = 1;
  int last = 0;
  bool empty() const { return last < first; }
  bool operator==(const RowSpan&) const = default;
};

// The selected rows top to bottom without the new-entry row, which is never copied.
RowSpan selectedEntryRows(const EntryTable& table, int top, int bottom);
// Every data row.
RowSpan allEntryRows(const EntryTable& table);

// Removes the selected data rows (copy them first), renumbers and marks the table modified.
// Returns the row to make current: the entry below the cut block, or the last one left, at
// least 1; 0 when nothing was selected to cut and the table is unchanged.
int cutRows(EntryTable& table, int top, int bottom);

// Rows counted for the captions of "Kopieren" and "Ausschneiden": the selected rows, those
// from the top of the selection to the last data row when it reaches into the new-entry row.
int selectedRowCount(const EntryTable& table, int top, int bottom);

} // namespace festorin
