// The table's editing joined to its grid: typed text comes through the item delegate, the
// cursor's moves through the selection model, which refuses to leave a row that must be corrected.

#include "ui/cell_editing_controller.h"

#include "core/cell_editing.h"
#include "core/cp1252.h"
#include "core/date_format.h"
#include "core/entry_table.h"
#include "ui/cell_edit_delegate.h"
#include "ui/cell_move_guard.h"
#include "ui/dialogs.h"
#include "ui/entry_table_model.h"
#include "ui/entry_table_view.h"
#include "ui/qt_text.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScopedValueRollback>

namespace festorin::ui {
namespace {

// Exactly one letter ("A" requires an ASCII letter), shown and stored in upper case; "_" marks
// the empty place.
constexpr const char* kCategoryMask = ">A;_";

} // namespace

CellEditingController::CellEditingController(EntryTable& table, EntryTableView& grid,
                                             CellEditingHost& host, QObject* parent)
    : QObject(parent), table_(table), grid_(grid), host_(host) {
  cellEditor_ = new CellEditDelegate(
      [this](int col, int row) { return editMask(col, row); },
      [this](int col, int row, bool editorOpen) { cellTextEdited(col, row, editorOpen); }, &grid_);
  grid_.setItemDelegate(cellEditor_);

  QItemSelectionModel* plain = grid_.selectionModel();
  const QModelIndex current = plain->currentIndex();
  auto* guard = new CellMoveGuard(
      grid_.model(),
      [this](const QModelIndex& target) {
        return cellSelecting(EntryTableModel::gridColumn(target), EntryTableModel::gridRow(target));
      },
      &grid_);
  grid_.setSelectionModel(guard);
  delete plain;
  guard->setCurrentIndex(current, QItemSelectionModel::ClearAndSelect);
}

void CellEditingController::setModified(bool committed) {
  table_.setModify(committed);
}

void CellEditingController::promoteNewEntryRow(int row) {
  festorin::promoteNewEntryRow(table_, row, host_.shownView());
  host_.showCounts();
}

std::string CellEditingController::currentCellText() const {
  const GridCell current = grid_.currentCell();
  return current.row >= 1 ? table_.visible().cell(current.col, current.row) : std::string();
}

void CellEditingController::rememberCurrentCell() {
  const GridCell current = grid_.currentCell();
  rememberCurrentCell(current.row >= 1 ? table_.visible().cell(ColInternalDate, current.row)
                                       : std::string());
}

void CellEditingController::rememberCurrentCell(std::string dateAtEntry) {
  cellTextAtEntry_ = currentCellText();
  dateAtEntry_ = std::move(dateAtEntry);
}

bool CellEditingController::cellEditorOpen() const {
  return cellEditor_->isEditing();
}

void CellEditingController::closeCellEditor() {
  cellEditor_->finishEditing();
}

QString CellEditingController::editMask(int col, int /*row*/) const {
  return col == ColCategory ? kCategoryMask : QString();
}

void CellEditingController::cellTextEdited(int col, int row, bool editorOpen) {
  Grid& grid = table_.visible();
  if (grid.cell(col, row) != cellTextAtEntry_)
    setModified(false);
  if (col == ColCategory) {
    if (auto category = typedCategory(grid.cell(col, row), host_.shownView()))
      grid.setCell(col, row, std::move(*category));
    else if (!editorOpen)
      grid.setCell(col, row, cellTextAtEntry_); // a row never keeps a blank category
    host_.showCounts();
  }
  if (editorOpen)
    return;

  // Esc can take back only what is still in the editor: a closed editor's change is committed,
  // whether the cursor moves on or not.
  const bool changed = grid.cell(col, row) != cellTextAtEntry_;
  if (changed)
    setModified(true);
  cellTextAtEntry_ = currentCellText();
  // An unchanged text (Esc put it back) is only the picture of the stored date, which in a
  // two-digit-year format it does not even tell in full.
  if (col == ColDate && changed) {
    if (const auto day = commitTypedDate(grid, row, host_.dateFormat()))
      host_.showDateInCalendar(*day);
    // A typed date that was read, or cleared, is the row's date for Esc from now on; one that
    // does not read leaves Esc the date before it.
    if (grid.cell(ColDate, row).empty() || !grid.cell(ColInternalDate, row).empty())
      dateAtEntry_ = grid.cell(ColInternalDate, row);
  }
  promoteNewEntryRow(row);
}

bool CellEditingController::refuseLeavingRow(int leaving) {
  Grid& grid = table_.visible();
  if (leaving < 1 || table_.isNewEntryRow(leaving))
    return false;
  const auto refusal = checkLeavingRow(grid, leaving, host_.dateFormat());
  if (!refusal)
    return false;
  Dialogs::message(grid_.window(), MessageKind::Error, QCoreApplication::applicationName(),
                   qText(refusal->message), QMessageBox::Ok);
  grid_.setCurrentCell(refusal->column, grid_.currentCell().row);
  if (cellEditorOpen())
    cellEditor_->focusEditor(); // typing goes on where it must be corrected
  return true;
}

bool CellEditingController::cellSelecting(int col, int row) {
  if (rowGoing_)
    return true; // the cursor moves on from a row that is deleted: nothing to check
  commitPending(table_);
  Grid& grid = table_.visible();
  const GridCell current = grid_.currentCell();
  const int leaving = grid_.selection().top; // the current row, in row mode too
  if (current.row >= 1 && row != current.row && refuseLeavingRow(leaving))
    return false;
  closeCellEditor();
  // The hidden table's cursor is only put back after its rows were rebuilt for the report:
  // the report keeps the calendar's day, and the row being edited keeps its date at entry
  // (the table's sort sets both again when it is shown).
  if (host_.evaluationMode())
    return true;
  // Esc gives a row back the date it had when the cursor came into it, however often the
  // cursor moved within the row since.
  if (row != current.row)
    dateAtEntry_ = grid.cell(ColInternalDate, row);
  cellTextAtEntry_ = grid.cell(col, row);
  if (characterCount(grid.cell(ColInternalDate, row)) == 10)
    host_.showRowInCalendar(row);
  else
    showCalendarDate(std::nullopt);
  return true;
}

void CellEditingController::showCalendarDate(std::optional<int> day) {
  host_.showDateInCalendar(day ? *day : host_.today());
}

void CellEditingController::commitValues() {
  commitPending(table_);
  if (const int row = grid_.currentCell().row; row >= 1)
    host_.showRowInCalendar(row);
  host_.showCounts();
}

void CellEditingController::deleteRows() {
  if (grid_.mode() == EntryTableView::Mode::Row) {
    host_.cutSelectedRows();
    commitValues();
    return;
  }
  if (cellEditorOpen())
    cellEditor_->discardEditing(); // its cell is emptied or goes with its row
  bool deleted = false;
  {
    const QScopedValueRollback going(rowGoing_, true);
    deleted = deleteRow(table_, grid_.currentCell().row);
  }
  // Esc must not bring the deleted row's text or date into the row that took its place.
  rememberCurrentCell();
  if (deleted)
    commitValues();
}

void CellEditingController::previewKey(QKeyEvent* key) {
  if (key->key() == Qt::Key_Escape) {
    restoreCellOnEsc(key);
    return;
  }
  QWidget* focus = QApplication::focusWidget();
  if (!focus || (focus != &grid_ && !grid_.isAncestorOf(focus)))
    return;
  if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) && cellEditorOpen()) {
    // Tab commits the edit and moves on as it does without an editor.
    closeCellEditor();
    QKeyEvent tab(QEvent::KeyPress, key->key(), key->modifiers());
    QApplication::sendEvent(&grid_, &tab);
    key->accept();
    return;
  }
  tableKeyDown(key);
}

void CellEditingController::restoreCellOnEsc(QKeyEvent* key) {
  if (!grid_.isVisible())
    return; // in evaluation mode Esc closes the window
  key->accept();
  const int row = grid_.currentCell().row;
  if (row < 1)
    return;
  if (cellEditorOpen()) {
    cellEditor_->setEditorText(qText(cellTextAtEntry_));
    closeCellEditor();
  }
  cellTextAtEntry_ = currentCellText();
  showCalendarDate(undoRowDate(table_, row, dateAtEntry_, host_.dateFormat()));
}

void CellEditingController::tableKeyDown(QKeyEvent* key) {
  const GridCell current = grid_.currentCell();
  const bool cellMode = grid_.mode() == EntryTableView::Mode::Cell;
  const bool editing = cellEditorOpen();
  if (current.row < 1)
    return;
  switch (key->key()) {
  case Qt::Key_Space:
    if (editing || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier ||
        grid_.selection().left != ColCategory)
      return;
    table_.visible().setCell(ColCategory, current.row,
                             toggledCategory(table_.visible().cell(ColCategory, current.row)));
    setModified(true);
    host_.showCounts();
    break;
  case Qt::Key_Left:
  case Qt::Key_Right:
    if (cellMode)
      return;
    grid_.setMode(EntryTableView::Mode::Cell);
    grid_.setCurrentCell(key->key() == Qt::Key_Left ? ColFirstName : ColName, current.row);
    break;
  case Qt::Key_Delete:
    if (editing || !cellMode)
      return;
    deleteCellOnDel();
    break;
  case Qt::Key_Insert:
    if (editing)
      return;
    showNewEntryRow();
    break;
  case Qt::Key_Return:
  case Qt::Key_Enter:
    if (editing)
      continueEditingAfterEnter();
    else if (cellMode)
      grid_.edit(grid_.currentIndex());
    else
      return;
    break;
  default:
    return;
  }
  key->accept();
}

void CellEditingController::deleteCellOnDel() {
  const GridCell current = grid_.currentCell();
  setModified(false);
  table_.visible().setCell(current.col, current.row, "");
  if (keepsRowAfterDel(table_.visible().row(current.row), table_.isNewEntryRow(current.row)))
    grid_.edit(grid_.currentIndex());
  else
    deleteRows();
}

void CellEditingController::showNewEntryRow() {
  const int last = table_.newEntryRow();
  grid_.setCurrentCell(ColFirstName, last);
  if (grid_.currentCell().row == last)
    grid_.setTopRow(topRowShowingLastRow(grid_.rowCount(), grid_.visibleRowCount()));
}

void CellEditingController::continueEditingAfterEnter() {
  const GridCell current = grid_.currentCell();
  const GridPos next =
      cellAfterEnter({current.col, current.row}, table_.isNewEntryRow(current.row));
  closeCellEditor();
  grid_.setCurrentCell(next.column, next.row);
  grid_.edit(grid_.currentIndex());
}

} // namespace festorin::ui
