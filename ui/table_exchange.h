#pragma once
// Exporting the entry table as it is shown to a tab-separated text file or an iCalendar file,
// and importing a tab-separated file or an address book (vCard) at the end of the table.

#include <QObject>
#include <QString>

#include <string>
#include <string_view>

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
  // The import dialog also offers address books.
  static constexpr const char* kImportFilter =
      "Text-Tabulator-getrennt (*.txt);;vCard (*.vcf *.vcard)";
  static constexpr const char* kVCardFilter = "vCard (*.vcf *.vcard)";
  static constexpr const char* kVCardSuffix = "vcf";
  static constexpr const char* kVCardTitle = "Adressbuch (vCard) importieren";
  static constexpr const char* kCalendarFilter = "iCalendar (*.ics)";
  static constexpr const char* kCalendarSuffix = "ics";
  static constexpr const char* kCalendarTitle = "Als iCalendar exportieren";

  TableExchange(QWidget& window, EntryTableView& grid, TableHost& host, QObject* parent = nullptr);

  // The work after the file dialogs.
  void exportTo(const QString& fileName);
  void exportCalendarTo(const QString& fileName);
  // A file that holds a vCard is read as an address book, any other as tab-separated text.
  void importFrom(const QString& fileName);

public slots:
  void exportTable();
  void exportCalendar();
  void importTable();
  void importAddressBook();

private:
  // Written whole or not at all; false (after its message) when that failed.
  bool writeFile(const QString& fileName, const std::string& bytes);
  void importTextFrom(const QString& shownName, std::string_view bytes);
  void importVCardsFrom(std::string_view bytes);
  // After rows were appended: counts, the cell at entry and the calendar follow.
  void showImportedRows(int currentColumn, int currentRow);

  QWidget& window_;
  EntryTableView& grid_;
  TableHost& host_;
};

} // namespace festorin::ui
