// The table's commands joined to the window: editing, the clipboard items, search, import,
// export and print.

#include "ui/cell_editing_controller.h"
#include "ui/main_window.h"
#include "ui/table_clipboard.h"
#include "ui/table_exchange.h"
#include "ui/table_find.h"
#include "ui/table_host.h"
#include "ui/table_print.h"

#include <QAction>
#include <QKeyEvent>

namespace festorin::ui {
namespace {

// The main window as the table's commands see it.
class MainWindowTableHost : public QObject, public TableHost {
public:
  // The window is the QObject parent and deletes the host. Window and clock are held by reference,
  // so both must live as long as a command can still call in.
  MainWindowTableHost(MainWindow& window, const Clock& clock)
      : QObject(&window), window_(window), clock_(clock) {}

  // Asked of the window at each call and not kept here, so a command works with the view shown at
  // that moment.
  CategoryView shownView() const override { return window_.shownView(); }
  const DateFormat& dateFormat() const override { return window_.dateFormat(); }
  DateTime now() const override { return clock_.now(); }
  // Goes through the window to editing_, which createTableCommands sets only after this host is
  // built; it must not be called before then.
  void commitValues() override { window_.commitValues(); }
  void showCounts() override { window_.showCounts(); }
  void showRowInCalendar(int row) override { window_.showRowInCalendar(row); }
  void rememberCurrentCell() override { window_.rememberCurrentCell(); }

private:
  MainWindow& window_;
  const Clock& clock_;
};

// The main window as the table's editing sees it.
class MainWindowEditingHost : public QObject, public CellEditingHost {
public:
  // Takes the clipboard as well, so the clipboard has to be created before this host.
  MainWindowEditingHost(MainWindow& window, const Clock& clock, TableClipboard& clipboard)
      : QObject(&window), window_(window), clock_(clock), clipboard_(clipboard) {}

  CategoryView shownView() const override { return window_.shownView(); }
  const DateFormat& dateFormat() const override { return window_.dateFormat(); }
  int today() const override { return clock_.today(); }
  bool evaluationMode() const override { return window_.evaluationMode(); }
  void showDateInCalendar(int day) override { window_.showDateInCalendar(day); }
  void showRowInCalendar(int row) override { window_.showRowInCalendar(row); }
  void showCounts() override { window_.showCounts(); }
  // Leads to the same cutRows as the Cut action, so rows cut from the editing side and from the
  // menu are treated alike.
  void cutSelectedRows() override { clipboard_.cutRows(); }

private:
  MainWindow& window_;
  const Clock& clock_;
  TableClipboard& clipboard_;
};

} // namespace

// Must run once before the window filters, sorts or changes category: those steps reach editing_
// through the forwarding methods below, and none of them tests the pointer.
void MainWindow::createTableCommands() {
  auto* host = new MainWindowTableHost(*this, clock_);
  clipboard_ = new TableClipboard(*entryView_, *host, this);
  connect(selectRowsAction_, &QAction::triggered, clipboard_, &TableClipboard::selectRows);
  connect(selectAllAction_, &QAction::triggered, clipboard_, &TableClipboard::selectAll);
  connect(cutAction_, &QAction::triggered, clipboard_, &TableClipboard::cutRows);
  connect(copyAction_, &QAction::triggered, clipboard_, &TableClipboard::copyRows);
  connect(copyAllAction_, &QAction::triggered, clipboard_, &TableClipboard::copyAll);
  connect(pasteAction_, &QAction::triggered, clipboard_, &TableClipboard::paste);

  auto* editingHost = new MainWindowEditingHost(*this, clock_, *clipboard_);
  editing_ = new CellEditingController(entries_, *entryView_, *editingHost, this);
  // The controller gets the window's keys through this signal, not by a direct call.
  connect(this, &MainWindow::keyPressPreview, editing_, &CellEditingController::previewKey);
  connect(deleteRowAction_, &QAction::triggered, editing_, &CellEditingController::deleteRows);

  // Shares the host with the clipboard, so both see the same view, date format and clock. The
  // window keeps no pointer to this object, nor to the search and print objects below; they are
  // reached through their actions.
  auto* exchange = new TableExchange(*this, *entryView_, *host, this);
  connect(exportAction_, &QAction::triggered, exchange, &TableExchange::exportTable);
  connect(importAction_, &QAction::triggered, exchange, &TableExchange::importTable);
  connect(vcardImportAction_, &QAction::triggered, exchange, &TableExchange::importAddressBook);
  connect(calendarExportAction_, &QAction::triggered, exchange, &TableExchange::exportCalendar);

  auto* find = new TableFind(*this, *entryView_, this);
  connect(findAction_, &QAction::triggered, find, &TableFind::find);
  connect(findNextAction_, &QAction::triggered, find, &TableFind::findNext);

  auto* print = new TablePrint(*this, *entryView_, this);
  connect(printAction_, &QAction::triggered, print, &TablePrint::print);
}

void MainWindow::promoteNewEntryRow(int row) {
  editing_->promoteNewEntryRow(row);
}

// Remembers the cell without a date of its own. While a date is still to be corrected, sortTable
// calls the controller directly and hands over the date kept from before the sort.
void MainWindow::rememberCurrentCell() {
  editing_->rememberCurrentCell();
}

bool MainWindow::cellEditorOpen() const {
  return editing_->cellEditorOpen();
}

// Called before rows are filtered or sorted, so that no editor stays open over a row that moves
// away beneath it.
void MainWindow::closeCellEditor() {
  editing_->closeCellEditor();
}

// After a sort or a change of category this is called only while the table is not hidden.
void MainWindow::commitValues() {
  editing_->commitValues();
}

} // namespace festorin::ui
