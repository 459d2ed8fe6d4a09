// The main window's calendar coupled with the entry table and the report, and the commands that
// open the entry dialog.

#include "ui/calendar_coupling.h"
#include "ui/tform1.h"

#include <QAction>

namespace festorin::ui {
namespace {

// The main window as the coupling sees it.
class MainWindowCalendarHost : public QObject, public CouplingHost {
public:
  // The window is the QObject parent and deletes the host, so the reference held here does not
  // outlive the window.
  explicit MainWindowCalendarHost(TForm1& window) : QObject(&window), window_(window) {}

  bool evaluationMode() const override { return window_.evaluationMode(); }
  void ViewMemo() override { window_.ViewMemo(); }
  void CheckNeueZeile(int row) override { window_.CheckNeueZeile(row); }
  void endCellEditing() override { window_.closeCellEditor(); }
  void dropStayOnTop() override { window_.setStayOnTop(false); }

private:
  TForm1& window_;
};

} // namespace

// Runs after the controls and menus exist, because it hands the former to the coupling and
// connects items of the latter. Until it has run, calendarCoupling_ is null and the forwarding
// methods below must not be called.
void TForm1::createCalendarCoupling() {
  Calendar1->setClock(clock_);
  auto* host = new MainWindowCalendarHost(*this);
  calendarCoupling_ = new CalendarCoupling({Calendar1, RichEdit2, StringGrid1}, entries_,
                                           dateFormat_, settings_, clock_, *host, this);
  // The menu bar and PopupMenu1 have separate items for the same command, so both lead to one
  // slot.
  for (QAction* item : {Neuer2, neu1})
    connect(item, &QAction::triggered, calendarCoupling_, &CalendarCoupling::NeuerWertClick);
  for (QAction* item : {Eintragbearbeiten1, Bearbeiten2})
    connect(item, &QAction::triggered, calendarCoupling_, &CalendarCoupling::WertBearbeitenClick);
}

void TForm1::SetCalDate(int date) {
  calendarCoupling_->SetCalDate(date);
}

void TForm1::SetCalDate2(int row) {
  calendarCoupling_->SetCalDate2(row);
}

void TForm1::CalUpdate() {
  calendarCoupling_->CalUpdate();
}

// The remembered date is kept by the coupling alone; the window holds no copy that could differ
// from it.
int TForm1::rememberedCalendarDate() const {
  return calendarCoupling_->rememberedDate();
}

TForm4* TForm1::Form4() const {
  return calendarCoupling_->Form4();
}

} // namespace festorin::ui
