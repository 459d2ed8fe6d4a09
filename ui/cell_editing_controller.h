#pragma once
// The editing of the entry table: what typed text does to a row, the checks when the cursor
// leaves a row, the keys with a meaning of their own, deleting rows and the modified state with
// its marker in the corner cell.

#include "core/category_view.h"

#include <QObject>
#include <QString>
#include <optional>
#include <string>

class QKeyEvent;

namespace festorin {
class DateFormat;
class EntryTable;
} // namespace festorin

namespace festorin::ui {

class CellEditDelegate;
class EntryTableView;

// What editing needs of the main window beyond the table and its grid.
class CellEditingHost {
public:
  virtual ~CellEditingHost() = default;
  // The category view shown.
  virtual CategoryView shownView() const = 0;
  // Typed dates are read and shown in it.
  virtual const DateFormat& dateFormat() const = 0;
  // The day number of today, for the calendar.
  virtual int today() const = 0;
  // The report is shown, not the table.
  virtual bool evaluationMode() const = 0;
  // The calendar shows a day number, or the date of a row of the visible grid.
  virtual void showDateInCalendar(int day) = 0;
  virtual void showRowInCalendar(int row) = 0;
  // The counts of the tree, the width of the marker column and the print item.
  virtual void showCounts() = 0;
  // Row mode: the selected rows go to the clipboard.
  virtual void cutSelectedRows() = 0;
};

class CellEditingController : public QObject {
  Q_OBJECT
public:
  // Takes over grid's item delegate and selection model. All three must outlive it.
  CellEditingController(EntryTable& table, EntryTableView& grid, CellEditingHost& host,
                        QObject* parent = nullptr);

  void setModified(bool committed);
  void promoteNewEntryRow(int row);
  // The cell text and the date at entry, which Esc returns to, become those of the current
  // cell and row.
  void rememberCurrentCell();
  // The same with a date at entry of the caller's: a sort moves a row whose date is still to be
  // corrected, and the date Esc brings back goes with it.
  void rememberCurrentCell(std::string dateAtEntry);
  const std::string& dateAtEntry() const { return dateAtEntry_; }
  bool cellEditorOpen() const;
  // Commits the open cell editor's text and closes it.
  void closeCellEditor();
  // Whether the row may not be left yet; if so, the message is shown and the cursor is on the
  // cell to correct.
  bool refuseLeavingRow(int leaving);
  // Every key of the window before the control with the focus; the keys editing answers are
  // accepted.
  void previewKey(QKeyEvent* key);

public slots:
  void commitValues();
  void deleteRows();

private:
  // Grid events: the editor's text went into the cell; the cursor is to move (false refuses);
  // the edit mask of a cell.
  void cellTextEdited(int col, int row, bool editorOpen);
  bool cellSelecting(int col, int row);
  QString editMask(int col, int row) const;

  void restoreCellOnEsc(QKeyEvent* key);
  void tableKeyDown(QKeyEvent* key);
  void deleteCellOnDel();
  void showNewEntryRow();
  void continueEditingAfterEnter();
  void showCalendarDate(std::optional<int> day);
  std::string currentCellText() const;

  EntryTable& table_;
  EntryTableView& grid_;
  CellEditingHost& host_;
  CellEditDelegate* cellEditor_;
  std::string cellTextAtEntry_;
  std::string dateAtEntry_;
  bool rowGoing_ = false; // a row is being deleted
};

} // namespace festorin::ui
