#pragma once
// Exporting the entry table as it is shown to a tab-separated text file, and importing such a
// file at the end of the table.

#include <QObject>
#include <QString>

class QWidget;

namespace festorin::ui {

class TableHost;
class EntryTableView;

class TableExchange : public QObject {
  Q_OBJECT
public:
  static constexpr const char* kFilter = "Text-Tabulator-getrennt (*.txt)";
  static constexpr const char* kDefaultSuffix = "txt";
  static constexpr const char* kExportTitle = "Daten im Textformat exportieren";
  static constexpr const char* kImportTitle = "Daten im Textformat importieren";

  TableExchange(QWidget& window, EntryTableView& grid, TableHost& host, QObject* parent = nullptr);

  // The work after the file dialogs.
  void exportTo(const QString& fileName);
  void importFrom(const QString& fileName);

public slots:
  void exportTable();
  void importTable();

private:
  QWidget& window_;
  EntryTableView& grid_;
  TableHost& host_;
};

} // namespace festorin::ui
