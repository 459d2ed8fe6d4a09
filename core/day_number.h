#pragma once
// Calendar arithmetic on day numbers: whole days since 30 December 1899 (day 0).

namespace festorin {

struct CivilDate {
  int year = 0;
  int month = 0; // 1..12
  int day = 0;   // 1..31
  friend bool operator==(const CivilDate&, const CivilDate&) = default;
};

bool isLeapYear(int year);
// Days of the month in that year; 0 for a month outside 1..12.
int daysInMonth(int year, int month);
// Year 1..9999, month 1..12, day within the month.
bool isValidDate(int year, int month, int day);

// The day number of a valid date (the caller checks validity).
int dayNumber(int year, int month, int day);
inline int dayNumber(const CivilDate& d) {
  return dayNumber(d.year, d.month, d.day);
}
CivilDate civilDate(int dayNumber);

// 1 = Sunday ... 7 = Saturday.
int dayOfWeek(int dayNumber);

} // namespace festorin
