/*
 * Searches the visible entries from the grid's current cell and shows a hit in that cell's opened
 * editor. The dialog's find signal leads to findNext, which passes the dialog's text and options
 * to findInTable, moves the cursor to the hit, lets showCell scroll there and then selects the
 * found text.
 */
#include "ui/table_find.h"

#include "core/cp1252.h"
#include "core/table_search.h"
#include "ui/dialogs.h"
#include "ui/entry_table_view.h"
#include "ui/find_dialog.h"
#include "ui/qt_text.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <algorithm>

namespace festorin::ui {

TableFind::TableFind(QWidget& window, EntryTableView& grid, QObject* parent)
    : QObject(parent), findDialog(new FindDialog(&window)), window_(window), grid_(grid) {
  connect(findDialog, &FindDialog::find, this, &TableFind::findNext);
}

void TableFind::find() {
  findDialog->show();
  findDialog->raise();
  findDialog->activateWindow();
}

void TableFind::findNext() {
  const QString text = findDialog->findText();
  if (text.isEmpty()) {
    find();
    return;
  }
  const GridCell current = grid_.currentCell();
  const std::optional<SearchHit> hit =
      findInTable(grid_.table()->visible(), current.col, current.row, text.toStdString(),
                  {findDialog->searchDown(), findDialog->matchCase()});
  if (!hit) {
    Dialogs::message(&window_, MessageKind::Information, QCoreApplication::applicationName(),
                     QString::fromStdString(notFoundMessage(text.toStdString())));
    return;
  }

  grid_.setMode(EntryTableView::Mode::Cell);
  grid_.setCurrentCell(hit->column, hit->row); // closes an open editor
  if (grid_.currentCell() != GridCell{hit->column, hit->row})
    return; // leaving the row was refused
  showCell(hit->column, hit->row);

  grid_.edit(grid_.currentIndex());
  const auto editors = grid_.viewport()->findChildren<QLineEdit*>();
  // A hidden line edit may be left from an earlier edit, so the first one not hidden is taken.
  const auto editor = std::find_if(editors.begin(), editors.end(),
                                   [](const QLineEdit* e) { return !e->isHidden(); });
  if (editor == editors.end())
    return;
  const std::string cell = grid_.table()->visible().cell(hit->column, hit->row);
  // The selection counts QString characters, not bytes, so the text before the hit is converted
  // and measured: for "ller" in "Müller" that is "Mü", giving start 2.
  const int start = static_cast<int>(qText(leftCharacters(cell, hit->position)).size());
  (*editor)->setSelection(start, static_cast<int>(text.size()));
}

void TableFind::showCell(int column, int row) {
  const int top = grid_.topRow();
  const int rows = std::max(grid_.visibleRowCount(), 1);
  // A row out of view becomes the last one shown: with 10 rows, row 25 gives top row 16, and row 4
  // gives 1.
  if (row < top || row >= top + rows)
    grid_.setTopRow(std::max(1, row - rows + 1));

  // The columns fully shown from the first scrolled one on; the hit ends up among them.
  QScrollBar* bar = grid_.horizontalScrollBar();
  int columns = 0;
  for (int c = bar->value() + 1, width = 0; c < EntryTableView::kColCount; ++c, ++columns) {
    width += grid_.colWidth(c) + EntryTableView::kGridLineWidth;
    if (width > grid_.viewport()->width())
      break;
  }
  // With three columns fitting, column 5 gives bar value 2, so columns 3 to 5 show.
  bar->setValue(std::max(1, column - std::max(columns, 1) + 1) - 1);
}

} // namespace festorin::ui
