/*
 * Works out grid positions, week numbers and step lengths for a month calendar. The functions keep
 * no state and calculate on whole day numbers. The step functions return signed distances to add
 * to the displayed date, shortened or stretched so that a missing day lands on the month's last.
 */
#include "calendar/model/calendar_dates.h"

#include "core/day_number.h"

#include <algorithm>

namespace festorin::calendar {
namespace {

const int kFirstShowable = dayNumber(1, 1, 1);
const int kLastShowable = dayNumber(9999, 12, 31);

// The first day of week 1 of a year.
int weekOneStart(int year, int startOfWeek, int firstWeekMinDays) {
  const int january1 = dayNumber(year, 1, 1);
  const int off = (dayOfWeek(january1) - startOfWeek + 7) % 7;
  int start = january1 - off;
  // With weeks from Monday and a minimum of 4 days, 1 January 2000, a Saturday, gives off = 5.
  // Only 2 days of that week lie in January, so week 1 starts on 3 January.
  if (firstWeekMinDays > 7 - off)
    start += 7;
  return start;
}

int sameDayIn(int year, int month, int day) {
  return dayNumber(year, month, std::min(day, daysInMonth(year, month)));
}

} // namespace

bool isShowableDate(int date) {
  return date >= kFirstShowable && date <= kLastShowable;
}

int firstCell(int year, int month, int startOfWeek) {
  const int d = dayOfWeek(dayNumber(year, month, 1));
  return (d - startOfWeek + 7) % 7 + 1;
}

int weekNumber(int date, int startOfWeek, int firstWeekMinDays) {
  if (!isShowableDate(date))
    return 0;
  const int year = civilDate(date).year;
  const int start = weekOneStart(year, startOfWeek, firstWeekMinDays);
  if (date >= start)
    return (date - start) / 7 + 1;
  if (year <= 1)
    return 0;
  // Days before week 1 continue the previous year's count: with the same settings, 1 January 2000
  // is in week 52.
  const int lastOfPrevious = dayNumber(year - 1, 12, 31);
  return (lastOfPrevious - weekOneStart(year - 1, startOfWeek, firstWeekMinDays)) / 7 + 1;
}

bool isWeekendDay(int date, int startOfWeekEnd, int weekEndDays) {
  const int mondayBased = (dayOfWeek(date) + 5) % 7 + 1;
  return (mondayBased - startOfWeekEnd + 7) % 7 < weekEndDays;
}

int monthBackDistance(int year, int month, int day) {
  // January steps back to December, which has 31 days in any year.
  const int previousLength = month == 1 ? 31 : daysInMonth(year, month - 1);
  // From 31 March 2001 this goes back 31 days to 28 February, from 15 March 28 days to 15
  // February.
  return -std::max(previousLength, day);
}

int monthForwardDistance(int year, int month, int day) {
  const int length = daysInMonth(year, month);
  const int nextLength = month == 12 ? 31 : daysInMonth(year, month + 1);
  // From 31 January 2001 the distance is 31 - 31 + 28 = 28, which ends on 28 February.
  return nextLength >= day ? length : length - day + nextLength;
}

int yearStepDistance(int year, int month, int day, int years) {
  return sameDayIn(year + years, month, day) - sameDayIn(year, month, day);
}

int popupYear(int year, int item) {
  if (item <= 0)
    return year - 21;
  if (item >= 11)
    return year + 21;
  return year - 11 + 2 * item;
}

} // namespace festorin::calendar
