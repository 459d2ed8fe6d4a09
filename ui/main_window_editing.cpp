// The main window's editing of entryView: what typed text does to a row, the checks when the
// cursor leaves a row, the keys with a meaning of their own, deleting rows and the modified
// state with its marker in the corner cell.

#include "ui/main_window.h"

#include "core/cell_editing.h"
#include "core/clock.h"
#include "core/cp1252.h"
#include "core/date_format.h"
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

void MainWindow::linkEditing(EditingLinks links) {
  Q_ASSERT(links.dateFormat && links.clock && links.shownView && links.showDateInCalendar &&
           links.showRowInCalendar && links.showCounts && links.cutSelectedRows);
  const bool first = cellEditor_ == nullptr;
  editLinks_ = std::move(links);
  if (!first)
    return;

  cellEditor_ = new CellEditDelegate(
      [this](int col, int row) { return editMask(col, row); },
      [this](int col, int row, bool editorOpen) { cellTextEdited(col, row, editorOpen); },
      entryView_);
  entryView_->setItemDelegate(cellEditor_);

  QItemSelectionModel* plain = entryView_->selectionModel();
  const QModelIndex current = plain->currentIndex();
  auto* guard = new CellMoveGuard(
      entryView_->model(),
      [this](const QModelIndex& target) {
        return cellSelecting(EntryTableModel::gridColumn(target), EntryTableModel::gridRow(target));
      },
      entryView_);
  entryView_->setSelectionModel(guard);
  delete plain;
  guard->setCurrentIndex(current, QItemSelectionModel::ClearAndSelect);

  connect(this, &MainWindow::keyPressPreview, this, &MainWindow::previewEditingKey);
}

void MainWindow::setModified(bool committed) {
  entries_.setModify(committed);
}

void MainWindow::promoteNewEntryRow(int row) {
  festorin::promoteNewEntryRow(entries_, row, editLinks_.shownView());
  editLinks_.showCounts();
}

const std::string& MainWindow::currentCellText() const {
  static const std::string none;
  const GridCell current = entryView_->currentCell();
  return current.row >= 1 ? entries_.visible().cell(current.col, current.row) : none;
}

void MainWindow::rememberCurrentCell() {
  const GridCell current = entryView_->currentCell();
  cellTextAtEntry_ = currentCellText();
  dateAtEntry_ =
      current.row >= 1 ? entries_.visible().cell(ColInternalDate, current.row) : std::string();
}

bool MainWindow::cellEditorOpen() const {
  return cellEditor_ && cellEditor_->isEditing();
}

void MainWindow::closeCellEditor() {
  if (cellEditor_)
    cellEditor_->finishEditing();
}

QString MainWindow::editMask(int col, int /*row*/) const {
  return col == ColCategory ? kCategoryMask : QString();
}

void MainWindow::cellTextEdited(int col, int row, bool editorOpen) {
  Grid& grid = entries_.visible();
  if (grid.cell(col, row) != cellTextAtEntry_)
    setModified(false);
  if (col == ColCategory) {
    if (auto category = typedCategory(grid.cell(col, row), editLinks_.shownView()))
      grid.setCell(col, row, std::move(*category));
    else if (!editorOpen)
      grid.setCell(col, row, cellTextAtEntry_); // a row never keeps a blank category
    editLinks_.showCounts();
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
    if (const auto day = commitTypedDate(grid, row, *editLinks_.dateFormat))
      editLinks_.showDateInCalendar(*day);
    // A typed date that was read, or cleared, is the row's date for Esc from now on; one that
    // does not read leaves Esc the date before it.
    if (grid.cell(ColDate, row).empty() || !grid.cell(ColInternalDate, row).empty())
      dateAtEntry_ = grid.cell(ColInternalDate, row);
  }
  promoteNewEntryRow(row);
}

bool MainWindow::refuseLeavingRow(int leaving) {
  Grid& grid = entries_.visible();
  if (leaving < 1 || isNewEntryRow(grid.row(leaving)))
    return false;
  const auto refusal = checkLeavingRow(grid, leaving, *editLinks_.dateFormat);
  if (!refusal)
    return false;
  Dialogs::message(this, MessageKind::Error, QCoreApplication::applicationName(),
                   qText(refusal->message), QMessageBox::Ok);
  entryView_->setCurrentCell(refusal->column, entryView_->currentCell().row);
  if (cellEditorOpen())
    cellEditor_->focusEditor(); // typing goes on where it must be corrected
  return true;
}

bool MainWindow::cellSelecting(int col, int row) {
  if (rowGoing_)
    return true; // the cursor moves on from a row that is deleted: nothing to check
  commitPending(entries_);
  Grid& grid = entries_.visible();
  const GridCell current = entryView_->currentCell();
  const int leaving = entryView_->selection().top; // the current row, in row mode too
  if (current.row >= 1 && row != current.row && refuseLeavingRow(leaving))
    return false;
  closeCellEditor();
  // The hidden table's cursor is only put back after its rows were rebuilt for the report:
  // the report keeps the calendar's day, and the row being edited keeps its date at entry
  // (the table's sort sets both again when it is shown).
  if (evaluationMode())
    return true;
  // Esc gives a row back the date it had when the cursor came into it, however often the
  // cursor moved within the row since.
  if (row != current.row)
    dateAtEntry_ = grid.cell(ColInternalDate, row);
  cellTextAtEntry_ = grid.cell(col, row);
  if (characterCount(grid.cell(ColInternalDate, row)) == 10)
    editLinks_.showRowInCalendar(row);
  else
    showCalendarDate(std::nullopt);
  return true;
}

void MainWindow::showCalendarDate(std::optional<int> day) {
  editLinks_.showDateInCalendar(day ? *day : editLinks_.clock->today());
}

void MainWindow::commitValues() {
  commitPending(entries_);
  if (const int row = entryView_->currentCell().row; row >= 1)
    editLinks_.showRowInCalendar(row);
  editLinks_.showCounts();
}

void MainWindow::deleteRows() {
  if (entryView_->mode() == EntryTableView::Mode::Row) {
    editLinks_.cutSelectedRows();
    commitValues();
    return;
  }
  if (cellEditorOpen())
    cellEditor_->discardEditing(); // its cell is emptied or goes with its row
  bool deleted = false;
  {
    const QScopedValueRollback going(rowGoing_, true);
    deleted = deleteRow(entries_, entryView_->currentCell().row);
  }
  // Esc must not bring the deleted row's text or date into the row that took its place.
  rememberCurrentCell();
  if (deleted)
    commitValues();
}

void MainWindow::previewEditingKey(QKeyEvent* key) {
  if (key->key() == Qt::Key_Escape) {
    restoreCellOnEsc(key);
    return;
  }
  QWidget* focus = QApplication::focusWidget();
  if (!focus || (focus != entryView_ && !entryView_->isAncestorOf(focus)))
    return;
  if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) && cellEditorOpen()) {
    // Tab commits the edit and moves on as it does without an editor.
    closeCellEditor();
    QKeyEvent tab(QEvent::KeyPress, key->key(), key->modifiers());
    QApplication::sendEvent(entryView_, &tab);
    key->accept();
    return;
  }
  tableKeyDown(key);
}

void MainWindow::restoreCellOnEsc(QKeyEvent* key) {
  if (!entryView_->isVisible())
    return; // in evaluation mode Esc closes the window
  key->accept();
  const int row = entryView_->currentCell().row;
  if (row < 1)
    return;
  if (cellEditorOpen()) {
    cellEditor_->setEditorText(qText(cellTextAtEntry_));
    closeCellEditor();
  }
  cellTextAtEntry_ = currentCellText();
  showCalendarDate(undoRowDate(entries_, row, dateAtEntry_, *editLinks_.dateFormat));
}

void MainWindow::tableKeyDown(QKeyEvent* key) {
  const GridCell current = entryView_->currentCell();
  const bool cellMode = entryView_->mode() == EntryTableView::Mode::Cell;
  const bool editing = cellEditorOpen();
  if (current.row < 1)
    return;
  switch (key->key()) {
  case Qt::Key_Space:
    if (editing || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier ||
        entryView_->selection().left != ColCategory)
      return;
    entries_.visible().setCell(ColCategory, current.row,
                               toggledCategory(entries_.visible().cell(ColCategory, current.row)));
    setModified(true);
    editLinks_.showCounts();
    break;
  case Qt::Key_Left:
  case Qt::Key_Right:
    if (cellMode)
      return;
    entryView_->setMode(EntryTableView::Mode::Cell);
    entryView_->setCurrentCell(key->key() == Qt::Key_Left ? ColFirstName : ColName, current.row);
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
      entryView_->edit(entryView_->currentIndex());
    else
      return;
    break;
  default:
    return;
  }
  key->accept();
}

void MainWindow::deleteCellOnDel() {
  const GridCell current = entryView_->currentCell();
  setModified(false);
  entries_.visible().setCell(current.col, current.row, "");
  if (keepsRowAfterDel(entries_.visible().row(current.row)))
    entryView_->edit(entryView_->currentIndex());
  else
    deleteRows();
}

void MainWindow::showNewEntryRow() {
  const int last = entries_.newEntryRow();
  entryView_->setCurrentCell(ColFirstName, last);
  if (entryView_->currentCell().row == last)
    entryView_->setTopRow(
        topRowShowingLastRow(entryView_->rowCount(), entryView_->visibleRowCount()));
}

void MainWindow::continueEditingAfterEnter() {
  const GridCell current = entryView_->currentCell();
  const GridPos next = cellAfterEnter({current.col, current.row},
                                      isNewEntryRow(entries_.visible().row(current.row)));
  closeCellEditor();
  entryView_->setCurrentCell(next.column, next.row);
  entryView_->edit(entryView_->currentIndex());
}

} // namespace festorin::ui
