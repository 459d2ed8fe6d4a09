#include "ui/calendar_coupling.h"

#include "calendar/widget/tcalendar97.h"
#include "core/calendar_follow.h"
#include "core/clock.h"
#include "core/cp1252.h"
#include "core/date_format.h"
#include "core/day_number.h"
#include "core/entry_table.h"
#include "core/holiday_list_text.h"
#include "core/month_marks.h"
#include "core/settings.h"
#include "ui/qt_text.h"
#include "ui/tstringgridx.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QTextEdit>
#include <cmath>

namespace festorin::ui {

using calendar::MouseButton;
using calendar::TCalendar97;

CalendarCoupling::CalendarCoupling(Controls controls, EntryTable& table, const DateFormat& format,
                                   const Settings& settings, const Clock& clock, CouplingHost& host,
                                   QWidget* window)
    : QObject(window), controls_(controls), table_(table), format_(format), settings_(settings),
      clock_(clock), host_(host), form4_(new TForm4(table, format, settings, *this, window)) {
  TCalendar97* calendar = controls_.calendar;
  connect(calendar, &TCalendar97::BeforeNewMonth, this, &CalendarCoupling::Calendar1BeforeNewMonth);
  connect(calendar, &TCalendar97::OnDateChange, this, &CalendarCoupling::Calendar1OnChange);
  connect(calendar, &TCalendar97::OnDateClick, this, &CalendarCoupling::Calendar1DateClick);
  connect(calendar, &TCalendar97::OnKeyEnter, this, &CalendarCoupling::NeuerWertClick);
  connect(controls_.grid, &TStringGridX::gridDblClicked, this,
          &CalendarCoupling::StringGrid1DblClick);
  controls_.holidayList->installEventFilter(this);
}

void CalendarCoupling::SetCalDate(int date) {
  controls_.calendar->setDate(date);
  rememberedDate_ = date;
}

void CalendarCoupling::SetCalDate2(int row) {
  const Grid& grid = table_.visible();
  if (row < 0 || row >= grid.rowCount()) {
    SetCalDate(clock_.today());
    return;
  }
  SetCalDate(rowCalendarDate(grid.row(row), format_, clock_.today()));
}

void CalendarCoupling::CalUpdate() {
  TCalendar97* calendar = controls_.calendar;
  const int date = calendar->Date();
  calendar->setDate(0);
  calendar->setDate(date);
}

void CalendarCoupling::Calendar1BeforeNewMonth(TCalendar97* sender, int fromDate, int) {
  const CivilDate month = civilDate(fromDate);
  const MonthMarks marks =
      newMonthMarks(table_, format_, settings_, sender->PreviousYear(), month.year, month.month);
  sender->ClearMarks();
  sender->setHolidayColor(settings_.KalFeiertagColor);
  for (const CalendarMark& mark : marks.marks)
    sender->AddMark(mark.list, mark.color, mark.date, mark.hint);
  showHolidayList(marks.holidays);
}

void CalendarCoupling::showHolidayList(const std::vector<HolidayItem>& items) {
  holidayParagraph_ = holidayListText(items);
  layOutHolidayList();
}

// One paragraph whose lines break where the day numbers stay with their names. The width is the
// view's own, which is right before the window is first laid out; the view's viewport is not.
void CalendarCoupling::layOutHolidayList() {
  QTextEdit* view = controls_.holidayList;
  view->clear();
  if (holidayParagraph_.empty())
    return;
  const QFontMetricsF metrics(view->font());
  const int width =
      view->contentsRect().width() - int(std::ceil(2 * view->document()->documentMargin()));
  const std::vector<std::string> lines =
      holidayListLines(holidayParagraph_, width, [&metrics](std::string_view text) {
        return int(std::ceil(metrics.horizontalAdvance(qText(text))));
      });
  QStringList shown;
  for (const std::string& line : lines)
    shown << QString::fromStdString(line);
  view->setPlainText(shown.join(QChar::LineSeparator));
}

bool CalendarCoupling::eventFilter(QObject* watched, QEvent* event) {
  // The start gives the view its width and font after the first month was listed.
  const auto type = event->type();
  if (watched == controls_.holidayList && (type == QEvent::Resize || type == QEvent::FontChange))
    layOutHolidayList();
  return QObject::eventFilter(watched, event);
}

void CalendarCoupling::Calendar1OnChange(TCalendar97* sender) {
  // A right click only opens the entry dialog.
  if (sender->LastMouseButton() == MouseButton::Right)
    return;
  const bool evaluation = host_.evaluationMode();
  if (!evaluation && !settings_.CalSetTab)
    return;
  rememberedDate_ = sender->Date();
  if (evaluation) {
    host_.ViewMemo();
    return;
  }
  const int row = currentGridRow();
  if (row < 1)
    return;
  Grid& grid = table_.visible();
  const int clicked = sender->Date();
  const std::optional<std::string> date = clickedRowDate(grid.cell(ColInternalDate, row), clicked);
  if (!date)
    return;
  TStringGridX* view = controls_.grid;
  if (view->currentCell().col != ColDate)
    view->setCurrentCell(ColDate, row);
  view->setTopRow(topRowShowing(row, view->topRow(), view->visibleRowCount()));
  grid.setCell(ColInternalDate, row, *date);
  grid.setCell(ColDate, row, format_.InternalToDisplay(*date));
  table_.setModify(false);
  host_.CheckNeueZeile(row);
  // Entering the date column shows the row's old date in the calendar; the user's day stays.
  if (sender->Date() != clicked)
    SetCalDate(clicked);
}

void CalendarCoupling::Calendar1DateClick(TCalendar97* sender) {
  if (sender->LastMouseButton() != MouseButton::Right)
    return;
  const int before = rememberedDate_;
  Form4Anzeigen();
  SetCalDate(before);
  host_.ViewMemo();
  // The next change of date is no right click.
  sender->setLastMouseButton(MouseButton::Middle);
}

void CalendarCoupling::NeuerWertClick() {
  Form4Anzeigen();
  if (host_.evaluationMode())
    host_.ViewMemo();
}

void CalendarCoupling::WertBearbeitenClick() {
  const int row = currentGridRow();
  if (row < 1 || table_.visible().cell(ColMarker, row) == "*")
    return;
  host_.endCellEditing();
  openForm4(false);
}

void CalendarCoupling::StringGrid1DblClick() {
  const TStringGridX* view = controls_.grid;
  if (view->PressCol() < 1 || view->PressRow() < 1)
    return;
  const int row = currentGridRow();
  if (row < 1)
    return;
  const Grid& grid = table_.visible();
  const bool newEntry = grid.cell(ColMarker, row) == "*";
  host_.endCellEditing();
  if (!newEntry && characterCount(grid.cell(ColInternalDate, row)) != 10)
    return;
  openForm4(newEntry);
}

void CalendarCoupling::Form4Anzeigen() {
  host_.dropStayOnTop();
  openForm4(true);
}

void CalendarCoupling::openForm4(bool newEntry) {
  form4_->setNewEntryMode(newEntry);
  form4_->exec();
}

int CalendarCoupling::currentGridRow() const {
  const int row = controls_.grid->currentCell().row;
  return row < table_.visible().rowCount() ? row : -1;
}

int CalendarCoupling::calendarDate() const {
  return controls_.calendar->Date();
}

void CalendarCoupling::setCurrentRow(int row) {
  controls_.grid->setCurrentCell(std::max(1, controls_.grid->currentCell().col), row);
}

void CalendarCoupling::setCurrentColumn(int column) {
  controls_.grid->setCurrentCell(column, currentGridRow());
}

void CalendarCoupling::focusTable() {
  if (!host_.evaluationMode())
    controls_.grid->setFocus();
}

} // namespace festorin::ui
