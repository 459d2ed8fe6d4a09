// The table's commands joined to the window: editing, the clipboard items, search, import,
// export and print.

#include "ui/main_window.h"
#include "ui/table_clipboard.h"
#include "ui/table_exchange.h"
#include "ui/table_find.h"
#include "ui/table_host.h"
#include "ui/table_print.h"

#include <QAction>

namespace festorin::ui {
namespace {

// The main window as the table's commands see it.
class MainWindowTableHost : public QObject, public TableHost {
public:
  explicit MainWindowTableHost(MainWindow& window) : QObject(&window), window_(window) {}

  CategoryView shownView() const override { return window_.shownView(); }
  const DateFormat& dateFormat() const override { return window_.dateFormat(); }
  void commitValues() override { window_.commitValues(); }
  void showCounts() override { window_.showCounts(); }
  void showRowInCalendar(int row) override { window_.showRowInCalendar(row); }
  void rememberCurrentCell() override { window_.rememberCurrentCell(); }

private:
  MainWindow& window_;
};

} // namespace

void MainWindow::createTableCommands() {
  auto* host = new MainWindowTableHost(*this);
  clipboard_ = new TableClipboard(*entryView_, *host, this);
  connect(selectRowsAction_, &QAction::triggered, clipboard_, &TableClipboard::selectRows);
  connect(selectAllAction_, &QAction::triggered, clipboard_, &TableClipboard::selectAll);
  connect(cutAction_, &QAction::triggered, clipboard_, &TableClipboard::cutRows);
  connect(copyAction_, &QAction::triggered, clipboard_, &TableClipboard::copyRows);
  connect(copyAllAction_, &QAction::triggered, clipboard_, &TableClipboard::copyAll);
  connect(pasteAction_, &QAction::triggered, clipboard_, &TableClipboard::paste);

  linkEditing({&dateFormat_, &clock_, [this] { return shownView(); },
               [this](int day) { showDateInCalendar(day); },
               [this](int row) { showRowInCalendar(row); }, [this] { showCounts(); },
               [this] { clipboard_->cutRows(); }});
  connect(deleteRowAction_, &QAction::triggered, this, &MainWindow::deleteRows);

  auto* exchange = new TableExchange(*this, *entryView_, *host, this);
  connect(exportAction_, &QAction::triggered, exchange, &TableExchange::exportTable);
  connect(importAction_, &QAction::triggered, exchange, &TableExchange::importTable);

  auto* find = new TableFind(*this, *entryView_, this);
  connect(findAction_, &QAction::triggered, find, &TableFind::find);
  connect(findNextAction_, &QAction::triggered, find, &TableFind::findNext);

  auto* print = new TablePrint(*this, *entryView_, this);
  connect(printAction_, &QAction::triggered, print, &TablePrint::print);
}

} // namespace festorin::ui
