// The main window's editing of StringGrid1: what typed text does to a row, the checks when the
// cursor leaves a row, the keys with a meaning of their own, deleting rows and the modified
// state with its marker in the corner cell.

#include "ui/tform1.h"

#include "core/cell_editing.h"
#include "core/clock.h"
#include "core/cp1252.h"
#include "core/date_format.h"
#include "ui/cell_edit_delegate.h"
#include "ui/cell_move_guard.h"
#include "ui/dialogs.h"
#include "ui/entry_table_model.h"
#include "ui/qt_text.h"
#include "ui/tstringgridx.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScopedValueRollback>

namespace festorin::ui {
namespace {

// Exactly one letter ("A" requires an ASCII letter), shown and stored in upper case; "_" marks
// the empty place.
constexpr const char* kCategoryMask = ">A;_";

} // namespace

void TForm1::linkEditing(EditingLinks links) {
  Q_ASSERT(links.dateFormat && links.clock && links.viewLetter && links.SetCalDate &&
           links.SetCalDate2 && links.ViewAnzahl && links.cutSelectedRows);
  const bool first = cellEditor_ == nullptr;
  editLinks_ = std::move(links);
  if (!first)
    return;

  cellEditor_ = new CellEditDelegate(
      [this](int col, int row) { return StringGrid1GetEditMask(col, row); },
      [this](int col, int row, bool editorOpen) { StringGrid1SetEditText(col, row, editorOpen); },
      StringGrid1);
  StringGrid1->setItemDelegate(cellEditor_);

  QItemSelectionModel* plain = StringGrid1->selectionModel();
  const QModelIndex current = plain->currentIndex();
  auto* guard = new CellMoveGuard(
      StringGrid1->model(),
      [this](const QModelIndex& target) {
        return StringGrid1OnSelectCell(EntryTableModel::gridColumn(target),
                                       EntryTableModel::gridRow(target));
      },
      StringGrid1);
  StringGrid1->setSelectionModel(guard);
  delete plain;
  guard->setCurrentIndex(current, QItemSelectionModel::ClearAndSelect);

  connect(this, &TForm1::keyPressPreview, this, &TForm1::previewEditingKey);
}

void TForm1::SetModify(bool committed) {
  entries_.setModify(committed);
}

void TForm1::CheckNeueZeile(int row) {
  promoteNewEntryRow(entries_, row, editLinks_.viewLetter());
  editLinks_.ViewAnzahl();
}

const std::string& TForm1::currentCellText() const {
  static const std::string none;
  const GridCell current = StringGrid1->currentCell();
  return current.row >= 1 ? entries_.visible().cell(current.col, current.row) : none;
}

void TForm1::rememberCurrentCell() {
  const GridCell current = StringGrid1->currentCell();
  cellTextAtEntry_ = currentCellText();
  dateAtEntry_ =
      current.row >= 1 ? entries_.visible().cell(ColInternalDate, current.row) : std::string();
}

bool TForm1::cellEditorOpen() const {
  return cellEditor_ && cellEditor_->isEditing();
}

void TForm1::closeCellEditor() {
  if (cellEditor_)
    cellEditor_->finishEditing();
}

QString TForm1::StringGrid1GetEditMask(int col, int /*row*/) const {
  return col == ColCategory ? kCategoryMask : QString();
}

void TForm1::StringGrid1SetEditText(int col, int row, bool editorOpen) {
  Grid& grid = entries_.visible();
  if (grid.cell(col, row) != cellTextAtEntry_)
    SetModify(false);
  if (col == ColCategory) {
    if (auto category = typedCategory(grid.cell(col, row), editLinks_.viewLetter()))
      grid.setCell(col, row, std::move(*category));
    else if (!editorOpen)
      grid.setCell(col, row, cellTextAtEntry_); // a row never keeps a blank category
    editLinks_.ViewAnzahl();
  }
  if (editorOpen)
    return;

  // Esc can take back only what is still in the editor: a closed editor's change is committed,
  // whether the cursor moves on or not.
  const bool changed = grid.cell(col, row) != cellTextAtEntry_;
  if (changed)
    SetModify(true);
  cellTextAtEntry_ = currentCellText();
  // An unchanged text (Esc put it back) is only the picture of the stored date, which in a
  // two-digit-year format it does not even tell in full.
  if (col == ColDate && changed) {
    if (const auto day = commitTypedDate(grid, row, *editLinks_.dateFormat))
      editLinks_.SetCalDate(*day);
    // A typed date that was read, or cleared, is the row's date for Esc from now on; one that
    // does not read leaves Esc the date before it.
    if (grid.cell(ColDate, row).empty() || !grid.cell(ColInternalDate, row).empty())
      dateAtEntry_ = grid.cell(ColInternalDate, row);
  }
  CheckNeueZeile(row);
}

bool TForm1::refuseLeavingRow(int leaving) {
  Grid& grid = entries_.visible();
  if (leaving < 1 || isNewEntryRow(grid.row(leaving)))
    return false;
  const auto refusal = checkLeavingRow(grid, leaving, *editLinks_.dateFormat);
  if (!refusal)
    return false;
  Dialogs::message(this, MessageKind::Error, QCoreApplication::applicationName(),
                   qText(refusal->message), QMessageBox::Ok);
  StringGrid1->setCurrentCell(refusal->column, StringGrid1->currentCell().row);
  if (cellEditorOpen())
    cellEditor_->focusEditor(); // typing goes on where it must be corrected
  return true;
}

bool TForm1::StringGrid1OnSelectCell(int col, int row) {
  if (rowGoing_)
    return true; // the cursor moves on from a row that is deleted: nothing to check
  commitPending(entries_);
  Grid& grid = entries_.visible();
  const GridCell current = StringGrid1->currentCell();
  const int leaving = StringGrid1->selection().top; // the current row, in row mode too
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
    editLinks_.SetCalDate2(row);
  else
    showCalendarDate(std::nullopt);
  return true;
}

void TForm1::showCalendarDate(std::optional<int> day) {
  editLinks_.SetCalDate(day ? *day : editLinks_.clock->today());
}

void TForm1::WerteUpdate() {
  commitPending(entries_);
  if (const int row = StringGrid1->currentCell().row; row >= 1)
    editLinks_.SetCalDate2(row);
  editLinks_.ViewAnzahl();
}

void TForm1::ZeileDelete1Click() {
  if (StringGrid1->mode() == TStringGridX::Mode::Row) {
    editLinks_.cutSelectedRows();
    WerteUpdate();
    return;
  }
  if (cellEditorOpen())
    cellEditor_->discardEditing(); // its cell is emptied or goes with its row
  bool deleted = false;
  {
    const QScopedValueRollback going(rowGoing_, true);
    deleted = deleteRow(entries_, StringGrid1->currentCell().row);
  }
  // Esc must not bring the deleted row's text or date into the row that took its place.
  rememberCurrentCell();
  if (deleted)
    WerteUpdate();
}

void TForm1::previewEditingKey(QKeyEvent* key) {
  if (key->key() == Qt::Key_Escape) {
    StringGrid1OnEsc(key);
    return;
  }
  QWidget* focus = QApplication::focusWidget();
  if (!focus || (focus != StringGrid1 && !StringGrid1->isAncestorOf(focus)))
    return;
  if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) && cellEditorOpen()) {
    // Tab commits the edit and moves on as it does without an editor.
    closeCellEditor();
    QKeyEvent tab(QEvent::KeyPress, key->key(), key->modifiers());
    QApplication::sendEvent(StringGrid1, &tab);
    key->accept();
    return;
  }
  StringGrid1KeyDown(key);
}

void TForm1::StringGrid1OnEsc(QKeyEvent* key) {
  if (!StringGrid1->isVisible())
    return; // in evaluation mode Esc closes the window
  key->accept();
  const int row = StringGrid1->currentCell().row;
  if (row < 1)
    return;
  if (cellEditorOpen()) {
    cellEditor_->setEditorText(qText(cellTextAtEntry_));
    closeCellEditor();
  }
  cellTextAtEntry_ = currentCellText();
  showCalendarDate(undoRowDate(entries_, row, dateAtEntry_, *editLinks_.dateFormat));
}

void TForm1::StringGrid1KeyDown(QKeyEvent* key) {
  const GridCell current = StringGrid1->currentCell();
  const bool cellMode = StringGrid1->mode() == TStringGridX::Mode::Cell;
  const bool editing = cellEditorOpen();
  if (current.row < 1)
    return;
  switch (key->key()) {
  case Qt::Key_Space:
    if (editing || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier ||
        StringGrid1->selection().left != ColCategory)
      return;
    entries_.visible().setCell(ColCategory, current.row,
                               toggledCategory(entries_.visible().cell(ColCategory, current.row)));
    SetModify(true);
    editLinks_.ViewAnzahl();
    break;
  case Qt::Key_Left:
  case Qt::Key_Right:
    if (cellMode)
      return;
    StringGrid1->setMode(TStringGridX::Mode::Cell);
    StringGrid1->setCurrentCell(key->key() == Qt::Key_Left ? ColFirstName : ColName, current.row);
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
      StringGrid1->edit(StringGrid1->currentIndex());
    else
      return;
    break;
  default:
    return;
  }
  key->accept();
}

void TForm1::deleteCellOnDel() {
  const GridCell current = StringGrid1->currentCell();
  SetModify(false);
  entries_.visible().setCell(current.col, current.row, "");
  if (keepsRowAfterDel(entries_.visible().row(current.row)))
    StringGrid1->edit(StringGrid1->currentIndex());
  else
    ZeileDelete1Click();
}

void TForm1::showNewEntryRow() {
  const int last = entries_.newEntryRow();
  StringGrid1->setCurrentCell(ColFirstName, last);
  if (StringGrid1->currentCell().row == last)
    StringGrid1->setTopRow(
        topRowShowingLastRow(StringGrid1->rowCount(), StringGrid1->visibleRowCount()));
}

void TForm1::continueEditingAfterEnter() {
  const GridCell current = StringGrid1->currentCell();
  const GridPos next = cellAfterEnter({current.col, current.row},
                                      isNewEntryRow(entries_.visible().row(current.row)));
  closeCellEditor();
  StringGrid1->setCurrentCell(next.column, next.row);
  StringGrid1->edit(StringGrid1->currentIndex());
}

} // namespace festorin::ui
