/*
 * Turns mouse and key input on a grid and its two headers into selection, editing, column sizing
 * and popup menus. Events on the headers and the corner arrive through an event filter, those on
 * the cells through the overridden handlers. Both paths map positions to client coordinates, find
 * the cell with cellAt and go through the same press, move and release handlers. These share the
 * pressed cell, the sized column and the pressed look, which a later double click and the header
 * painting read. Grid coordinates are one higher than model indices, as row 0 and column 0 live in
 * the headers.
 */
#include "ui/entry_table_view.h"

#include "core/clipboard_text.h"
#include "core/text_set.h"
#include "ui/entry_table_header.h"
#include "ui/entry_table_model.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>
#include <climits>

namespace festorin::ui {
namespace {

// Half the width of the zone around a column border where the header offers resizing.
constexpr int kBorderZone = 2;

// Control and Alt count as well as Shift: with one of them held, a right press does not move the
// current cell and a left press does nothing on the header row.
bool anyShiftKey(Qt::KeyboardModifiers modifiers) {
  return modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
}

} // namespace

EntryTableView::EntryTableView(QWidget* parent)
    : QTableView(parent), header_(new EntryTableHeader(Qt::Horizontal, *this)),
      markerColumn_(new EntryTableHeader(Qt::Vertical, *this)),
      corner_(new EntryTableCorner(*this)), clickEdit_(new QTimer(this)) {
  // The array has no initial values of its own, so it is filled before any width is read.
  colWidths_.fill(kDefaultColWidth);
  clickEdit_->setSingleShot(true);
  connect(clickEdit_, &QTimer::timeout, this, &EntryTableView::editClickedCell);
  setHorizontalHeader(header_);
  setVerticalHeader(markerColumn_);
  // A section includes the grid line that the stored widths leave out: 64 + 1 = 65 pixels wide, 22
  // + 1 = 23 high.
  header_->setDefaultSectionSize(kDefaultColWidth + kGridLineWidth);
  header_->setFixedHeight(kDefaultRowHeight + kGridLineWidth);
  markerColumn_->setDefaultSectionSize(kDefaultRowHeight + kGridLineWidth);
  markerColumn_->setFixedWidth(kDefaultColWidth + kGridLineWidth);
  setCornerButtonEnabled(false);
  setWordWrap(false);
  setTextElideMode(Qt::ElideNone);
  setHorizontalScrollMode(ScrollPerItem);
  setVerticalScrollMode(ScrollPerItem);
  viewport()->setMouseTracking(true);
  // A header view gets its mouse events on its viewport, so the filter sits there; the corner is
  // watched directly. Tracking delivers moves with no button down, which the resize cursor needs.
  for (QWidget* fixed :
       {header_->viewport(), markerColumn_->viewport(), static_cast<QWidget*>(corner_)}) {
    fixed->setMouseTracking(true);
    fixed->installEventFilter(this);
  }
  setMode(Mode::Cell);
}

// setModel makes a new selection model but does not delete the previous one, so that is remembered
// first. It and the old model are deleted once the view has let go of both.
void EntryTableView::setTable(EntryTable* table) {
  EntryTableModel* old = model_;
  QItemSelectionModel* oldSelection = selectionModel();
  model_ = table ? new EntryTableModel(*table, this) : nullptr;
  setModel(model_);
  delete oldSelection;
  delete old;
  if (!model_)
    return;
  // QWidget::update has several overloads; the empty qOverload picks the one without arguments.
  connect(model_, &EntryTableModel::cornerChanged, corner_, qOverload<>(&QWidget::update));
  // A reset gives the header fresh sections, so the widths are applied again. The current cell
  // and the first visible row keep their numbers, as far as the rows reach.
  connect(model_, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
    // Taken before the reset, while the current index and the header sections still exist.
    keptAcrossReset_ = {currentCell(), topRow()};
  });
  connect(model_, &EntryTableModel::resetCompleted, this, [this] {
    applyColumnWidths();
    const auto [cell, top] = keptAcrossReset_;
    if (cell.col >= 1 && cell.row >= 1) {
      // With 10 grid rows left, a former row 15 becomes row 9, the last one. With the header row
      // alone the result is 0, which has no model index, so no cell becomes current.
      setCurrentCell(cell.col, std::min(cell.row, rowCount() - 1));
      // Comes after the current cell, because making a cell current can scroll the view to it.
      setTopRow(top);
    }
    ensureCurrentCell();
  });
  // Keeps a current cell after a removal as long as data rows remain.
  connect(model_, &QAbstractItemModel::rowsRemoved, this, &EntryTableView::ensureCurrentCell);
  applyColumnWidths();
  ensureCurrentCell();
}

EntryTable* EntryTableView::table() const {
  return model_ ? &model_->table() : nullptr;
}

int EntryTableView::rowCount() const {
  return model_ ? model_->grid().rowCount() : 0;
}

// The column must lie between 0 and 6; it indexes the array directly.
int EntryTableView::colWidth(int col) const {
  return colWidths_[static_cast<std::size_t>(col)];
}

// Column 0 is the width of the vertical header, any other column is header section col - 1: width
// 100 for column 3 makes section 2 101 pixels wide. Without a model there are no sections, so the
// width is just stored until applyColumnWidths runs. A negative width, as from a drag far to the
// left, becomes 0.
void EntryTableView::setColWidth(int col, int width) {
  width = std::max(width, 0);
  colWidths_[static_cast<std::size_t>(col)] = width;
  if (col == 0) {
    markerColumn_->setFixedWidth(width + kGridLineWidth);
    // The viewport and the corner cell have to follow the marker column's new width.
    updateGeometries();
  } else if (col - 1 < header_->count()) {
    header_->resizeSection(col - 1, width + kGridLineWidth);
  }
}

void EntryTableView::applyColumnWidths() {
  for (int col = 0; col < kColCount; ++col)
    setColWidth(col, colWidth(col));
}

// Switches selection behaviour and edit triggers together. Entering row mode also widens the
// present selection: the single cell in column 3 of row 5 becomes columns 1 to 6 of row 5.
void EntryTableView::setMode(Mode mode) {
  mode_ = mode;
  if (mode == Mode::Row) {
    // Without editing no editor stays open; its text goes into the cell first.
    if (QWidget* editor = model_ ? indexWidget(currentIndex()) : nullptr) {
      // Commit comes before close, since a closed editor has no text left to hand over. NoHint
      // keeps the view from opening another editor afterwards.
      commitData(editor);
      closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
    setSelectionBehavior(SelectRows);
    setSelectionMode(ContiguousSelection);
    setEditTriggers(NoEditTriggers);
    if (model_)
      setSelection(selection());
  } else {
    setSelectionBehavior(SelectItems);
    setSelectionMode(SingleSelection);
    // The click on the selected cell is ours (editClickedCell): Qt's waits for the double-click
    // time, takes typed keys for a search meanwhile, and then edits whatever cell is current.
    setEditTriggers(AnyKeyPressed | EditKeyPressed);
  }
}

GridCell EntryTableView::currentCell() const {
  const QModelIndex current = currentIndex();
  if (!current.isValid())
    return {};
  return {EntryTableModel::gridColumn(current), EntryTableModel::gridRow(current)};
}

// Replaces the selection as well, with the one cell in cell mode or its whole row in row mode.
void EntryTableView::setCurrentCell(int col, int row) {
  if (!model_)
    return;
  QItemSelectionModel::SelectionFlags command = QItemSelectionModel::ClearAndSelect;
  if (mode_ == Mode::Row)
    command |= QItemSelectionModel::Rows;
  selectionModel()->setCurrentIndex(model_->indexOf(col, row), command);
}

// Moves the current cell to another row in the same column, or column 1 if there was none, and
// leaves the selection alone; callers set that separately. It needs a model, which a press on row
// 1 or below implies.
void EntryTableView::setCurrentRow(int row) {
  const GridCell current = currentCell();
  selectionModel()->setCurrentIndex(model_->indexOf(current.col >= 1 ? current.col : 1, row),
                                    QItemSelectionModel::NoUpdate);
}

// Falls back to the first data cell when nothing is current; an existing current cell is left as
// it is.
void EntryTableView::ensureCurrentCell() {
  if (model_ && !currentIndex().isValid() && model_->rowCount() > 0)
    setCurrentCell(1, 1);
}

// Gives the bounding box of all selected parts in grid coordinates: model rows 2 to 4 come out as
// rows 3 to 5. With neither a selection nor a current cell all four edges are -1.
GridRect EntryTableView::selection() const {
  const QItemSelection selected =
      selectionModel() ? selectionModel()->selection() : QItemSelection();
  if (selected.isEmpty()) {
    const GridCell current = currentCell();
    return {current.col, current.row, current.col, current.row};
  }
  // Starts inside out, so the first part replaces all four edges.
  GridRect range{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
  for (const QItemSelectionRange& part : selected) {
    range.left = std::min(range.left, part.left() + 1);
    range.top = std::min(range.top, part.top() + 1);
    range.right = std::max(range.right, part.right() + 1);
    range.bottom = std::max(range.bottom, part.bottom() + 1);
  }
  return range;
}

// Changes the selection but not the current cell.
void EntryTableView::setSelection(GridRect range) {
  if (!model_)
    return;
  if (mode_ == Mode::Row) {
    range.left = 1;
    range.right = kColCount - 1;
  }
  selectionModel()->select(QItemSelection(model_->indexOf(range.left, range.top),
                                          model_->indexOf(range.right, range.bottom)),
                           QItemSelectionModel::ClearAndSelect);
}

int EntryTableView::topRow() const {
  // At the end of the table the view aligns the last row with the bottom, which may cut the
  // top one; the first fully visible row counts.
  const int first = markerColumn_->logicalIndexAt(0);
  // If model row 4 starts at -7 it is cut, and the result is 4 + 1 + 1 = grid row 6. With no rows
  // logicalIndexAt gives -1 and the result is 0.
  const bool cut = first >= 0 && markerColumn_->sectionViewportPosition(first) < 0;
  return first + (cut ? 1 : 0) + 1;
}

void EntryTableView::setTopRow(int row) {
  executeDelayedItemsLayout(); // the scroll range follows the row count only then
  // With scrolling per item the bar counts rows, so its value is the model row at the top.
  verticalScrollBar()->setValue(EntryTableModel::modelRow(row));
}

// The row count includes the header, so no correction is needed: 8 rows with row 3 on top leave 8
// - 3 = 5, rows 3 to 7. A viewport 240 pixels high caps this at 240 / 23 = 10.
int EntryTableView::visibleRowCount() const {
  const int fitting = viewport()->height() / (kDefaultRowHeight + kGridLineWidth);
  return std::clamp(rowCount() - topRow(), 0, fitting);
}

// The marker column's x and the header's y give the corner cell's top left, which becomes (0, 0).
QPoint EntryTableView::clientPos(const QWidget* source, QPoint local) const {
  return source->mapTo(this, local) - QPoint(markerColumn_->x(), header_->y());
}

// Finds column and row separately, and a miss in either gives -1, -1. So a point on the header row
// right of the last column is no cell here; pressHeaderRow treats that case. At default widths,
// unscrolled, x = 70 is 5 pixels into section 0, which is column 1.
GridCell EntryTableView::cellAt(QPoint client) const {
  const int markerWidth = colWidth(0) + kGridLineWidth;
  const int headerHeight = kDefaultRowHeight + kGridLineWidth;
  GridCell hit;
  if (client.x() >= 0 && client.x() < markerWidth)
    hit.col = 0;
  else if (client.x() >= markerWidth && client.x() < markerWidth + viewport()->width())
    if (const int section = header_->logicalIndexAt(client.x() - markerWidth); section >= 0)
      hit.col = section + 1;
  if (client.y() >= 0 && client.y() < headerHeight)
    hit.row = 0;
  else if (client.y() >= headerHeight && client.y() < headerHeight + viewport()->height())
    if (const int section = markerColumn_->logicalIndexAt(client.y() - headerHeight); section >= 0)
      hit.row = section + 1;
  if (hit.col < 0 || hit.row < 0)
    return {};
  return hit;
}

// At default widths, unscrolled, column 2 starts at 65 + 65 = 130.
int EntryTableView::columnLeft(int col) const {
  if (col == 0)
    return 0;
  return colWidth(0) + kGridLineWidth + header_->sectionViewportPosition(col - 1);
}

bool EntryTableView::isOnColumnBorder(int x) const {
  const int firstScrolled = colWidth(0) + kGridLineWidth;
  for (int col = 0; col < kColCount; ++col) {
    const int left = columnLeft(col);
    if (col > 0 && left < firstScrolled)
      continue; // scrolled out of view
    // The border is the grid line after the column. For column 0 at its default width that is x =
    // 64, so 62 to 66 match.
    if (std::abs(x - (left + colWidth(col))) <= kBorderZone)
      return true;
  }
  return false;
}

// Records the mark for painting; the rows are not sorted here.
void EntryTableView::setSortMark(int column, bool ascending) {
  sortCol_ = column;
  sortAscending_ = ascending;
  repaintFixedCells();
}

void EntryTableView::copyRowsToClipboard(int first, int last, const DateFormat& format) const {
  const std::string text = model_ ? rowsAsClipboardText(model_->grid(), first, last, format) : "";
  QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

QString EntryTableView::cornerText() const {
  return model_ ? model_->cornerText() : QString();
}

// Limited to the header row and the marker column, so a data cell never looks pressed.
bool EntryTableView::isDrawnPressed(int col, int row) const {
  return showPressed_ && col == pressCol_ && row == pressRow_ && (col == 0 || row == 0);
}

void EntryTableView::repaintFixedCells() {
  header_->viewport()->update();
  markerColumn_->viewport()->update();
  corner_->update();
}

// Records the pressed cell, then chooses popup menu and mode by where it lies: header row or
// outside, marker column, or data cell. A plain left press goes on to pressHeaderRow, which
// ignores presses on other rows.
void EntryTableView::handleMouseDown(QPoint client, Qt::MouseButtons buttons,
                                     Qt::KeyboardModifiers modifiers, bool fitted) {
  const GridCell hit = cellAt(client);
  pressCol_ = hit.col;
  pressRow_ = hit.row;
  pressedOnBorder_ = false;
  if (pressRow_ < 1) {
    popupMenu_ = nullptr;
  } else if (pressCol_ < 1) {
    pressMarkerColumn(buttons, modifiers);
  } else {
    popupMenu_ = cellMenu_;
    // Must come before setCurrentCell below, which in row mode would select the whole row.
    setMode(Mode::Cell);
    showPressed_ = false;
  }
  if (buttons == Qt::RightButton && !anyShiftKey(modifiers) && pressCol_ >= 1 && pressRow_ >= 1)
    setCurrentCell(pressCol_, pressRow_); // the popup menu acts on this cell
  if (buttons == Qt::LeftButton && !anyShiftKey(modifiers))
    pressHeaderRow(client, fitted);
}

void EntryTableView::pressMarkerColumn(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) {
  popupMenu_ = rowMenu_;
  setMode(Mode::Row);
  setToolTip(QString());
  // Read after the switch to row mode, so it already spans whole rows, and before the current row
  // moves.
  const GridRect selected = selection();
  const GridRect pressedRow{1, pressRow_, kColCount - 1, pressRow_};
  // Shift extends and never shrinks: with rows 4 to 6 selected, a press on row 9 gives 4 to 9,
  // while one on row 5 leaves 4 to 6.
  if (modifiers & Qt::ShiftModifier) {
    setCurrentRow(pressRow_);
    setSelection({1, std::min(selected.top, pressRow_), kColCount - 1,
                  std::max(selected.bottom, pressRow_)});
  } else if (buttons == Qt::RightButton) {
    // A right click inside the selection keeps it for the popup menu.
    if (pressRow_ < selected.top || pressRow_ > selected.bottom) {
      setCurrentRow(pressRow_);
      setSelection(pressedRow);
    }
  } else {
    setCurrentRow(pressRow_);
    setSelection(pressedRow);
  }
  showPressed_ = true;
  repaintFixedCells();
}

// Separates a press on a column border, which prepares a resize, from a click on a header cell,
// which gets the pressed look and sets headerClicked_ until clearHeaderClicked is called.
void EntryTableView::pressHeaderRow(QPoint client, bool fitted) {
  const int headerHeight = kDefaultRowHeight + kGridLineWidth;
  if (client.y() >= 0 && client.y() < headerHeight && pressRow_ == -1) {
    // Right of the last column the header row acts as the last column.
    pressRow_ = 0;
    pressCol_ = kColCount - 1;
  }
  // The second press of a double click that fitted a column is hit-tested on the new widths,
  // where it may miss the border; it is still no header click.
  if (pressRow_ != 0 || pressCol_ < 0 || fitted)
    return;
  // At default widths the border of column 1 is at 129. A press at 128 hits column 1 itself; one
  // at 131 hits column 2, but lies within 3 pixels of its left edge at 130, so both size column 1.
  if (isOnColumnBorder(client.x())) {
    // The border at a column's left edge belongs to the column on its left.
    sizeCol_ = client.x() <= columnLeft(pressCol_) + 3 ? pressCol_ - 1 : pressCol_;
    pressedOnBorder_ = true;
    return;
  }
  showPressed_ = true;
  headerClicked_ = true;
  // Keeps a double click on a header cell from fitting the column sized last.
  sizeCol_ = -1;
  repaintFixedCells();
}

// Extends the row selection while the left button is dragged along the marker column. It returns
// true there even when nothing changed, and false elsewhere so that callers go on as usual.
bool EntryTableView::handleMouseMove(QPoint client, Qt::MouseButtons buttons) {
  if (!(buttons & Qt::LeftButton) || mode_ != Mode::Row)
    return false;
  const GridCell hit = cellAt(client);
  if (hit.col >= 1 || hit.row < 1)
    return false;
  pressCol_ = hit.col;
  pressRow_ = hit.row;
  const GridRect selected = selection();
  GridRect grown = selected; // never shrinks
  grown.top = std::min(selected.top, pressRow_);
  grown.bottom = std::max(selected.bottom, pressRow_);
  if (grown != selected || pressRow_ != currentCell().row) {
    selectionModel()->setCurrentIndex(model_->indexOf(1, pressRow_), QItemSelectionModel::NoUpdate);
    setSelection(grown);
    showPressed_ = true;
    repaintFixedCells();
  }
  return true;
}

void EntryTableView::handleMouseUp() {
  if (!showPressed_)
    return;
  showPressed_ = false;
  repaintFixedCells();
}

// Has to run before handleMouseDown for the second press, since it relies on the row and sized
// column that the first press left behind. The marker column's border is not fitted, as sizeCol_
// is then 0.
bool EntryTableView::handleDoubleClick() {
  if (pressRow_ == 0 && sizeCol_ >= 1) {
    fitColumn(sizeCol_);
    return true;
  }
  emit gridDblClicked();
  return false;
}

void EntryTableView::fitColumn(int col) {
  if (!model_)
    return;
  const QFontMetrics metrics(font());
  const Grid& grid = model_->grid();
  // The caption counts as the header row's cell.
  int widest = metrics.horizontalAdvance(
      model_->headerData(col - 1, Qt::Horizontal, Qt::DisplayRole).toString());
  // Shaping a text costs far more than looking it up, and names, dates, categories and empty
  // cells repeat: each text is measured once.
  TextSet measured(static_cast<std::size_t>(grid.rowCount()));
  // Row 0 is skipped because its caption was measured above.
  for (int row = 1; row < grid.rowCount(); ++row) {
    const std::string text = grid.cell(col, row);
    if (measured.insert(text))
      widest = std::max(widest, metrics.horizontalAdvance(QString::fromStdString(text)));
  }
  // The 5 pixels are room beside the text: a widest text of 80 gives a column width of 85.
  setColWidth(col, widest + 5);
}

bool EntryTableView::eventFilter(QObject* watched, QEvent* event) {
  if (watched == header_->viewport() || watched == markerColumn_->viewport() || watched == corner_)
    return fixedCellEvent(static_cast<QWidget*>(watched), event);
  return QTableView::eventFilter(watched, event);
}

// Input on the header row, the marker column and the corner. The grid's own handling here is
// the column resize by drag; the header views themselves see none of it.
bool EntryTableView::fixedCellEvent(QWidget* source, QEvent* event) {
  // Returning true ends the event here, so the header view never acts on it.
  switch (event->type()) {
  case QEvent::MouseButtonDblClick:
  case QEvent::MouseButtonPress: {
    auto* mouse = static_cast<QMouseEvent*>(event);
    const QPoint client = clientPos(source, mouse->position().toPoint());
    // handleDoubleClick is called for double clicks alone, and before handleMouseDown overwrites
    // the first press.
    const bool fitted = event->type() == QEvent::MouseButtonDblClick && handleDoubleClick();
    handleMouseDown(client, mouse->buttons(), mouse->modifiers(), fitted);
    // Remembers the starting point of a possible drag. A border with no column on its left gives
    // -1 and starts none.
    if (pressedOnBorder_ && sizeCol_ >= 0) {
      resize_ = {sizeCol_, client.x(), colWidth(sizeCol_)};
      showPressed_ = false;
    }
    return true;
  }
  case QEvent::MouseMove: {
    auto* mouse = static_cast<QMouseEvent*>(event);
    const QPoint client = clientPos(source, mouse->position().toPoint());
    if (resize_.col >= 0) {
      // Measured from the start of the drag, not from the last move: from width 64 at x = 129, a
      // move to x = 150 gives 85. The pointer can thus pass the left edge and come back without an
      // offset.
      setColWidth(resize_.col, resize_.startWidth + client.x() - resize_.startX);
    } else if (handleMouseMove(client, mouse->buttons())) {
      return true;
    } else if (mouse->buttons() == Qt::NoButton && source != markerColumn_->viewport()) {
      if (isOnColumnBorder(client.x()))
        source->setCursor(Qt::SplitHCursor);
      else
        source->unsetCursor();
    }
    emit gridMouseMoved(mouse->buttons(), mouse->modifiers(), client);
    return true;
  }
  case QEvent::MouseButtonRelease: {
    auto* mouse = static_cast<QMouseEvent*>(event);
    handleMouseUp();
    // Sets the column back to -1, which ends the drag.
    resize_ = {};
    emit gridMouseReleased(mouse->button(), mouse->modifiers(),
                           clientPos(source, mouse->position().toPoint()));
    return true;
  }
  case QEvent::ContextMenu:
    // Uses the menu that the last press chose, so the marker column shows the row menu.
    contextMenuEvent(static_cast<QContextMenuEvent*>(event));
    return true;
  default:
    return false;
  }
}

void EntryTableView::mousePressEvent(QMouseEvent* event) {
  clickEdit_->stop();
  const QModelIndex pressed = indexAt(event->position().toPoint());
  // Worked out before the press is handled, because handling it can make the pressed cell current.
  // A first click on another cell therefore just selects it.
  const bool onCurrentCell = mode_ == Mode::Cell && event->button() == Qt::LeftButton &&
                             pressed.isValid() && pressed == currentIndex() &&
                             !indexWidget(pressed);
  handleMouseDown(clientPos(viewport(), event->position().toPoint()), event->buttons(),
                  event->modifiers(), false);
  QTableView::mousePressEvent(event);
  // Compared again, as the base handler may have moved the current cell.
  clickedCell_ = onCurrentCell && pressed == currentIndex() ? pressed : QModelIndex();
}

void EntryTableView::mouseDoubleClickEvent(QMouseEvent* event) {
  // The second press of a double click cancels the edit that the first click had prepared.
  clickEdit_->stop();
  clickedCell_ = QModelIndex();
  handleDoubleClick();
  handleMouseDown(clientPos(viewport(), event->position().toPoint()), event->buttons(),
                  event->modifiers(), false);
  QTableView::mouseDoubleClickEvent(event);
}

void EntryTableView::mouseMoveEvent(QMouseEvent* event) {
  const QPoint client = clientPos(viewport(), event->position().toPoint());
  // During a row drag neither the base class nor gridMouseMoved gets the move.
  if (handleMouseMove(client, event->buttons()))
    return;
  QTableView::mouseMoveEvent(event);
  emit gridMouseMoved(event->buttons(), event->modifiers(), client);
}

void EntryTableView::mouseReleaseEvent(QMouseEvent* event) {
  handleMouseUp();
  // The release must hit the same cell as the press. The wait lasts one double-click interval, and
  // a new press stops it.
  if (clickedCell_.isValid() && event->button() == Qt::LeftButton &&
      indexAt(event->position().toPoint()) == clickedCell_)
    clickEdit_->start(QApplication::doubleClickInterval());
  QTableView::mouseReleaseEvent(event);
  emit gridMouseReleased(event->button(), event->modifiers(),
                         clientPos(viewport(), event->position().toPoint()));
}

void EntryTableView::contextMenuEvent(QContextMenuEvent* event) {
  if (popupMenu_ && !popupMenu_->isEmpty())
    popupMenu_->popup(event->globalPos());
  // Accepted even without a menu, so the event does not travel on to the parent widget.
  event->accept();
}

// Mode and current cell may have changed during the wait, and a removed row makes the persistent
// index invalid. An explicit edit() ignores the edit triggers, so the mode has to be checked here.
void EntryTableView::editClickedCell() {
  if (mode_ == Mode::Cell && clickedCell_.isValid() && clickedCell_ == currentIndex())
    edit(clickedCell_);
  clickedCell_ = QModelIndex();
}

void EntryTableView::keyPressEvent(QKeyEvent* event) {
  // A key typed before the clicked cell's editor opened opens it now and goes into it; any
  // other key moves on from the click.
  clickEdit_->stop();
  clickedCell_ = QModelIndex();
  QTableView::keyPressEvent(event);
}

// Left empty so that typing never moves the current cell to a matching text.
void EntryTableView::keyboardSearch(const QString& /*search*/) {}

// Hiding the grid while it has the focus hands the focus on through here; an item view would
// move its cursor as for Tab.
bool EntryTableView::focusNextPrevChild(bool next) {
  if (!isVisible())
    return QWidget::focusNextPrevChild(next);
  return QTableView::focusNextPrevChild(next);
}

void EntryTableView::updateGeometries() {
  // The base class places both headers first; the corner's geometry is taken from them.
  QTableView::updateGeometries();
  // Our corner cell lies over the view's own corner button.
  corner_->setGeometry(markerColumn_->x(), header_->y(), markerColumn_->width(), header_->height());
  corner_->raise();
}

} // namespace festorin::ui
