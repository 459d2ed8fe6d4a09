// The main window's calendar coupled with the entry table and the report, and the commands that
// open the entry dialog.

#include "ui/calendar_coupling.h"
#include "ui/main_window.h"

#include <QAction>

namespace festorin::ui {
namespace {

// The main window as the coupling sees it.
class MainWindowCalendarHost : public QObject, public CouplingHost {
public:
  // The window is both the parent and the object referred to, so it deletes the host and no other
  // owner is needed.
  explicit MainWindowCalendarHost(MainWindow& window) : QObject(&window), window_(window) {}

  bool evaluationMode() const override { return window_.evaluationMode(); }
  void showReport() override { window_.showReport(); }
  void promoteNewEntryRow(int row) override { window_.promoteNewEntryRow(row); }
  // Does nothing while the window has no cell editor yet, as closeCellEditor checks for one.
  void endCellEditing() override { window_.closeCellEditor(); }
  void dropStayOnTop() override { window_.setStayOnTop(false); }

private:
  MainWindow& window_;
};

} // namespace

// Must run after createMenus, which makes the two actions connected here, and before the
// forwarding methods below, which use calendarCoupling_ without a check.
void MainWindow::createCalendarCoupling() {
  calendar_->setClock(clock_);
  auto* host = new MainWindowCalendarHost(*this);
  calendarCoupling_ = new CalendarCoupling({calendar_, holidayList_, entryView_}, entries_,
                                           dateFormat_, settings_, clock_, *host, this);
  // The cell menu's items for a new entry and for editing trigger these same two actions, so these
  // connections serve the popup as well.
  connect(newEntryAction_, &QAction::triggered, calendarCoupling_, &CalendarCoupling::newEntry);
  connect(editEntryAction_, &QAction::triggered, calendarCoupling_, &CalendarCoupling::editEntry);
}

void MainWindow::showDateInCalendar(int date) {
  calendarCoupling_->showDateInCalendar(date);
}

void MainWindow::showRowInCalendar(int row) {
  calendarCoupling_->showRowInCalendar(row);
}

void MainWindow::updateCalendar() {
  calendarCoupling_->updateCalendar();
}

int MainWindow::rememberedCalendarDate() const {
  return calendarCoupling_->rememberedDate();
}

EntryDialog* MainWindow::entryDialog() const {
  return calendarCoupling_->entryDialog();
}

} // namespace festorin::ui
