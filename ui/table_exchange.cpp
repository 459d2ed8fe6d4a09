#include "ui/table_exchange.h"

#include "core/exchange_messages.h"
#include "core/export_text.h"
#include "core/import_text.h"
#include "ui/dialogs.h"
#include "ui/entry_table_view.h"
#include "ui/table_host.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace festorin::ui {

TableExchange::TableExchange(QWidget& window, EntryTableView& grid, TableHost& host,
                             QObject* parent)
    : QObject(parent), window_(window), grid_(grid), host_(host) {}

void TableExchange::exportTable() {
  const QString fileName =
      Dialogs::saveFileName(&window_, kExportTitle, QString(), kFilter, kDefaultSuffix);
  if (!fileName.isEmpty())
    exportTo(fileName);
}

void TableExchange::importTable() {
  const QString fileName =
      Dialogs::openFileName(&window_, kImportTitle, QString(), kFilter, kDefaultSuffix);
  if (!fileName.isEmpty())
    importFrom(fileName);
}

void TableExchange::exportTo(const QString& fileName) {
  const EntryTable& table = *grid_.table();
  const std::string text = exportText(table, host_.dateFormat());
  const QString shownName = QDir::toNativeSeparators(fileName);
  // Written whole or not at all: a full disk must not leave half a file reported as written.
  QSaveFile file(fileName);
  const bool written = file.open(QIODevice::WriteOnly) &&
                       file.write(text.data(), static_cast<qint64>(text.size())) ==
                           static_cast<qint64>(text.size()) &&
                       file.commit();
  if (!written) {
    Dialogs::message(&window_, MessageKind::Error, QCoreApplication::applicationName(),
                     QString::fromStdString(exportFailedMessage(shownName.toStdString())));
    return;
  }
  Dialogs::message(&window_, MessageKind::Information, QCoreApplication::applicationName(),
                   QString::fromStdString(exportedMessage(table.visibleEntryCount())));
}

void TableExchange::importFrom(const QString& fileName) {
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly))
    return;
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError)
    return;
  file.close();

  const GridCell current = grid_.currentCell();
  const ImportResult result =
      importText(*grid_.table(), std::string_view(bytes.constData(), bytes.size()),
                 host_.shownView(), host_.dateFormat());
  const QString shownName = QDir::toNativeSeparators(fileName);
  if (!result.ok) {
    Dialogs::message(
        &window_, MessageKind::Error, QCoreApplication::applicationName(),
        QString::fromStdString(importFailedMessage(shownName.toStdString(), result.errorLine)));
    return;
  }
  grid_.setCurrentCell(current.col, current.row); // the rows were laid out anew
  host_.showCounts();
  host_.rememberCurrentCell();
  host_.showRowInCalendar(grid_.currentCell().row);
  Dialogs::message(&window_, MessageKind::Information, QCoreApplication::applicationName(),
                   QString::fromStdString(importedMessage(result.imported)));
}

} // namespace festorin::ui
