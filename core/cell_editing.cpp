/*
 * Applies typing to the cells of the visible grid and keeps the shown date in column 3 in step
 * with the internal date in column 7. commitTypedDate lets an unreadable date stand but empties
 * column 7, and promoteNewEntryRow needs ten characters there, so such a row does not become an
 * entry; checkLeavingRow refuses the move instead. Nothing is kept between calls: the caller
 * passes in the row, the view and, for undoRowDate, the date at entry.
 */
#include "core/cell_editing.h"

#include "core/category_filter.h"
#include "core/cp1252.h"
#include "core/date_format.h"
#include "core/display_dates.h"
#include "core/holiday_rule.h"

namespace festorin {
namespace {

bool isCategoryLetter(std::string_view text) {
  return text == "F" || text == "G" || text == "P";
}

bool isTenCharacters(std::string_view date) {
  return characterCount(date) == 10;
}

} // namespace

bool hasName(const Row& row) {
  return !row[ColFirstName].empty() || !row[ColName].empty();
}

std::optional<std::string> typedCategory(std::string_view text, CategoryView view) {
  if (text.empty() || text == " ")
    return std::nullopt;
  char first = text.front();
  // Folds ASCII letters alone: "golf" gives "G", while "x" or an umlaut ends in the view's
  // default.
  if (first >= 'a' && first <= 'z')
    first = static_cast<char>(first - 'a' + 'A');
  const std::string letter(1, first);
  return isCategoryLetter(letter) ? letter : defaultCategory(view);
}

std::string toggledCategory(std::string_view category) {
  return category == "G" ? "P" : "G";
}

std::optional<int> commitTypedDate(Grid& grid, int row, const DateFormat& format) {
  const std::string typed = grid.cell(ColDate, row);
  if (typed.empty() || showsStoredDate(grid.row(row), format))
    return std::nullopt;
  if (characterCount(typed) <= 2) {
    grid.setCell(ColInternalDate, row, "");
    grid.setCell(ColDate, row, "");
    return std::nullopt;
  }
  std::optional<std::string> internal = format.displayToInternal(typed);
  const std::optional<int> day = internal ? format.internalToDate(*internal) : std::nullopt;
  if (!day) {
    grid.setCell(ColInternalDate, row, "");
    return std::nullopt;
  }
  // The shown text has to be made first, because the next line moves the internal date away.
  grid.setCell(ColDate, row, format.internalToDisplay(*internal));
  grid.setCell(ColInternalDate, row, std::move(*internal));
  return day;
}

bool promoteNewEntryRow(EntryTable& table, int row, CategoryView view) {
  Grid& grid = table.visible();
  const Row cells = grid.row(row);
  if (!table.isNewEntryRow(row) || !isTenCharacters(cells[ColInternalDate]) || !hasName(cells))
    return false;
  if (!isCategoryLetter(cells[ColCategory]))
    grid.setCell(ColCategory, row, defaultCategory(view));
  // The new-entry row is the last one, so a row added below it turns this one into an entry.
  grid.setRowCount(grid.rowCount() + 1);
  table.setModify(true);
  return true;
}

std::optional<RowRefusal> checkLeavingRow(Grid& grid, int row, const DateFormat& format) {
  if (!showsStoredDate(grid.row(row), format)) {
    std::optional<std::string> internal = format.displayToInternal(grid.cell(ColDate, row));
    if (!internal)
      return RowRefusal{kCorrectDateMessage, ColDate};
    grid.setCell(ColDate, row, format.internalToDisplay(*internal));
    grid.setCell(ColInternalDate, row, std::move(*internal));
  }
  // Comes after the date step because the rule is tested with column 7, which that step may just
  // have rewritten.
  if (grid.cell(ColCategory, row) == "F" &&
      !isAcceptedRule(grid.cell(ColName, row), grid.cell(ColInternalDate, row)))
    return RowRefusal{kCorrectRuleMessage, ColName};
  return std::nullopt;
}

void commitPending(EntryTable& table) {
  if (table.state() == ModifiedState::Pending)
    table.setState(ModifiedState::Modified);
}

std::optional<int> undoRowDate(EntryTable& table, int row, std::string_view dateAtEntry,
                               const DateFormat& format) {
  // Pending is cleared first so that the comparison below finds a clean table; that comparison in
  // turn has to run before column 7 is overwritten, or a changed date would go unnoticed.
  if (table.state() == ModifiedState::Pending)
    table.setState(ModifiedState::Clean);
  Grid& grid = table.visible();
  if (grid.cell(ColInternalDate, row) != dateAtEntry && table.state() == ModifiedState::Clean)
    table.setModify(true);
  grid.setCell(ColInternalDate, row, std::string(dateAtEntry));
  if (isTenCharacters(dateAtEntry))
    if (const std::optional<int> day = format.internalToDate(dateAtEntry)) {
      grid.setCell(ColDate, row, format.internalToDisplay(dateAtEntry));
      return day;
    }
  grid.setCell(ColDate, row, "");
  grid.setCell(ColInternalDate, row, "");
  return std::nullopt;
}

bool keepsRowAfterDel(const Row& row, bool onNewEntryRow) {
  // Three characters is also where commitTypedDate starts to read a text as a date; shorter ones
  // it empties.
  return onNewEntryRow || hasName(row) || characterCount(row[ColDate]) >= 3;
}

bool deleteRow(EntryTable& table, int row) {
  Grid& grid = table.visible();
  if (row < 1 || row >= grid.rowCount())
    return false;
  if (table.isNewEntryRow(row)) {
    for (int column = ColFirstName; column < kColumnCount; ++column)
      grid.setCell(column, row, "");
    return false;
  }
  table.setModify(true);
  table.deleteEntry(row);
  return true;
}

GridPos cellAfterEnter(GridPos current, bool onNewEntryRow) {
  if (current.column < ColInfo)
    return {current.column + 1, current.row};
  return {ColFirstName, onNewEntryRow ? current.row : current.row + 1};
}

int topRowShowingLastRow(int rowCount, int visibleRows) {
  // With 30 rows and 10 visible the top is 20, showing rows 20 to 29. A grid that fits gives 1, as
  // row 0 is the header.
  const int top = rowCount - visibleRows;
  return top > 0 ? top : 1;
}

} // namespace festorin
