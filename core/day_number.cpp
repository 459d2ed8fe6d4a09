/*
 * Converts between calendar dates and day counts through std::chrono, with leap years, month
 * lengths and validity worked out separately. dayNumber does not check its input, so isValidDate
 * has to pass first.
 */
#include "core/day_number.h"

#include <chrono>

namespace festorin {
namespace {

using namespace std::chrono;
constexpr sys_days kEpoch = year{1899} / December / 30;

} // namespace

bool isLeapYear(int y) {
  return y % 4 == 0 && (y % 100 != 0 || y % 400 == 0);
}

int daysInMonth(int y, int m) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (m < 1 || m > 12)
    return 0;
  return m == 2 && isLeapYear(y) ? 29 : kDays[m - 1];
}

bool isValidDate(int y, int m, int d) {
  return y >= 1 && y <= 9999 && m >= 1 && m <= 12 && d >= 1 && d <= daysInMonth(y, m);
}

int dayNumber(int y, int m, int d) {
  const sys_days date = year{y} / month{unsigned(m)} / day{unsigned(d)};
  return (date - kEpoch).count();
}

CivilDate civilDate(int n) {
  const year_month_day ymd{kEpoch + days{n}};
  return {int(ymd.year()), int(unsigned(ymd.month())), int(unsigned(ymd.day()))};
}

// The added 7 lifts the negative remainder of days before day 0. Day -1 gives (-1 + 13) % 7 = 5,
// so 6, Friday.
int dayOfWeek(int n) {
  // Day 0, 30 December 1899, was a Saturday.
  const int r = ((n % 7) + 7 + 6) % 7; // 0 = Sunday
  return r + 1;
}

} // namespace festorin
