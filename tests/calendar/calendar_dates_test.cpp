/*
 * Checks the calendar's date arithmetic and the zodiac texts against tables of known dates. Most
 * tests loop over cases and add the case's name or values to a failure message. Dates pass through
 * dayNumber, so weeks, weekends and steps are all tested on plain day counts. Two weekday
 * numberings occur: the start of the week counts from Sunday = 1, the weekend's start from Monday
 * = 1.
 */
#include "calendar/model/calendar_dates.h"
#include "calendar/model/zodiac.h"
#include "core/day_number.h"

#include <gtest/gtest.h>

using namespace festorin;
using namespace festorin::calendar;

namespace {
constexpr int kSunday = 1, kMonday = 2;
}

// The cell is the month's first weekday counted from the start of the week, beginning at 1. For
// January 2025 with Saturday first, Saturday is 1, Sunday 2 and so on to Wednesday, 5.
TEST(CalendarDates, FirstCellOfMonth) {
  struct Case {
    int year, month, startOfWeek, cell;
  } cases[] = {
      {2024, 12, kMonday, 7}, // begins on a Sunday: last column
      {2021, 2, kMonday, 1},  // begins on a Monday
      {2024, 12, kSunday, 1}, {2021, 2, kSunday, 2},
      {2025, 1, 7, 5}, // Wednesday with Saturday first
  };
  for (const auto& c : cases)
    EXPECT_EQ(firstCell(c.year, c.month, c.startOfWeek), c.cell)
        << c.year << "-" << c.month << " start " << c.startOfWeek;
}

// The last days of December keep counting in their own year, unlike ISO weeks, where 31 December
// 2024 is in week 1. That day is the 366th of a year begun on a Monday, so 52 full weeks precede
// it and it is in 53. Early January can still belong to the old year when its week holds fewer
// than minDays days of the new one.
TEST(CalendarDates, WeekNumbersWithoutWrapIntoNextYear) {
  struct Case {
    const char* name;
    CivilDate date;
    int startOfWeek, minDays, week;
  } cases[] = {
      {"Monday, four days: 31 Dec 2024 stays in 53", {2024, 12, 31}, kMonday, 4, 53},
      {"Sunday, one day: 31 Dec 2000 is week 54", {2000, 12, 31}, kSunday, 1, 54},
      {"1 Jan 2021 belongs to the last week of 2020", {2021, 1, 1}, kMonday, 4, 53},
      {"4 Jan 2021 opens week 1", {2021, 1, 4}, kMonday, 4, 1},
      {"1 Jan 2022, a Saturday, in week 52 of 2021", {2022, 1, 1}, kMonday, 4, 52},
      {"week of 1 January counts as week 1", {2022, 1, 1}, kMonday, 1, 1},
      {"first full week: 2 Jan 2022 still in 2021", {2022, 1, 2}, kMonday, 7, 52},
      {"first full week: 3 Jan 2022", {2022, 1, 3}, kMonday, 7, 1},
      {"2024 begins on a Monday", {2024, 1, 1}, kMonday, 7, 1},
      {"29 Feb 2024", {2024, 2, 29}, kMonday, 4, 9},
  };
  for (const auto& c : cases)
    EXPECT_EQ(weekNumber(dayNumber(c.date), c.startOfWeek, c.minDays), c.week) << c.name;
}

TEST(CalendarDates, WeekNumberIsZeroOutsideTheShownYears) {
  // 1 January 1 was a Monday; with Sunday first and a full week required it precedes week 1
  // and would need year 0.
  EXPECT_EQ(weekNumber(dayNumber(1, 1, 1), kSunday, 7), 0);
  // With Monday first the week of this day lies wholly in year 1, so no earlier year is needed.
  EXPECT_EQ(weekNumber(dayNumber(1, 1, 1), kMonday, 4), 1);
  // One day past either end of the years 1 to 9999 must give 0.
  EXPECT_EQ(weekNumber(dayNumber(9999, 12, 31) + 1, kMonday, 4), 0);
  EXPECT_EQ(weekNumber(dayNumber(1, 1, 1) - 1, kMonday, 4), 0);
}

TEST(CalendarDates, WeekendSetCountsFromItsStartAndWraps) {
  const int monday = dayNumber(2024, 12, 16); // Monday ... Sunday 22nd
  // Draws the week from Monday to Sunday as seven characters, "x" for a weekend day, so a wrong
  // day shows at once in the failure text.
  const auto weekend = [&](int start, int days) {
    std::string set;
    for (int i = 0; i < 7; ++i)
      set += isWeekendDay(monday + i, start, days) ? 'x' : '.';
    return set;
  };
  EXPECT_EQ(weekend(6, 2), ".....xx");
  EXPECT_EQ(weekend(5, 3), "....xxx");
  // Start 7 is Sunday here, although kSunday is 1; the second day wraps to the front of the
  // string.
  EXPECT_EQ(weekend(7, 2), "x.....x"); // Sunday and on to Monday
  EXPECT_EQ(weekend(1, 0), ".......");
  // A length above seven fills the week.
  EXPECT_EQ(weekend(3, 9), "xxxxxxx");
}

// The step functions return a distance in days, not a date, and a day the target month lacks
// becomes that month's last. From 31 January 2023 the distance is 28, to 28 February; one year
// back from 15 March 2024 it is -366, as 29 February lies between.
TEST(CalendarDates, MonthAndYearStepsLandOnTheRightDay) {
  struct Case {
    const char* name;
    CivilDate from;
    // The year steps need a direction as well, so lambdas without captures wrap them to fit this
    // pointer type.
    int (*step)(int, int, int);
    CivilDate to;
  } cases[] = {
      {"31 Jan 2023 + month", {2023, 1, 31}, monthForwardDistance, {2023, 2, 28}},
      {"31 Jan 2024 + month", {2024, 1, 31}, monthForwardDistance, {2024, 2, 29}},
      {"15 Jan + month", {2024, 1, 15}, monthForwardDistance, {2024, 2, 15}},
      {"30 Dec + month", {2024, 12, 30}, monthForwardDistance, {2025, 1, 30}},
      {"31 Mar 2023 - month", {2023, 3, 31}, monthBackDistance, {2023, 2, 28}},
      {"15 Mar 2024 - month", {2024, 3, 15}, monthBackDistance, {2024, 2, 15}},
      {"31 Jan - month", {2024, 1, 31}, monthBackDistance, {2023, 12, 31}},
      {"31 May - month", {2024, 5, 31}, monthBackDistance, {2024, 4, 30}},
      {"29 Feb 2024 + year",
       {2024, 2, 29},
       [](int y, int m, int d) { return yearStepDistance(y, m, d, 1); },
       {2025, 2, 28}},
      {"15 Mar 2024 - year",
       {2024, 3, 15},
       [](int y, int m, int d) { return yearStepDistance(y, m, d, -1); },
       {2023, 3, 15}},
  };
  for (const auto& c : cases) {
    const int from = dayNumber(c.from);
    EXPECT_EQ(civilDate(from + c.step(c.from.year, c.from.month, c.from.day)), c.to) << c.name;
  }
}

// Around 2000 the twelve entries lie at odd distances, 1 to 9 years either way, with a jump of 21
// years at both ends, so the year itself never appears.
TEST(CalendarDates, YearMenuSkipsTheCurrentYear) {
  const int expected[] = {1979, 1991, 1993, 1995, 1997, 1999, 2001, 2003, 2005, 2007, 2009, 2021};
  for (int i = 0; i < 12; ++i)
    EXPECT_EQ(popupYear(2000, i), expected[i]) << i;
}

// Pairs of neighbouring days pin the borders: 20 January is still Steinbock, 21 January already
// Wassermann. Steinbock also appears in December, as the sign that runs across the new year.
TEST(Zodiac, SignsChangeOnTheirStartDays) {
  struct Case {
    int month, day;
    const char* sign;
  } cases[] = {
      {1, 20, "Steinbock"},  {1, 21, "Wassermann"}, {6, 21, "Krebs"}, {6, 20, "Zwillinge"},
      {12, 22, "Steinbock"}, {12, 21, "Schütze"},   {8, 23, "Löwe"},  {8, 24, "Jungfrau"},
      {3, 15, "Fische"},     {2, 29, "Fische"},
  };
  for (const auto& c : cases)
    EXPECT_STREQ(zodiacName(zodiacSign(c.month, c.day)), c.sign) << c.month << "/" << c.day;
}

// The first "M" at the third place or later puts the day first, with a full stop after it;
// earlier, or missing, it puts the month first. Sign 0 begins in December and ends in January, so
// its range must wrap from the last month name to the first.
TEST(Zodiac, RangeTextFollowsThePlaceOfTheMonthInTheDateFormat) {
  const std::array<std::string, 12> names = {"Januar",    "Februar", "März",     "April",
                                             "Mai",       "Juni",    "Juli",     "August",
                                             "September", "Oktober", "November", "Dezember"};
  struct Case {
    int sign;
    const char* format;
    const char* text;
  } cases[] = {
      {0, "dd.MM.yyyy", "22. Dezember - 20. Januar"},
      {2, "M/d/yyyy", "Februar 20 - März 20"},
      {2, "d.M.yy", "20. Februar - 20. März"}, // "M" third: day first
      {2, "dM.yy", "Februar 20 - März 20"},    // "M" second: month first
      {2, "yyyy-dd", "Februar 20 - März 20"},  // no "M"
      {11, "dd.MM.yyyy", "23. November - 21. Dezember"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(zodiacRangeText(c.sign, names, c.format), c.text) << c.format;
}
