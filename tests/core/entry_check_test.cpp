/*
 * Checks how a typed date and year become a completed date field and an internal date, or else a
 * message. The year is tested first, then the date field gets a missing separator, and then the
 * day is tested, with a holiday rule coming after the date. A refusal leaves the internal date
 * empty.
 */
#include "core/entry_check.h"

#include "core/clock.h"
#include "core/date_format.h"
#include "core/day_number.h"
#include "tests/core/test_date_names.h"

#include <gtest/gtest.h>

using namespace festorin;

namespace {

class EntryCheckTest : public ::testing::Test {
protected:
  EntryCheckTest() { format.initDateFormat("dd.MM.yyyy", "."); }

  EntryCheck check(std::string_view date, std::string_view year,
                   std::optional<std::string_view> rule = std::nullopt) {
    // The third argument tells on which side a missing separator goes. Here it is read from the
    // typed text: 5.3 does not start with the separator, so it gets one at the end.
    return checkEntry(date, year, date.starts_with(format.activeSeparator()), rule, format);
  }

  // Declared before format, which takes it in its constructor, because members are initialised in
  // the order of declaration.
  FixedClock clock{double(dayNumber(2002, 3, 5))};
  DateFormat format{clock, germanDateNames()};
};

TEST_F(EntryCheckTest, FieldsStartWithDayAndMonthAndTheYear) {
  EXPECT_EQ(yearlessDisplay("05.03.2002", format), "05.03.");
  EXPECT_EQ(yearlessDisplay("29.02.0004", format), "29.02.");
  EXPECT_EQ(yearlessDisplay("", format), "");
  EXPECT_EQ(yearFieldOf("05.03.2002"), "2002");
  // 0004 is the stored form of no year, so the field stays empty.
  EXPECT_EQ(yearFieldOf("05.03.0004"), "");
  format.initDateFormat("yyyy-MM-dd", "-");
  EXPECT_EQ(yearlessDisplay("17.12.2001", format), "-12-17");
}

TEST_F(EntryCheckTest, AcceptedDates) {
  struct Case {
    const char* date;
    const char* year;
    const char* completed;
    const char* internal;
  };
  // The date field keeps the digits as typed, 5.3., while the internal date is padded to
  // 05.03.1961. A leading blank in the year is skipped, and 7 becomes 0007.
  const Case cases[] = {
      {"05.03.", "2002", "05.03.", "05.03.2002"},
      {"05.03.", "", "05.03.", "05.03.0004"}, // no year: every year
      {"5.3", "1961", "5.3.", "05.03.1961"},  // the separator is appended
      {"29.02.", "2004", "29.02.", "29.02.2004"},
      {"29.02.", "", "29.02.", "29.02.0004"},
      {"05.03.", " 7", "05.03.", "05.03.0007"},
  };
  for (const Case& c : cases) {
    const EntryCheck result = check(c.date, c.year);
    EXPECT_TRUE(result.accepted()) << c.date << " " << c.year << ": " << result.message;
    EXPECT_EQ(result.dateField, c.completed);
    EXPECT_EQ(result.internalDate, c.internal);
  }
}

TEST_F(EntryCheckTest, RefusedYearsLeaveTheDateFieldAsTyped) {
  for (const char* year : {"0", "-5", "10000", "20x1", "99999999999", "+"}) {
    const EntryCheck result = check("5.3", year);
    EXPECT_EQ(result.message, std::string(year) + " ist keine gültige Jahreszahl!");
    // No separator has been added, which shows that the year is refused before the field is
    // completed.
    EXPECT_EQ(result.dateField, "5.3");
    EXPECT_EQ(result.internalDate, "");
  }
}

TEST_F(EntryCheckTest, RefusedDatesNameTheCompletedField) {
  struct Case {
    const char* date;
    const char* year;
    const char* message;
  };
  // A separator is appended even after a full date, but not to an empty field. 29.02. passes as a
  // day without a year and then fails for 2001 with a message of its own.
  const Case cases[] = {
      {"31.04.", "2002", "31.04. ist kein gültiges Datum!"},
      {"31.04", "", "31.04. ist kein gültiges Datum!"},
      {"", "2002", " ist kein gültiges Datum!"},
      {"05.03.2002", "2002", "05.03.2002. ist kein gültiges Datum!"},
      {"x", "2002", "x. ist kein gültiges Datum!"},
      {"29.02.", "2001", "29.02. gibt es im Jahr 2001 nicht!"},
  };
  for (const Case& c : cases) {
    const EntryCheck result = check(c.date, c.year);
    EXPECT_EQ(result.message, c.message) << c.date;
    EXPECT_EQ(result.internalDate, "");
  }
}

TEST_F(EntryCheckTest, HolidayRulesAreTested) {
  EXPECT_EQ(check("24.05.", "2001", "o+x").message, "o+x ist keine gültige Formel!");
  EXPECT_EQ(check("24.05.", "2001", "o+39").internalDate, "24.05.2001");
  EXPECT_EQ(check("16.11.", "", "/4").internalDate, "16.11.0004");
  EXPECT_EQ(check("16.11.", "", "").internalDate, "16.11.0004");
  // A date failure comes before the rule.
  EXPECT_EQ(check("31.04.", "", "o+x").message, "31.04. ist kein gültiges Datum!");
}

TEST_F(EntryCheckTest, YearFirstPatternPutsTheSeparatorInFront) {
  format.initDateFormat("yyyy-MM-dd", "-");
  // The flag is passed by hand, because 12-17 does not start with the separator and the helper
  // would pass false.
  const EntryCheck typed = checkEntry("12-17", "2001", true, std::nullopt, format);
  EXPECT_EQ(typed.dateField, "-12-17");
  EXPECT_EQ(typed.internalDate, "17.12.2001");
  // A separator already in front is not doubled.
  const EntryCheck shown = checkEntry("-12-17", "", true, std::nullopt, format);
  EXPECT_EQ(shown.dateField, "-12-17");
  EXPECT_EQ(shown.internalDate, "17.12.0004");
}

} // namespace
