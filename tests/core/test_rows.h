#pragma once
// Building small tables for the tests of the table operations.

#include "core/entry_table.h"

#include <string>
#include <vector>

namespace festorin::test {

inline Row entry(std::string first, std::string category, std::string internalDate = {},
                 std::string name = {}) {
  Row r;
  r[ColFirstName] = std::move(first);
  r[ColName] = std::move(name);
  r[ColCategory] = std::move(category);
  r[ColInternalDate] = std::move(internalDate);
  return r;
}

// Appends the rows to the visible grid, as reading the data files does.
inline void fill(EntryTable& table, const std::vector<Row>& rows) {
  for (const Row& r : rows)
    table.appendEntry(r);
}

// Column `column` of the visible grid's data rows, top to bottom.
inline std::vector<std::string> shownColumn(const EntryTable& table, int column = ColFirstName) {
  std::vector<std::string> cells;
  for (int r = 1; r <= table.visibleEntryCount(); ++r)
    cells.push_back(table.visible().cell(column, r));
  return cells;
}

// Every row of a grid, header and new-entry row included, to compare whole grids.
inline std::vector<Row> allRows(const Grid& grid) {
  std::vector<Row> rows;
  for (int r = 0; r < grid.rowCount(); ++r)
    rows.push_back(grid.row(r));
  return rows;
}

// Column `column` of the parked rows, in their order.
inline std::vector<std::string> parkedColumn(const EntryTable& table, int column = ColFirstName) {
  std::vector<std::string> cells;
  for (int r = 0; r < table.parked().rowCount() - 1; ++r)
    cells.push_back(table.parked().cell(column, r));
  return cells;
}

// Counts every notification, to check that a bulk change is heard as one reset.
struct CountingObserver : TableObserver {
  int cells = 0, rowCounts = 0, resetsStarted = 0, resetsFinished = 0;
  void cellChanged(int, int) override { ++cells; }
  void rowCountAboutToChange(int, int) override {}
  void rowAboutToBeRemoved(int) override {}
  void rowRemoved(int) override {}
  void rowCountChanged(int, int) override { ++rowCounts; }
  void resetAboutToStart() override { ++resetsStarted; }
  void resetFinished() override { ++resetsFinished; }
};

} // namespace festorin::test
