#pragma once
// The one in-memory store of all entries: the rows of the current category view in the visible
// grid (shown by entryView: header row, entries, new-entry row) and all other rows parked in the
// hidden grid. The header row holds no texts: the captions follow the view.

#include "core/category_view.h"
#include "core/entry.h"
#include "core/text_buffer.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace festorin {

class DateFormat;
class EntryTable;

// A row's cells as texts, for what reads or writes a whole row at once.
using Row = std::array<std::string, kColumnCount>;

// Told about every change, so a view can follow (a Qt model emits its signals from here).
class TableObserver {
public:
  virtual ~TableObserver() = default;
  virtual void cellChanged(int column, int row) = 0;
  virtual void rowCountAboutToChange(int oldCount, int newCount) = 0;
  virtual void rowCountChanged(int oldCount, int newCount) = 0;
  // An entry row of the visible grid goes and the rows after it move up one (column 0 stays).
  virtual void rowAboutToBeRemoved(int row) = 0;
  virtual void rowRemoved(int row) = 0;
  // Around changes that touch many rows at once (sorting, filtering, reading).
  virtual void resetAboutToStart() = 0;
  virtual void resetFinished() = 0;
};

// The rows of one grid. Column 0 is the view's (the modified marker, row numbers, "*" on the
// new-entry row): the grid keeps nothing there and gives it empty.
class Grid {
public:
  Grid(const Grid&) = delete;
  Grid& operator=(const Grid&) = delete;

  std::string cell(int column, int row) const;
  // Column 0 takes nothing.
  void setCell(int column, int row, std::string_view text);

  int rowCount() const { return static_cast<int>(rows_.size()); }
  // Growing appends empty rows; shrinking discards the rows beyond the new count.
  void setRowCount(int count);

  Row row(int r) const;
  void setRow(int r, const Row& cells);

  // Removes rows first to last without telling anyone: for use within a TableBatch.
  void eraseRows(int first, int last);

  const Entry& entry(int r) const { return rows_[index(r)]; }

  // Direct access for operations that rearrange many rows; the caller wraps them in a
  // TableBatch so observers hear of it.
  std::vector<Entry>& entries() { return rows_; }
  const std::vector<Entry>& entries() const { return rows_; }

private:
  friend class EntryTable;
  Grid(EntryTable& table, int rowCount)
      : table_(table), rows_(static_cast<std::size_t>(rowCount)) {}
  static std::size_t index(int row) { return static_cast<std::size_t>(row); }
  void notifyCell(int column, int row);
  // Stores the text without telling anyone; true when the cell changed.
  bool assign(Entry& entry, int column, std::string_view text);

  EntryTable& table_;
  std::vector<Entry> rows_;
  TableObserver* observer_ = nullptr;
};

enum class ModifiedState : std::uint8_t { Clean = 0, Pending = 1, Modified = 2 };

class EntryTable {
public:
  EntryTable();
  EntryTable(const EntryTable&) = delete;
  EntryTable& operator=(const EntryTable&) = delete;

  Grid& visible() { return visible_; }
  const Grid& visible() const { return visible_; }
  Grid& parked() { return parked_; }
  const Grid& parked() const { return parked_; }

  // Number of entries shown in the visible grid (rows 1 to n).
  int visibleEntryCount() const { return visible_.rowCount() - 2; }
  // Row index of the new-entry row, the visible grid's last.
  int newEntryRow() const { return visible_.rowCount() - 1; }
  bool isNewEntryRow(int row) const { return row == newEntryRow(); }

  // Writes columns 1 to 7 into the last row (where the new-entry row stands) and grows the
  // table by one row.
  void appendEntry(const Row& cells);
  // The same for an entry whose texts the caller has appended to texts().
  void appendEntry(const Entry& entry);
  // Room for that many more entries and bytes of text.
  void reserve(std::size_t entries, std::size_t textBytes);
  // Moves the rows after r one up and shrinks the table by one.
  void deleteEntry(int row);
  // Only the header row and an empty new-entry row remain; the parked grid holds one empty row.
  void clear();

  // The view the visible grid is filtered for, which its captions follow. Filtering sets it;
  // the observer hears of a change as columns 1 to 6 of row 0.
  CategoryView view() const { return view_; }
  void setView(CategoryView view);

  // With the flag the state becomes modified; without it a clean state becomes pending. Either
  // way the marker shows. The observer hears of the marker as column 0 of row 0.
  void setModify(bool flag);
  // After a save: marker empty, state clean.
  void clearModified();
  // Back to clean without a save (Esc on a pending edit).
  void setState(ModifiedState state);
  ModifiedState state() const { return state_; }
  bool markerShown() const { return state_ != ModifiedState::Clean; }

  // Column 3 of the entries that derive it shows column 7 in this format, which the table
  // keeps a copy of until the next call.
  void showDatesIn(const DateFormat& format);
  // An entry's cell of column 1 to 7, from either grid.
  std::string cellText(const Entry& entry, int column) const;
  // Its columns 1 to 7; column 0 stays empty.
  Row cells(const Entry& entry) const;
  // The text of a column an entry keeps as text: 1, 2, 5 and 6 always, 3, 4 and 7 when their
  // typed form does not hold the value. Valid until the table changes.
  std::string_view text(const Entry& entry, int column) const {
    return texts_.view(entry.text(column));
  }

  TextBuffer& texts() { return texts_; }
  const TextBuffer& texts() const { return texts_; }

  void setObserver(TableObserver* observer);
  TableObserver* observer() const { return observer_; }

  ~EntryTable();

private:
  friend class Grid;
  // Gives the buffer's unused space back once it outweighs the texts still used.
  void compactTextsIfWasteful();
  void compactTexts();
  // Column 3 of an entry that derives it.
  std::string derivedDate(const Entry& entry) const;

  TextBuffer texts_;
  std::unique_ptr<DateFormat> dateFormat_;
  Grid visible_{*this, 2};
  Grid parked_{*this, 1};
  ModifiedState state_ = ModifiedState::Clean;
  CategoryView view_ = CategoryView::All;
  TableObserver* observer_ = nullptr;
};

// Tells the table's observer that many rows change at once, for the lifetime of the object.
class TableBatch {
public:
  explicit TableBatch(EntryTable& table);
  ~TableBatch();
  TableBatch(const TableBatch&) = delete;
  TableBatch& operator=(const TableBatch&) = delete;

private:
  EntryTable& table_;
  TableObserver* observer_;
};

} // namespace festorin
