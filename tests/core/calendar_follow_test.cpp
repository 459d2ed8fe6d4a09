/*
 * Tests which date the calendar shows for a table row, which text a clicked day puts into the row
 * and how far the table scrolls to show a row. The first part uses a fixture with a fixed clock,
 * so results that depend on the current year stay the same; the rest passes plain values.
 */
#include "core/calendar_follow.h"

#include "core/clock.h"
#include "core/date_format.h"
#include "core/day_number.h"
#include "tests/core/test_date_names.h"
#include "tests/core/test_rows.h"

#include <gtest/gtest.h>

using namespace festorin;
using festorin::test::entry;

namespace {

class RowCalendarDate : public ::testing::Test {
protected:
  RowCalendarDate() { format.initDateFormat("dd.MM.yyyy", "."); }

  int today() const { return clock.today(); }

  // Noon on 14 July 2002. The clock must be declared before the format, which is built from it.
  FixedClock clock{double(dayNumber(2002, 7, 14)) + 0.5};
  DateFormat format{clock, germanDateNames()};
};

TEST_F(RowCalendarDate, HolidayByItsRuleInTheCurrentYear) {
  // Whatever column 7 holds.
  EXPECT_EQ(rowCalendarDate(entry("Ostern", "F", "15.04.2001", "o"), format, today()),
            dayNumber(2002, 3, 31));
  EXPECT_EQ(rowCalendarDate(entry("Muttertag", "F", "08.05.0004", "/1"), format, today()),
            dayNumber(2002, 5, 12));
}

TEST_F(RowCalendarDate, FallsBackToTheStoredDateThenToToday) {
  struct Case {
    Row row;
    int expected;
  };
  // Year 0004 marks a date without a year: 17 December moves to 2002, but 29 February stays in
  // year 4, because 2002 has no such day. Text that is no full, valid date gives today.
  const Case cases[] = {
      {entry("Kaputt", "F", "17.12.0004", "o+x"), dayNumber(2002, 12, 17)},
      {entry("Kaputt", "F", "xx.12.0004", "o+x"), today()},
      {entry("Anna", "G", "17.12.1961"), dayNumber(1961, 12, 17)},
      {entry("Bob", "P", "17.12.0004"), dayNumber(2002, 12, 17)},
      {entry("Leap", "P", "29.02.0004"), dayNumber(4, 2, 29)},
      {entry("Bad", "G", "31.02.2001"), today()},
      {entry("Short", "G", "1.2.2001"), today()},
      {entry("Empty", "G", ""), today()},
      // A person named like a rule is no holiday.
      {entry("Otto", "G", "01.01.1970", "o"), dayNumber(1970, 1, 1)},
  };
  for (const Case& c : cases)
    EXPECT_EQ(rowCalendarDate(c.row, format, today()), c.expected) << c.row[ColFirstName];
}

TEST(ClickedRowDate, YearlessEntriesStayYearless) {
  // The clicked day takes over the row's form: a row in year 0004 keeps that year, and another
  // one, even an empty one, gets the year clicked.
  const int click = dayNumber(2002, 3, 5);
  EXPECT_EQ(clickedRowDate("17.12.0004", click), "05.03.0004");
  EXPECT_EQ(clickedRowDate("17.12.1961", click), "05.03.2002");
  EXPECT_EQ(clickedRowDate("", click), "05.03.2002");
  // The day the row already has changes nothing.
  EXPECT_EQ(clickedRowDate("05.03.2002", click), std::nullopt);
  EXPECT_EQ(clickedRowDate("05.03.0004", click), std::nullopt);
}

TEST(TopRowShowing, ScrollsJustEnough) {
  EXPECT_EQ(topRowShowing(5, 1, 10), 1);   // already visible
  EXPECT_EQ(topRowShowing(10, 1, 10), 1);  // the last visible row
  EXPECT_EQ(topRowShowing(11, 1, 10), 2);  // just below
  // The row becomes the last of ten visible ones: 50 - 10 + 1 = 41.
  EXPECT_EQ(topRowShowing(50, 1, 10), 41); // far below: the bottom row
  EXPECT_EQ(topRowShowing(3, 20, 10), 3);  // above: the top row
}

} // namespace
