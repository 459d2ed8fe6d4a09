/*
 * Pins day numbers, weekdays and calendar rules to known values, then checks that the conversion
 * to a number and back agrees on each day of four centuries.
 */
#include "core/day_number.h"

#include <gtest/gtest.h>

using namespace festorin;

TEST(DayNumber, KnownDays) {
  struct Case {
    // Weekdays run from 1 for Sunday to 7 for Saturday: day 61 leaves 5 when divided by 7, and a
    // remainder of 0 counts as 7.
    int y, m, d, number, weekday;
  } cases[] = {
      {1899, 12, 30, 0, 7},    {1900, 1, 1, 2, 2},       {1900, 3, 1, 61, 5},
      {2000, 2, 29, 36585, 3}, {2001, 12, 24, 37249, 2}, {1, 1, 1, -693593, 2},
      {4, 2, 29, -692439, 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(dayNumber(c.y, c.m, c.d), c.number) << c.y << "-" << c.m << "-" << c.d;
    EXPECT_EQ(civilDate(c.number), (CivilDate{c.y, c.m, c.d})) << c.number;
    EXPECT_EQ(dayOfWeek(c.number), c.weekday) << c.number;
  }
}

TEST(DayNumber, RoundTripOverEveryDayOfFourCenturies) {
  // n goes up by one per valid day, so a gap or overlap at a month or year end stops the test
  // there.
  int n = dayNumber(1800, 1, 1);
  for (int y = 1800; y < 2200; ++y)
    for (int m = 1; m <= 12; ++m)
      for (int d = 1; d <= daysInMonth(y, m); ++d, ++n) {
        ASSERT_EQ(dayNumber(y, m, d), n);
        ASSERT_EQ(civilDate(n), (CivilDate{y, m, d}));
      }
}

TEST(DayNumber, LeapYearsAndValidity) {
  EXPECT_FALSE(isLeapYear(1900));
  EXPECT_TRUE(isLeapYear(2000));
  EXPECT_FALSE(isLeapYear(2100));
  EXPECT_TRUE(isLeapYear(4));
  EXPECT_TRUE(isValidDate(2004, 2, 29));
  EXPECT_FALSE(isValidDate(2001, 2, 29));
  EXPECT_FALSE(isValidDate(0, 1, 1));
  EXPECT_FALSE(isValidDate(10000, 1, 1));
  EXPECT_FALSE(isValidDate(2001, 13, 1));
  EXPECT_FALSE(isValidDate(2001, 4, 31));
}
