#pragma once
// The orders of the visible grid: by month and day (code 0), ascending by column c (+c) or
// descending (-c), and how header clicks and the popup item move between them.

#include "core/entry_table.h"

#include <string>
#include <vector>

namespace festorin {

// The sort key of a row for a sort code, as Windows-1252 bytes; keys compare as unsigned bytes
// (std::string's ordering), a prefix before the longer key. Columns 3 and 0 (the month order)
// sort by the internal date in column 7, every other column by its text with a-z as A-Z.
std::string sortKey(const Row& row, int sortCode);

// The header triangle for a sort code: column -1 (none) for the month order.
struct SortMark {
  int column = -1;
  bool ascending = true;
};
SortMark sortMark(int sortCode);

// A header click on column c >= 1: ascending, descending, month order, ascending, ...
int nextSortCodeForHeader(int sortCode, int column);
// The popup item on column c >= 1: column 3 cycles like a header, others alternate.
int nextSortCodeForMenu(int sortCode, int column);

// The current row of the visible grid and its first visible row.
struct GridPosition {
  int row = 1;
  int topRow = 1;
};

// Orders the data rows of the visible grid for the sort code, renumbers column 0 and returns
// where the entry that was current now stands, at the same distance from the top when
// possible. Among equal keys the order is the one of a selection sort that takes the first
// smallest (largest) key for each position in turn and exchanges it into place.
GridPosition sortTable(EntryTable& table, int sortCode, GridPosition before);

// The rows in the order Sort would leave them in, ties included, without moving any.
std::vector<const Row*> sortedRows(std::vector<const Row*> rows, int sortCode);

} // namespace festorin
