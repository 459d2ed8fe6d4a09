/*
 * Keeps one selected day and derives from it the shown month and what each of the 42 cells holds.
 * A new date takes the same path from setDate and moveBy: rememberPrevious saves the old day,
 * showDate takes the new one, and layOutMonth runs if the year or month changed. The order
 * matters, because rememberPrevious reads date_, which showDate overwrites. Nothing is drawn here;
 * redraw requests and month notices go to the listener, and the model also works without one.
 */
#include "calendar/model/calendar_model.h"

#include "calendar/model/calendar_dates.h"
#include "calendar/model/zodiac.h"
#include "core/day_number.h"

#include <algorithm>
#include <cmath>

namespace festorin::calendar {

// Arguments outside 1..7 fall back to 2 (Monday) and 1. Day 0 is decoded for the start, so
// December 1899 is on show until a date is set. The colour callback keeps `this`, which holds
// because the model cannot be copied.
CalendarModel::CalendarModel(int startOfWeek, int firstWeekMinDays)
    : startOfWeek_(startOfWeek >= 1 && startOfWeek <= 7 ? startOfWeek : 2),
      firstWeekMinDays_(firstWeekMinDays >= 1 && firstWeekMinDays <= 7 ? firstWeekMinDays : 1) {
  const CivilDate zero = civilDate(0);
  shown_ = previous_ = {zero.year, zero.month, zero.day};
  firstCell_ = calendar::firstCell(shown_.year, shown_.month, startOfWeek_);
  colors_.setOnChange([this] { redraw(RedrawPart::Everything); });
}

void CalendarModel::redraw(RedrawPart part) {
  if (listener_)
    listener_->redraw(part);
}

void CalendarModel::setDate(double value) {
  const double whole = std::trunc(value);
  // The range is checked before the cast, since converting a double that does not fit an int is
  // undefined.
  if (!(std::fabs(whole) < 1e8)) // also refuses NaN
    return;
  const int date = int(whole);
  if (date == date_)
    return;
  if (date == 0) {
    // The month stays on show; only the selection loses its frame.
    date_ = 0;
    redraw(RedrawPart::DayGridTitleAndHeader);
    return;
  }
  if (!isShowableDate(date))
    return;
  rememberPrevious();
  showDate(date);
  previousCell_ = 0;
  hoverCell_ = 0;
  if (monthDiffers())
    layOutMonth();
  redraw(RedrawPart::DayGridTitleAndHeader);
}

void CalendarModel::rememberPrevious() {
  // A cleared date decodes to 30 December 1899, so the next date always lays out its month.
  const CivilDate d = civilDate(date_);
  previous_ = {d.year, d.month, d.day};
}

void CalendarModel::showDate(int date) {
  date_ = date;
  const CivilDate d = civilDate(date);
  shown_ = {d.year, d.month, d.day};
}

bool CalendarModel::monthDiffers() const {
  return shown_.year != previous_.year || shown_.month != previous_.month;
}

int CalendarModel::daysInShownMonth() const {
  return daysInMonth(shown_.year, shown_.month);
}

// Both ends of the reported range are inclusive: a 31-day month runs from `from` to from + 30.
// beforeNewMonth goes out ahead of the redraw, so marks the listener adds there are in time for
// the repaint.
void CalendarModel::layOutMonth() {
  firstCell_ = calendar::firstCell(shown_.year, shown_.month, startOfWeek_);
  const bool differs = monthDiffers();
  const int from = dayNumber(shown_.year, shown_.month, 1);
  const int till = from + daysInShownMonth() - 1;
  if (differs && listener_)
    listener_->beforeNewMonth(from, till);
  redraw(RedrawPart::DayGridAndTitle);
  if (differs && listener_)
    listener_->afterNewMonth(from, till);
}

void CalendarModel::setOnlyMonth(bool on) {
  if (onlyMonth_ == on)
    return;
  onlyMonth_ = on;
  redraw(RedrawPart::Everything); // the layout switches the week numbers and the today button off
}

void CalendarModel::setOnlyValidDates(bool on) {
  if (onlyValidDates_ == on)
    return;
  onlyValidDates_ = on;
  redraw(RedrawPart::DayGrid);
}

void CalendarModel::setShowWeekNumbers(bool on) {
  if (showNumWeek_ == on)
    return;
  showNumWeek_ = on;
  redraw(RedrawPart::Everything);
}

void CalendarModel::setShowToday(bool on) {
  if (showToday_ == on)
    return;
  showToday_ = on;
  redraw(RedrawPart::DayGrid);
}

void CalendarModel::setStartOfWeek(int day) {
  if (day < 1 || day > 7 || day == startOfWeek_)
    return;
  startOfWeek_ = day;
  // layOutMonth moves the first cell but asks for the grid and title alone; the second request
  // brings in the weekday header, whose columns shift too.
  layOutMonth();
  redraw(RedrawPart::Everything);
}

void CalendarModel::setStartOfWeekEnd(int day) {
  if (day < 1 || day > 7 || day == startOfWeekEnd_)
    return;
  startOfWeekEnd_ = day;
  redraw(RedrawPart::DayGrid);
}

void CalendarModel::setWeekEndDays(std::uint8_t days) {
  if (days == weekEndDays_)
    return;
  weekEndDays_ = days;
  redraw(RedrawPart::DayGrid);
}

void CalendarModel::setFirstWeekMinDays(int days) {
  if (days >= 1 && days <= 7)
    firstWeekMinDays_ = days;
}

void CalendarModel::setHolidayColor(ColorValue c) {
  holidayColor_ = c;
}

// Other kinds are dropped, because the kind is used as the index into the two lists. No redraw is
// requested here.
void CalendarModel::addMark(MarkKind list, ColorValue color, int date, std::string hint) {
  if (list == MarkKind::Colour || list == MarkKind::Corner)
    marks_[index(list)].add({date, color, std::move(hint)});
}

void CalendarModel::clearMarks() {
  for (MarkList& marks : marks_)
    marks.clear();
}

std::string CalendarModel::hintText(int date) const {
  std::string text;
  for (const MarkList& list : marks_)
    list.forEachOn(date, [&text](const Mark& m) {
      if (!text.empty())
        text += "\r\n";
      text += m.hint;
    });
  return text;
}

// With onlyMonth_ neither marks nor weekends count. With onlyValidDates_ the first colour mark of
// the date wins over the weekend colour: -2 selects holidayColor_, -1 the valid colour, and
// another value is the colour itself.
ColorValue CalendarModel::dayColor(int date) const {
  if (onlyMonth_)
    return colors_.datesColor();
  if (onlyValidDates_) {
    const int i = marks(MarkKind::Colour).find(date);
    if (i >= 0) {
      const ColorValue c = marks(MarkKind::Colour).at(i).color;
      return c == -2 ? holidayColor_ : c == -1 ? colors_.validColor() : c;
    }
  }
  if (isWeekendDay(date, startOfWeekEnd_, weekEndDays_))
    return colors_.weekEndColor();
  return colors_.datesColor();
}

int CalendarModel::weekNumberOf(int date) const {
  return weekNumber(date, startOfWeek_, firstWeekMinDays_);
}

int CalendarModel::cellDay(int cell) const {
  if (cell < 1 || cell > kCellCount)
    return 0;
  // With firstCell_ 3 and 31 days, cell 3 gives day 1 and cell 33 day 31; cells 2 and 34 compute 0
  // and 32, and both return 0.
  const int day = cell - firstCell_ + 1;
  return day >= 1 && day <= daysInShownMonth() ? day : 0;
}

int CalendarModel::cellDate(int cell) const {
  return dayNumber(shown_.year, shown_.month, 1) + cell - firstCell_;
}

int CalendarModel::zodiacSign() const {
  return calendar::zodiacSign(shown_.month, shown_.day);
}

int CalendarModel::distance(Step step, int today) const {
  const auto [y, m, d] = shown_;
  switch (step) {
  case Step::DayBack:
    return -1;
  case Step::DayForward:
    return 1;
  case Step::WeekBack:
    return -7;
  case Step::WeekForward:
    return 7;
  case Step::MonthBack:
    return monthBackDistance(y, m, d);
  case Step::MonthForward:
    return monthForwardDistance(y, m, d);
  case Step::YearBack:
    return yearStepDistance(y, m, d, -1);
  case Step::YearForward:
    return yearStepDistance(y, m, d, 1);
  case Step::Today:
    break;
  }
  // This also fits a cleared date: date_ is 0 then, so moveBy lands on today.
  return today - date_;
}

void CalendarModel::moveBy(int days) {
  if (days == 0)
    return;
  int target = date_ + days;
  if (!isShowableDate(target))
    return;
  // Both cells are read before showDate moves the selection, so previousCell() names the cell that
  // lost it.
  previousCell_ = selectedCell();
  hoverCell_ = selectedCell();
  rememberPrevious();
  // With onlyMonth_ a move lands on the first of the target's month: 17 March plus 31 days becomes
  // 1 April, not 17 April.
  if (onlyMonth_) {
    const CivilDate d = civilDate(target);
    target = dayNumber(d.year, d.month, 1);
  }
  showDate(target);
  if (monthDiffers())
    layOutMonth();
  if (listener_)
    listener_->dateChanged();
}

void CalendarModel::chooseDate(int year, int month, int day) {
  if (year < 1 || year > 9999)
    return;
  // The day is cut to the length of the month, so choosing February 2023 from 31 January gives the
  // 28th.
  setDate(dayNumber(year, month, std::min(day, daysInMonth(year, month))));
  if (listener_)
    listener_->dateChanged();
}

void CalendarModel::chooseMonth(int item) {
  chooseDate(shown_.year, std::clamp(item, 0, 11) + 1, shown_.day);
}

void CalendarModel::chooseYear(int item) {
  chooseDate(popupYear(shown_.year, item), shown_.month, shown_.day);
}

void CalendarModel::relayout(LayoutInput in) {
  // The flags are written directly, as their setters would request a redraw in the middle of the
  // layout. They stay off until a setter turns them on again.
  if (onlyMonth_) {
    showNumWeek_ = false;
    showToday_ = false;
  }
  in.showNumWeek = showNumWeek_;
  layout_ = computeLayout(in);
}

} // namespace festorin::calendar
