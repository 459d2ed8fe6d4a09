#include "ui/table_clipboard.h"

#include "core/clipboard_paste.h"
#include "core/clipboard_rows.h"
#include "ui/table_host.h"
#include "ui/tstringgridx.h"

#include <QClipboard>
#include <QGuiApplication>

namespace festorin::ui {

TableClipboard::TableClipboard(TStringGridX& grid, TableHost& host, QObject* parent)
    : QObject(parent), grid_(grid), host_(host) {}

void TableClipboard::GanzeZeile1Click() {
  grid_.setMode(TStringGridX::Mode::Row);
}

void TableClipboard::Allesmarkieren1Click() {
  const int entries = grid_.table()->visibleEntryCount();
  if (entries < 1)
    return;
  grid_.setMode(TStringGridX::Mode::Row);
  grid_.setSelection({1, 1, TStringGridX::kColCount - 1, entries});
}

void TableClipboard::Kopieren1Click() {
  const GridRect selected = grid_.selection();
  const RowSpan rows = selectedEntryRows(*grid_.table(), selected.top, selected.bottom);
  grid_.CopyRowsToClipboard(rows.first, rows.last, host_.dateFormat());
}

void TableClipboard::Alleskopieren1Click() {
  const RowSpan rows = allEntryRows(*grid_.table());
  grid_.CopyRowsToClipboard(rows.first, rows.last, host_.dateFormat());
}

void TableClipboard::Ausschneiden1Click() {
  const GridRect selected = grid_.selection();
  EntryTable& table = *grid_.table();
  const RowSpan rows = selectedEntryRows(table, selected.top, selected.bottom);
  grid_.CopyRowsToClipboard(rows.first, rows.last, host_.dateFormat());
  const int current = cutRows(table, selected.top, selected.bottom);
  if (current < 1)
    return;
  grid_.setCurrentCell(1, current);
  host_.WerteUpdate();
}

void TableClipboard::Einfgen1Click() {
  Einfuegen(false);
}

int TableClipboard::Einfuegen(bool countOnly) {
  const std::string text = QGuiApplication::clipboard()->text().toStdString();
  if (text.empty())
    return 0;
  if (countOnly)
    return countPasteRecords(text, host_.viewLetter(), host_.dateFormat());

  const PastedRows pasted =
      pasteRecords(*grid_.table(), text, host_.viewLetter(), host_.dateFormat());
  if (pasted.count > 0) {
    grid_.setMode(TStringGridX::Mode::Row);
    grid_.setCurrentCell(1, pasted.last);
    grid_.setSelection({1, pasted.first, TStringGridX::kColCount - 1, pasted.last});
  }
  host_.ViewAnzahl();
  return pasted.count;
}

} // namespace festorin::ui
