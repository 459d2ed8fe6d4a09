#include "core/entry_table.h"

#include <charconv>
#include <string_view>
#include <utility>

namespace festorin {

void Grid::notifyCell(int column, int row) {
  if (observer_)
    observer_->cellChanged(column, row);
}

void Grid::setCell(int column, int row, std::string text) {
  std::string& cell = rows_[index(row)][column];
  if (cell == text)
    return;
  cell = std::move(text);
  notifyCell(column, row);
}

void Grid::setRowCount(int count) {
  const int old = rowCount();
  if (count == old)
    return;
  if (observer_)
    observer_->rowCountAboutToChange(old, count);
  rows_.resize(static_cast<std::size_t>(count));
  if (observer_)
    observer_->rowCountChanged(old, count);
}

void Grid::setRow(int r, Row cells) {
  Row& target = rows_[index(r)];
  for (int c = 0; c < kColumnCount; ++c) {
    if (target[c] != cells[c]) {
      target[c] = std::move(cells[c]);
      notifyCell(c, r);
    }
  }
}

EntryTable::EntryTable() {
  visible_.setCell(ColMarker, 1, "*");
}

void EntryTable::setObserver(TableObserver* observer) {
  observer_ = observer;
  visible_.observer_ = observer; // the parked grid is never shown
}

void EntryTable::appendEntry(Row cells) {
  std::vector<Row>& rows = visible_.rows_;
  if (!observer_) {
    // Nobody to tell, as while a file is read: the cells go straight into place.
    cells[ColMarker] = std::move(rows.back()[ColMarker]);
    rows.back() = std::move(cells);
    rows.emplace_back();
    return;
  }
  const int last = newEntryRow();
  for (int c = ColFirstName; c < kColumnCount; ++c)
    visible_.setCell(c, last, std::move(cells[c]));
  visible_.setRowCount(last + 2);
}

void EntryTable::appendFilledEntry() {
  if (!observer_) {
    visible_.rows_.emplace_back();
    return;
  }
  const int last = newEntryRow();
  for (int c = ColFirstName; c < kColumnCount; ++c)
    visible_.notifyCell(c, last);
  visible_.setRowCount(last + 2);
}

void EntryTable::deleteEntry(int row) {
  const int last = newEntryRow();
  if (row < 1 || row >= last)
    return;
  // Moving whole rows keeps a delete near the top of a large table cheap; the row numbers in
  // column 0 stay where they stand.
  if (observer_)
    observer_->rowAboutToBeRemoved(row);
  std::vector<Row>& rows = visible_.rows_;
  for (int r = last; r > row; --r)
    rows[r][ColMarker] = std::move(rows[r - 1][ColMarker]);
  rows.erase(rows.begin() + row);
  rows[last - 1][ColMarker] = "*";
  if (observer_)
    observer_->rowRemoved(row);
}

void EntryTable::numberRows() {
  const int last = newEntryRow();
  // Written into the cells as they stand, without a string for each number of a large table.
  auto number = [&](int r, std::string_view text) {
    std::string& cell = visible_.rows_[Grid::index(r)][ColMarker];
    if (cell == text)
      return;
    cell.assign(text);
    visible_.notifyCell(ColMarker, r);
  };
  char digits[16];
  for (int r = 1; r < last; ++r) {
    const char* end = std::to_chars(digits, digits + sizeof digits, r).ptr;
    number(r, std::string_view(digits, static_cast<std::size_t>(end - digits)));
  }
  number(last, "*");
}

void EntryTable::clear() {
  TableBatch batch(*this);
  visible_.rows_.resize(2); // the header row keeps its texts and the marker
  visible_.rows_[1] = Row{};
  visible_.rows_[1][ColMarker] = "*";
  parked_.rows_.assign(1, Row{});
}

void EntryTable::setModify(bool flag) {
  if (flag)
    state_ = ModifiedState::Modified;
  else if (state_ == ModifiedState::Clean)
    state_ = ModifiedState::Pending;
  visible_.setCell(ColMarker, 0, "*");
}

void EntryTable::clearModified() {
  setState(ModifiedState::Clean);
}

void EntryTable::setState(ModifiedState state) {
  state_ = state;
  visible_.setCell(ColMarker, 0, state == ModifiedState::Clean ? "" : "*");
}

TableBatch::TableBatch(EntryTable& table) : table_(table), observer_(table.observer()) {
  if (observer_)
    observer_->resetAboutToStart();
  table_.setObserver(nullptr);
}

TableBatch::~TableBatch() {
  table_.setObserver(observer_);
  if (observer_)
    observer_->resetFinished();
}

} // namespace festorin
