#pragma once
// The grid that shows the entry table on the main window (entryView). Row 0 of the table is
// shown as a horizontal header that behaves like a row of buttons (pressed look, sort triangle,
// clicks reported, a double click on a column border fits the column); column 0, the row
// marker column, is a vertical header that selects whole rows and brings its own popup menu.
// A cell mode serves editing, a row mode the selection of rows.
//
// Positions are client coordinates: (0, 0) is the top left corner of the corner cell. Widths
// and heights exclude the grid line that follows each column and row.

#include "core/entry_table.h"

#include <QPersistentModelIndex>
#include <QTableView>
#include <array>

class QMenu;
class QTimer;

namespace festorin {
class DateFormat;
}

namespace festorin::ui {

class EntryTableModel;
class EntryTableCorner;
class EntryTableHeader;

// A cell of the grid; -1, -1 outside all cells.
struct GridCell {
  int col = -1;
  int row = -1;
  bool operator==(const GridCell&) const = default;
};

// A range of cells, edges included.
struct GridRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  bool operator==(const GridRect&) const = default;
};

class EntryTableView : public QTableView {
  Q_OBJECT
public:
  static constexpr int kColCount = 7; // column 7 of the table is never shown
  static constexpr int kGridLineWidth = 1;
  static constexpr int kDefaultRowHeight = 22;
  static constexpr int kDefaultColWidth = 64;

  enum class Mode { Cell, Row };

  explicit EntryTableView(QWidget* parent = nullptr);

  // Shows the visible grid of the table (nullptr: nothing). Detach before the table goes.
  void setTable(EntryTable* table);
  EntryTable* table() const;
  EntryTableModel* tableModel() const { return model_; }

  int colCount() const { return kColCount; }
  int rowCount() const; // header row included
  int rowHeight() const { return kDefaultRowHeight; }
  int colWidth(int col) const;
  void setColWidth(int col, int width);

  // Cell mode: single cells, editing on. Row mode: ranges of whole rows, editing off.
  Mode mode() const { return mode_; }
  void setMode(Mode mode);

  GridCell currentCell() const;
  void setCurrentCell(int col, int row);
  // In cell mode the current cell when nothing else is selected.
  GridRect selection() const;
  // In row mode widened to columns 1 to 6.
  void setSelection(GridRect range);
  int topRow() const;
  void setTopRow(int row);
  int visibleRowCount() const; // fully visible rows below the header

  GridCell cellAt(QPoint client) const;
  int columnLeft(int col) const; // x of the column's left edge; negative when scrolled away
  // Whether x lies in the zone around a column border where the header offers resizing.
  bool isOnColumnBorder(int x) const;
  // Maps a position in this widget or one of its children to client coordinates.
  QPoint clientPos(const QWidget* source, QPoint local) const;

  void setSortMark(int column, bool ascending);
  // Columns 1, 2, 3, 5 and 6 of rows first to last as tab-separated lines.
  void copyRowsToClipboard(int first, int last, const DateFormat& format) const;

  int sortColumn() const { return sortCol_; }
  bool sortAscending() const { return sortAscending_; }
  int sizedColumn() const { return sizeCol_; }
  int pressedColumn() const { return pressCol_; }
  int pressedRow() const { return pressRow_; }
  bool showPressed() const { return showPressed_; }
  bool headerClicked() const { return headerClicked_; }
  void clearHeaderClicked() { headerClicked_ = false; }

  // The menu a right click opens: cellMenu over data cells, rowMenu over the marker column,
  // none over the header row. The grid owns none of them.
  QMenu* popupMenu() const { return popupMenu_; }
  void setPopupMenu(QMenu* menu) { popupMenu_ = menu; }
  QMenu* cellMenu() const { return cellMenu_; }
  void setCellMenu(QMenu* menu) { cellMenu_ = menu; }
  QMenu* rowMenu() const { return rowMenu_; }
  void setRowMenu(QMenu* menu) { rowMenu_ = menu; }

  // For the fixed cells' painting.
  QString cornerText() const;
  bool isDrawnPressed(int col, int row) const;

  // The grid has no search by typing: typed keys go into a cell or do nothing.
  void keyboardSearch(const QString& search) override;

signals:
  // The main window's grid events, raised after the grid's own handling.
  void gridMouseMoved(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, QPoint client);
  void gridMouseReleased(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint client);
  // A double click that was not a column fit.
  void gridDblClicked();

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool focusNextPrevChild(bool next) override;
  void updateGeometries() override;

private:
  struct ColumnResize {
    int col = -1;
    int startX = 0;
    int startWidth = 0;
  };

  // `fitted`: the press is the second one of a double click that fitted a column.
  void handleMouseDown(QPoint client, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers,
                       bool fitted);
  // True when it handled a row drag, so the library's drag handling is skipped.
  bool handleMouseMove(QPoint client, Qt::MouseButtons buttons);
  void handleMouseUp();
  // True when it fitted a column.
  bool handleDoubleClick();

  bool fixedCellEvent(QWidget* source, QEvent* event);
  void pressMarkerColumn(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);
  void pressHeaderRow(QPoint client, bool fitted);
  void editClickedCell();
  void fitColumn(int col);
  void setCurrentRow(int row);
  void ensureCurrentCell();
  void applyColumnWidths();
  void repaintFixedCells();

  EntryTableModel* model_ = nullptr;
  EntryTableHeader* header_;
  EntryTableHeader* markerColumn_;
  EntryTableCorner* corner_;
  Mode mode_ = Mode::Cell;
  std::array<int, kColCount> colWidths_;
  ColumnResize resize_;
  struct {
    GridCell cell;
    int topRow = 1;
  } keptAcrossReset_;

  int sortCol_ = -1;
  int sizeCol_ = 0;
  int pressCol_ = 0;
  int pressRow_ = 0;
  bool showPressed_ = false;
  bool headerClicked_ = false;
  bool sortAscending_ = false;
  bool pressedOnBorder_ = false;
  // A click on the current cell opens its editor once no double click can follow; a key
  // pressed before opens it at once.
  QTimer* clickEdit_;
  QPersistentModelIndex clickedCell_;
  QMenu* cellMenu_ = nullptr;
  QMenu* rowMenu_ = nullptr;
  QMenu* popupMenu_ = nullptr;
};

} // namespace festorin::ui
