/*
 * Carries out the clipboard commands on the grid's table, with the date format and shown view
 * supplied by the host. Copying and cutting first turn the grid selection into a span of entry
 * rows, then hand that span to the grid. Pasting reads the clipboard text and either counts its
 * records or appends them and selects the new rows.
 */
#include "ui/table_clipboard.h"

#include "core/clipboard_paste.h"
#include "core/clipboard_rows.h"
#include "ui/entry_table_view.h"
#include "ui/table_host.h"

#include <QClipboard>
#include <QGuiApplication>

namespace festorin::ui {

TableClipboard::TableClipboard(EntryTableView& grid, TableHost& host, QObject* parent)
    : QObject(parent), grid_(grid), host_(host) {}

void TableClipboard::selectRows() {
  grid_.setMode(EntryTableView::Mode::Row);
}

void TableClipboard::selectAll() {
  const int entries = grid_.table()->visibleEntryCount();
  if (entries < 1)
    return;
  grid_.setMode(EntryTableView::Mode::Row);
  // Column 1 to the last column and row 1 to the last entry; column 0 is left out.
  grid_.setSelection({1, 1, EntryTableView::kColCount - 1, entries});
}

void TableClipboard::copyRows() {
  const GridRect selected = grid_.selection();
  const RowSpan rows = selectedEntryRows(*grid_.table(), selected.top, selected.bottom);
  grid_.copyRowsToClipboard(rows.first, rows.last, host_.dateFormat());
}

void TableClipboard::copyAll() {
  const RowSpan rows = allEntryRows(*grid_.table());
  grid_.copyRowsToClipboard(rows.first, rows.last, host_.dateFormat());
}

void TableClipboard::cutRows() {
  const GridRect selected = grid_.selection();
  EntryTable& table = *grid_.table();
  const RowSpan rows = selectedEntryRows(table, selected.top, selected.bottom);
  grid_.copyRowsToClipboard(rows.first, rows.last, host_.dateFormat());
  const int current = festorin::cutRows(table, selected.top, selected.bottom);
  // The rows are already on the clipboard here; without a valid row to go to, neither the current
  // cell nor the host is touched.
  if (current < 1)
    return;
  grid_.setCurrentCell(1, current);
  host_.commitValues();
}

void TableClipboard::paste() {
  pasteText(false);
}

int TableClipboard::pasteText(bool countOnly) {
  const std::string text = QGuiApplication::clipboard()->text().toStdString();
  if (text.empty())
    return 0;
  if (countOnly)
    return countPasteRecords(text, host_.shownView(), host_.dateFormat());

  const PastedRows pasted =
      pasteRecords(*grid_.table(), text, host_.shownView(), host_.dateFormat());
  if (pasted.count > 0) {
    grid_.setMode(EntryTableView::Mode::Row);
    grid_.setCurrentCell(1, pasted.last);
    // Set after the current cell, so that the whole pasted range ends up selected and not just its
    // last row.
    grid_.setSelection({1, pasted.first, EntryTableView::kColCount - 1, pasted.last});
  }
  host_.showCounts();
  return pasted.count;
}

} // namespace festorin::ui
