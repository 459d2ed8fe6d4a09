/*
 * Ties the month calendar, the holiday list and the entry grid together through calendar and grid
 * signals. When the calendar reports a coming month, its marks and the holiday text are built
 * anew; when a day is chosen, it goes to the report in evaluation mode or into the current row's
 * date cells. rememberedDate_ holds the day to return to after a right click, whose dialog may
 * move the calendar meanwhile. Handlers check the calendar's last mouse button, so its value must
 * stay correct until they are done.
 */
#include "ui/calendar_coupling.h"

#include "calendar/widget/month_calendar.h"
#include "core/calendar_follow.h"
#include "core/clock.h"
#include "core/cp1252.h"
#include "core/date_format.h"
#include "core/day_number.h"
#include "core/entry_table.h"
#include "core/holiday_list_text.h"
#include "core/month_marks.h"
#include "core/settings.h"
#include "ui/entry_table_view.h"
#include "ui/qt_text.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QTextEdit>
#include <cmath>

namespace festorin::ui {

using calendar::MonthCalendar;
using calendar::MouseButton;

CalendarCoupling::CalendarCoupling(Controls controls, EntryTable& table, const DateFormat& format,
                                   const Settings& settings, const Clock& clock, CouplingHost& host,
                                   QWidget* window)
    : QObject(window), controls_(controls), table_(table), format_(format), settings_(settings),
      clock_(clock), host_(host),
      entryDialog_(new EntryDialog(table, format, settings, *this, window)) {
  MonthCalendar* calendar = controls_.calendar;
  connect(calendar, &MonthCalendar::newMonthComing, this, &CalendarCoupling::calendarMonthComing);
  connect(calendar, &MonthCalendar::selectedDateChanged, this,
          &CalendarCoupling::calendarDateChanged);
  connect(calendar, &MonthCalendar::dateClicked, this, &CalendarCoupling::calendarDateClicked);
  connect(calendar, &MonthCalendar::enterPressed, this, &CalendarCoupling::newEntry);
  connect(controls_.grid, &EntryTableView::gridDblClicked, this,
          &CalendarCoupling::tableDoubleClicked);
  controls_.holidayList->installEventFilter(this);
}

void CalendarCoupling::showDateInCalendar(int date) {
  controls_.calendar->setDate(date);
  // Stored after setDate, so the given day stands whatever a handler run by that call has stored.
  rememberedDate_ = date;
}

// A row outside the visible grid, such as -1 for no row, shows today instead.
void CalendarCoupling::showRowInCalendar(int row) {
  const Grid& grid = table_.visible();
  if (row < 0 || row >= grid.rowCount()) {
    showDateInCalendar(clock_.today());
    return;
  }
  showDateInCalendar(rowCalendarDate(grid.row(row), format_, clock_.today()));
}

void CalendarCoupling::updateCalendar() {
  MonthCalendar* calendar = controls_.calendar;
  const int date = calendar->date();
  // The detour through 0 makes the second call a real change of date although the day stays the
  // same.
  calendar->setDate(0);
  calendar->setDate(date);
}

void CalendarCoupling::calendarMonthComing(MonthCalendar* sender, int fromDate, int) {
  const CivilDate month = civilDate(fromDate);
  const MonthMarks marks =
      newMonthMarks(table_, format_, settings_, sender->previousYear(), month.year, month.month);
  // The old marks go first, because the loop below only adds.
  sender->clearMarks();
  sender->setHolidayColor(settings_.holidayColour);
  for (const CalendarMark& mark : marks.marks)
    sender->addMark(mark.list, mark.color, mark.date, mark.hint);
  showHolidayList(marks.holidays);
}

void CalendarCoupling::showHolidayList(const std::vector<HolidayItem>& items) {
  // Kept as a member so that a resize or font change can break the lines again without collecting
  // the month's holidays anew.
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
  // The document margin lies on both sides: a contents width of 200 with a margin of 4 leaves 192.
  // Margins and text widths are rounded up, so a line measuring 57.2 counts as 58 and cannot
  // overrun by a fraction.
  const int width =
      view->contentsRect().width() - int(std::ceil(2 * view->document()->documentMargin()));
  const std::vector<std::string> lines =
      holidayListLines(holidayParagraph_, width, [&metrics](std::string_view text) {
        return int(std::ceil(metrics.horizontalAdvance(qText(text))));
      });
  QStringList shown;
  for (const std::string& line : lines)
    shown << QString::fromStdString(line);
  // A line separator breaks the line without starting a new paragraph, as a newline would.
  view->setPlainText(shown.join(QChar::LineSeparator));
}

bool CalendarCoupling::eventFilter(QObject* watched, QEvent* event) {
  // The start gives the view its width and font after the first month was listed.
  const auto type = event->type();
  if (watched == controls_.holidayList && (type == QEvent::Resize || type == QEvent::FontChange))
    layOutHolidayList();
  return QObject::eventFilter(watched, event);
}

void CalendarCoupling::calendarDateChanged(MonthCalendar* sender) {
  // A right click only opens the entry dialog.
  if (sender->lastMouseButton() == MouseButton::Right)
    return;
  const bool evaluation = host_.evaluationMode();
  if (!evaluation && !settings_.calendarSetsRowDate)
    return;
  // Remembered before the row is looked at, so the day counts as accepted even if no row takes it.
  rememberedDate_ = sender->date();
  if (evaluation) {
    host_.showReport();
    return;
  }
  const int row = currentGridRow();
  if (row < 1)
    return;
  Grid& grid = table_.visible();
  // Read once here, because moving the grid's cursor below can set the calendar to another day.
  const int clicked = sender->date();
  const std::optional<std::string> date = clickedRowDate(grid.cell(ColInternalDate, row), clicked);
  if (!date)
    return;
  EntryTableView* view = controls_.grid;
  if (view->currentCell().col != ColDate)
    view->setCurrentCell(ColDate, row);
  view->setTopRow(topRowShowing(row, view->topRow(), view->visibleRowCount()));
  grid.setCell(ColInternalDate, row, *date);
  grid.setCell(ColDate, row, format_.internalToDisplay(*date));
  // False marks the change as not yet committed. The row is promoted only afterwards, when its
  // date is in place.
  table_.setModify(false);
  host_.promoteNewEntryRow(row);
  // Entering the date column shows the row's old date in the calendar; the user's day stays.
  if (sender->date() != clicked)
    showDateInCalendar(clicked);
}

void CalendarCoupling::calendarDateClicked(MonthCalendar* sender) {
  if (sender->lastMouseButton() != MouseButton::Right)
    return;
  // calendarDateChanged skips right clicks, so this is still the day from before the click.
  const int before = rememberedDate_;
  showEntryDialog();
  // Must come before the button is reset: while Right is recorded, calendarDateChanged ignores
  // this change of date.
  showDateInCalendar(before);
  host_.showReport();
  // The next change of date is no right click.
  sender->setLastMouseButton(MouseButton::Middle);
}

void CalendarCoupling::newEntry() {
  showEntryDialog();
  if (host_.evaluationMode())
    host_.showReport();
}

void CalendarCoupling::editEntry() {
  const int row = currentGridRow();
  if (row < 1 || table_.isNewEntryRow(row))
    return;
  // Typed text has to be in the table before the dialog opens on the row.
  host_.endCellEditing();
  openEntryDialog(false);
}

void CalendarCoupling::tableDoubleClicked() {
  const EntryTableView* view = controls_.grid;
  if (view->pressedColumn() < 1 || view->pressedRow() < 1)
    return;
  const int row = currentGridRow();
  if (row < 1)
    return;
  const Grid& grid = table_.visible();
  // Asked before the editor closes, since closing it can turn the new-entry row into an entry.
  const bool newEntry = table_.isNewEntryRow(row);
  host_.endCellEditing();
  // Checked after the editor closed, when a date just typed has reached the row. An existing row
  // without a full 10-character date opens no dialog.
  if (!newEntry && characterCount(grid.cell(ColInternalDate, row)) != 10)
    return;
  openEntryDialog(newEntry);
}

void CalendarCoupling::showEntryDialog() {
  host_.dropStayOnTop();
  openEntryDialog(true);
}

void CalendarCoupling::openEntryDialog(bool newEntry) {
  entryDialog_->setNewEntryMode(newEntry);
  entryDialog_->exec();
}

// With 5 rows, row 4 is returned and row 5 becomes -1; callers treat anything below 1 as no entry
// row.
int CalendarCoupling::currentGridRow() const {
  const int row = controls_.grid->currentCell().row;
  return row < table_.visible().rowCount() ? row : -1;
}

int CalendarCoupling::calendarDate() const {
  return controls_.calendar->date();
}

void CalendarCoupling::setCurrentRow(int row) {
  // Keeps the column but never goes left of column 1.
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
