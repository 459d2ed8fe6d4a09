#pragma once
// The orders of the visible grid: by month and day, or ascending or descending by a column,
// and how header clicks and the popup item move between them.

#include "core/entry_table.h"

#include <string>
#include <vector>

namespace festorin {

// By month and day (column ColMarker, always ascending), or by column 1..7 either way.
struct SortOrder {
  enum class Direction { Ascending, Descending };

  int column = ColMarker;
  Direction direction = Direction::Ascending;

  static constexpr SortOrder byMonth() { return {}; }
  static constexpr SortOrder ascending(int column) { return {column, Direction::Ascending}; }
  static constexpr SortOrder descending(int column) { return {column, Direction::Descending}; }

  constexpr bool isByMonth() const { return column == ColMarker; }
  constexpr bool isAscending() const { return direction == Direction::Ascending; }
  bool operator==(const SortOrder&) const = default;
};

// The sort key of a row for a sort order, as Windows-1252 bytes; keys compare as unsigned bytes
// (std::string's ordering), a prefix before the longer key. Columns 3 and 0 (the month order)
// sort by the internal date in column 7, every other column by its text with a-z as A-Z.
std::string sortKey(const Row& row, SortOrder order);

// The header triangle for a sort order: column -1 (none) for the month order.
struct SortMark {
  int column = -1;
  bool ascending = true;
};
SortMark sortMark(SortOrder order);

// A header click on column c >= 1: ascending, descending, month order, ascending, ...
SortOrder nextOrderForHeader(SortOrder order, int column);
// The popup item on column c >= 1: column 3 cycles like a header, others alternate.
SortOrder nextOrderForMenu(SortOrder order, int column);

// The current row of the visible grid and its first visible row.
struct GridPosition {
  int row = 1;
  int topRow = 1;
};

// Orders the data rows of the visible grid for the sort order and returns
// where the entry that was current now stands, at the same distance from the top when
// possible. Among equal keys the order is the one of a selection sort that takes the first
// smallest (largest) key for each position in turn and exchanges it into place.
GridPosition sortTable(EntryTable& table, SortOrder order, GridPosition before);

// Which of the entries a caller needs the places of.
using Wanted = std::vector<bool>;

// Where sortTable would leave each row, ties included, without moving any: the position of
// entries[i] (0 for the first). With `wanted`, only the places of the wanted entries are
// worked out; the others' are left as they stand.
std::vector<int> sortPositions(const EntryTable& table, const std::vector<const Entry*>& entries,
                               SortOrder order, const Wanted* wanted = nullptr);

} // namespace festorin
