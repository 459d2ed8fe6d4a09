#pragma once
// The one in-memory store of all entries: the rows of the current category view in the visible
// grid (shown by entryView: header row, entries, new-entry row) and all other rows parked in the
// hidden grid. Every cell is text.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace festorin {

// Columns of both grids. Column 7 is stored with each row but never shown.
enum Column : int {
  ColMarker = 0,    // row number, "*" on the new-entry row, the modified marker in the header
  ColFirstName = 1, // first name(s); a holiday's name
  ColName = 2,      // surname; a holiday's rule
  ColDate = 3,      // display date derived from column 7
  ColCategory = 4,  // "G", "P" or "F"
  ColEvent = 5,     // event text; a holiday's colour
  ColInfo = 6,
  ColInternalDate = 7, // "dd.MM.yyyy", year "0004" for a year-less date
};
inline constexpr int kColumnCount = 8;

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

class Grid {
public:
  explicit Grid(int rowCount) : rows_(static_cast<std::size_t>(rowCount)) {}

  const std::string& cell(int column, int row) const { return rows_[index(row)][column]; }
  void setCell(int column, int row, std::string text);

  int rowCount() const { return static_cast<int>(rows_.size()); }
  // Growing appends empty rows; shrinking discards the rows beyond the new count.
  void setRowCount(int count);

  const Row& row(int r) const { return rows_[index(r)]; }
  void setRow(int r, Row cells);

  // Direct access for operations that rearrange many rows; the caller wraps them in a
  // TableBatch so observers hear of it.
  std::vector<Row>& rows() { return rows_; }
  const std::vector<Row>& rows() const { return rows_; }

private:
  friend class EntryTable;
  static std::size_t index(int row) { return static_cast<std::size_t>(row); }
  void notifyCell(int column, int row);

  std::vector<Row> rows_;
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
  // Row index of the new-entry row.
  int newEntryRow() const { return visible_.rowCount() - 1; }

  // Writes columns 1 to 7 into the last row (where the new-entry row stands) and grows the
  // table by one row; number the rows afterwards. The cells are moved in.
  void appendEntry(Row cells);
  // For filling many entries without a Row for each: the new-entry row, whose columns 1 to 7 the
  // caller writes in place; appendFilledEntry() then makes it an entry as appendEntry would.
  Row& entryToFill() { return visible_.rows_.back(); }
  void appendFilledEntry();
  // Moves the rows after r one up (columns 1 to 7) and shrinks the table by one.
  void deleteEntry(int row);
  // Column 0 of rows 1 to n gets "1" to "n", the last row "*".
  void numberRows();
  // Only the header row and an empty new-entry row remain; the parked grid holds one empty row.
  void clear();

  // With the flag the state becomes modified; without it a clean state becomes pending. Either
  // way the marker shows.
  void setModify(bool flag);
  // After a save: marker empty, state clean.
  void clearModified();
  // Back to clean without a save (Esc on a pending edit).
  void setState(ModifiedState state);
  ModifiedState state() const { return state_; }
  bool markerShown() const { return !visible_.cell(ColMarker, 0).empty(); }

  void setObserver(TableObserver* observer);
  TableObserver* observer() const { return observer_; }

private:
  Grid visible_{2};
  Grid parked_{1};
  ModifiedState state_ = ModifiedState::Clean;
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
