/*
 * Moves entries between the grid's table and files. Each menu slot only asks for a file name, and
 * an empty one, from a cancelled dialog, ends the command. Exports build their complete text in
 * memory and pass it to writeFile, which reports a failure itself, so the callers only report
 * success. Both import slots end in importFrom, which reads the whole file and chooses the parser
 * by content, not by the dialog used. After an import that added rows, showImportedRows brings the
 * grid, the counts and the calendar up to date.
 */
#include "ui/table_exchange.h"

#include "core/calendar_events.h"
#include "core/category_filter.h"
#include "core/exchange_messages.h"
#include "core/export_text.h"
#include "core/import_text.h"
#include "core/vcard_import.h"
#include "platform/icalendar_text.h"
#include "ui/dialogs.h"
#include "ui/entry_table_view.h"
#include "ui/table_host.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace festorin::ui {
namespace {

void showMessage(QWidget* parent, MessageKind kind, const std::string& text) {
  Dialogs::message(parent, kind, QCoreApplication::applicationName(), QString::fromStdString(text));
}

} // namespace

TableExchange::TableExchange(QWidget& window, EntryTableView& grid, TableHost& host,
                             QObject* parent)
    : QObject(parent), window_(window), grid_(grid), host_(host) {}

void TableExchange::exportTable() {
  const QString fileName =
      Dialogs::saveFileName(&window_, kExportTitle, QString(), kFilter, kDefaultSuffix);
  if (!fileName.isEmpty())
    exportTo(fileName);
}

void TableExchange::exportCalendar() {
  const QString fileName =
      Dialogs::saveFileName(&window_, kCalendarTitle, QString(), kCalendarFilter, kCalendarSuffix);
  if (!fileName.isEmpty())
    exportCalendarTo(fileName);
}

void TableExchange::importTable() {
  const QString fileName =
      Dialogs::openFileName(&window_, kImportTitle, QString(), kImportFilter, kDefaultSuffix);
  if (!fileName.isEmpty())
    importFrom(fileName);
}

void TableExchange::importAddressBook() {
  const QString fileName =
      Dialogs::openFileName(&window_, kVCardTitle, QString(), kVCardFilter, kVCardSuffix);
  if (!fileName.isEmpty())
    importFrom(fileName);
}

bool TableExchange::writeFile(const QString& fileName, const std::string& bytes) {
  // A full disk must not leave half a file reported as written.
  QSaveFile file(fileName);
  // The chain stops at the first failure. QSaveFile writes to a temporary file and replaces the
  // target only in commit(), so without a successful commit a file already there keeps its old
  // content.
  const bool written = file.open(QIODevice::WriteOnly) &&
                       file.write(bytes.data(), static_cast<qint64>(bytes.size())) ==
                           static_cast<qint64>(bytes.size()) &&
                       file.commit();
  if (!written)
    showMessage(&window_, MessageKind::Error,
                exportFailedMessage(QDir::toNativeSeparators(fileName).toStdString()));
  return written;
}

void TableExchange::exportTo(const QString& fileName) {
  const EntryTable& table = *grid_.table();
  if (writeFile(fileName, exportText(table, host_.dateFormat())))
    showMessage(&window_, MessageKind::Information, exportedMessage(table.visibleEntryCount()));
}

void TableExchange::exportCalendarTo(const QString& fileName) {
  const EntryTable& table = *grid_.table();
  // The entries in the order shown.
  std::vector<const Entry*> entries;
  // Entry rows count from 1 and newEntryRow is the row after the last one: a value of 4 collects
  // rows 1 to 3, a value of 1 none.
  for (int r = 1; r < table.newEntryRow(); ++r)
    entries.push_back(&table.visible().entry(r));
  const std::vector<CalendarEvent> events =
      calendarEvents(table, entries, host_.dateFormat().currentYear(), kDefaultHolidayYears);
  if (writeFile(fileName, platform::icalendarText(events, host_.now())))
    showMessage(&window_, MessageKind::Information, exportedMessage(table.visibleEntryCount()));
}

void TableExchange::importFrom(const QString& fileName) {
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly))
    return;
  const QByteArray bytes = file.readAll();
  // readAll returns whatever it got before an error, so this check keeps a partly read file from
  // being imported.
  if (file.error() != QFileDevice::NoError)
    return;
  file.close();
  // The view does not own its bytes; the array must live until the import functions below have
  // returned.
  const std::string_view content(bytes.constData(), static_cast<std::size_t>(bytes.size()));
  if (looksLikeVCard(content))
    importVCardsFrom(content);
  else
    importTextFrom(QDir::toNativeSeparators(fileName), content);
}

void TableExchange::importTextFrom(const QString& shownName, std::string_view bytes) {
  // Taken before the import, because adding rows lays out the grid anew and the user's cell has to
  // be restored afterwards.
  const GridCell current = grid_.currentCell();
  const ImportResult result =
      importText(*grid_.table(), bytes, host_.shownView(), host_.dateFormat());
  if (!result.ok) {
    showMessage(&window_, MessageKind::Error,
                importFailedMessage(shownName.toStdString(), result.errorLine));
    return;
  }
  // Runs before the message box, so the new rows and counts are already in place when the user
  // reads it.
  showImportedRows(current.col, current.row);
  showMessage(&window_, MessageKind::Information, importedMessage(result.imported));
}

void TableExchange::importVCardsFrom(std::string_view bytes) {
  const GridCell current = grid_.currentCell();
  const VCardImportResult result =
      importVCards(*grid_.table(), bytes, host_.shownView(), host_.dateFormat());
  if (result.refused) {
    showMessage(&window_, MessageKind::Error, std::string(kVCardHolidayViewMessage));
    return;
  }
  // With nothing added the grid is left as it is, but the message still tells the result.
  if (result.added > 0)
    showImportedRows(current.col, current.row);
  showMessage(&window_, MessageKind::Information, vcardImportMessage(result));
}

void TableExchange::showImportedRows(int currentColumn, int currentRow) {
  grid_.setCurrentCell(currentColumn, currentRow); // the rows were laid out anew
  host_.showCounts();
  host_.rememberCurrentCell();
  // The row is read back from the grid, so the calendar follows the cell that is really current
  // after setCurrentCell.
  host_.showRowInCalendar(grid_.currentCell().row);
}

} // namespace festorin::ui
