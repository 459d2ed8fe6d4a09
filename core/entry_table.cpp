/*
 * Keeps the entries of two grids whose texts share one buffer, where replaced texts are released
 * and count as waste. Cell writes go through Grid::assign, which tells whether anything changed;
 * setCell and setRow then notify the observer and may compact the buffer. Reads go through
 * cellText, which prefers the typed category and date over stored text. TableBatch takes the
 * observer away during bulk changes, which also switches appendEntry to its direct path.
 */
#include "core/entry_table.h"

#include "core/date_format.h"

#include <utility>

namespace festorin {
namespace {

constexpr std::size_t kWasteWorthCompacting = std::size_t(1) << 20;

// The view points into the text buffer or into packed, so the caller's array must outlive it.
std::string_view internalDateOf(const Entry& entry, const TextBuffer& texts, char* packed) {
  if (!entry.hasPackedDate())
    return texts.view(entry.text(ColInternalDate));
  writePackedDate(entry.date, packed);
  return {packed, 10};
}

} // namespace

void Grid::notifyCell(int column, int row) {
  if (observer_)
    observer_->cellChanged(column, row);
}

std::string Grid::cell(int column, int row) const {
  if (column == ColMarker)
    return {};
  return table_.cellText(entry(row), column);
}

bool Grid::assign(Entry& e, int column, std::string_view value) {
  TextBuffer& texts = table_.texts_;
  TextSlice& slice = e.text(column);
  switch (column) {
  case ColDate:
    // While the date is derived, writing the very text it shows changes nothing, so the entry goes
    // on following column 7. Any other text ends that and is stored below.
    if (e.shownDateDerived ? table_.derivedDate(e) == value : texts.view(slice) == value)
      return false;
    e.shownDateDerived = false;
    break;
  case ColCategory:
    if (e.category ? value.size() == 1 && value[0] == e.category : texts.view(slice) == value)
      return false;
    // A single character lives in the entry itself, anything else in the buffer: "A" sets category
    // and leaves the slice empty, "AB" sets category to 0 and is appended.
    texts.release(slice);
    slice = {};
    e.category = value.size() == 1 ? value[0] : 0; // a zero byte stays text
    if (e.category)
      return true;
    slice = texts.append(value);
    return true;
  case ColInternalDate: {
    char packed[10];
    if (internalDateOf(e, texts, packed) == value)
      return false;
    // A shown date keeps the picture of the date it was made from.
    if (e.shownDateDerived) {
      // Has to happen before e.date is replaced below, because derivedDate reads the date still in
      // the entry.
      e.text(ColDate) = texts.append(table_.derivedDate(e));
      e.shownDateDerived = false;
    }
    texts.release(slice);
    slice = {};
    e.date = packedDate(value);
    if (!e.hasPackedDate())
      slice = texts.append(value);
    return true;
  }
  default:
    if (texts.view(slice) == value)
      return false;
    break;
  }
  texts.release(slice);
  slice = texts.append(value);
  return true;
}

void Grid::setCell(int column, int row, std::string_view text) {
  if (column == ColMarker)
    return;
  if (assign(rows_[index(row)], column, text))
    notifyCell(column, row);
  table_.compactTextsIfWasteful();
}

void Grid::setRowCount(int count) {
  const int old = rowCount();
  if (count == old)
    return;
  if (observer_)
    observer_->rowCountAboutToChange(old, count);
  // When growing, the loop has nothing to do; when shrinking, the texts must be released while the
  // rows still hold their slices.
  for (std::size_t r = static_cast<std::size_t>(count); r < rows_.size(); ++r)
    for (const TextSlice& slice : rows_[r].texts)
      table_.texts_.release(slice);
  rows_.resize(static_cast<std::size_t>(count));
  if (observer_)
    observer_->rowCountChanged(old, count);
}

void Grid::eraseRows(int first, int last) {
  const auto begin = rows_.begin() + first, end = rows_.begin() + last + 1;
  for (auto r = begin; r != end; ++r)
    for (const TextSlice& slice : r->texts)
      table_.texts_.release(slice);
  rows_.erase(begin, end);
}

Row Grid::row(int r) const {
  return table_.cells(entry(r));
}

void Grid::setRow(int r, const Row& cells) {
  Entry& e = rows_[index(r)];
  // Column 7 before column 3: a new date must not take the picture of the old one.
  for (const int c :
       {ColInternalDate, ColFirstName, ColName, ColDate, ColCategory, ColEvent, ColInfo})
    if (assign(e, c, cells[c]))
      notifyCell(c, r);
  table_.compactTextsIfWasteful();
}

EntryTable::EntryTable() = default;
EntryTable::~EntryTable() = default;

void EntryTable::setObserver(TableObserver* observer) {
  observer_ = observer;
  visible_.observer_ = observer; // the parked grid is never shown
}

void EntryTable::appendEntry(const Row& cells) {
  const int last = newEntryRow();
  if (!observer_) {
    // Nobody to tell, as while a file is read: the cells go straight into place.
    for (const int c :
         {ColInternalDate, ColFirstName, ColName, ColDate, ColCategory, ColEvent, ColInfo})
      visible_.assign(visible_.rows_.back(), c, cells[c]);
    visible_.rows_.emplace_back();
    return;
  }
  visible_.setRow(last, cells);
  // last + 2 is the old row count plus one: with three entries there are 5 rows, last is 4 and the
  // count becomes 6, the added row being the new-entry row.
  visible_.setRowCount(last + 2);
}

void EntryTable::appendEntry(const Entry& entry) {
  if (!observer_) {
    visible_.rows_.back() = entry;
    visible_.rows_.emplace_back();
    return;
  }
  const int last = newEntryRow();
  visible_.rows_.back() = entry;
  for (int c = ColFirstName; c < kColumnCount; ++c)
    visible_.notifyCell(c, last);
  visible_.setRowCount(last + 2);
}

void EntryTable::reserve(std::size_t entries, std::size_t textBytes) {
  visible_.rows_.reserve(visible_.rows_.size() + entries);
  texts_.reserve(texts_.size() + textBytes);
}

void EntryTable::deleteEntry(int row) {
  const int last = newEntryRow();
  if (row < 1 || row >= last)
    return;
  if (observer_)
    observer_->rowAboutToBeRemoved(row);
  visible_.eraseRows(row, row);
  if (observer_)
    observer_->rowRemoved(row);
}

void EntryTable::clear() {
  TableBatch batch(*this);
  // Rows dropped here do not release their texts; compactTexts below copies only what the
  // remaining rows still refer to.
  visible_.rows_.resize(2);
  visible_.rows_[1] = Entry{};
  parked_.rows_.assign(1, Entry{});
  compactTexts();
}

void EntryTable::setView(CategoryView view) {
  if (view == view_)
    return;
  view_ = view;
  for (int column = ColFirstName; column <= ColInfo; ++column)
    visible_.notifyCell(column, 0);
}

// A false flag leaves Modified as it is, so a pending edit cannot downgrade changes already
// recorded.
void EntryTable::setModify(bool flag) {
  if (flag)
    setState(ModifiedState::Modified);
  else if (state_ == ModifiedState::Clean)
    setState(ModifiedState::Pending);
}

void EntryTable::clearModified() {
  setState(ModifiedState::Clean);
}

void EntryTable::setState(ModifiedState state) {
  const bool wasShown = markerShown();
  state_ = state;
  if (markerShown() != wasShown)
    visible_.notifyCell(ColMarker, 0);
}

void EntryTable::showDatesIn(const DateFormat& format) {
  dateFormat_ = std::make_unique<DateFormat>(format);
}

std::string EntryTable::cellText(const Entry& e, int column) const {
  switch (column) {
  case ColDate:
    if (e.shownDateDerived)
      return derivedDate(e);
    break;
  case ColCategory:
    if (e.category)
      return std::string(1, e.category);
    break;
  case ColInternalDate: {
    char packed[10];
    return std::string(internalDateOf(e, texts_, packed));
  }
  default:
    break;
  }
  return std::string(texts_.view(e.text(column)));
}

Row EntryTable::cells(const Entry& entry) const {
  Row cells;
  for (int c = ColFirstName; c < kColumnCount; ++c)
    cells[c] = cellText(entry, c);
  return cells;
}

std::string EntryTable::derivedDate(const Entry& entry) const {
  if (!dateFormat_)
    return {};
  char packed[10];
  return dateFormat_->internalToDisplay(internalDateOf(entry, texts_, packed));
}

// Both limits must be met: 1 MiB wasted of 4 MiB stays, 2 MiB of 4 MiB is compacted. Below 1 MiB
// of waste nothing is copied.
void EntryTable::compactTextsIfWasteful() {
  if (texts_.wasted() >= kWasteWorthCompacting && texts_.wasted() * 2 >= texts_.size())
    compactTexts();
}

// Both grids use the same buffer, so the slices of both are rewritten to their places in kept
// before the swap; one left out would still describe a position in the old buffer.
void EntryTable::compactTexts() {
  TextBuffer kept;
  kept.reserve(texts_.size() - texts_.wasted());
  for (Grid* grid : {&visible_, &parked_})
    for (Entry& e : grid->rows_)
      for (TextSlice& slice : e.texts)
        slice = texts_.keep(slice, kept);
  texts_.swap(kept);
}

// Batches can be nested: an inner one finds no observer, so only the outermost reports the reset.
TableBatch::TableBatch(EntryTable& table) : table_(table), observer_(table.observer()) {
  if (observer_)
    observer_->resetAboutToStart();
  table_.setObserver(nullptr);
}

TableBatch::~TableBatch() {
  // Restored before resetFinished, so that the observer is already attached when it reacts.
  table_.setObserver(observer_);
  if (observer_)
    observer_->resetFinished();
}

} // namespace festorin
