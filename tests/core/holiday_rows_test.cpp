/*
 * Checks the rows that holidays occupy in the entry table: the default set appended to it, the
 * redating of Easter-based rows for another year, and the colour taken from a row's event cell.
 * Defaults are compared as tab-joined texts, so a wrong name, rule, reference date or observance
 * flag shows up in one comparison per row.
 */
#include "core/holiday_rows.h"

#include "core/clock.h"
#include "core/cp1252.h"
#include "core/date_format.h"
#include "core/day_number.h"
#include "core/entry_table.h"
#include "core/holiday_rule.h"
#include "tests/core/test_date_names.h"

#include <gtest/gtest.h>

using namespace festorin;

namespace {

// The default table as its texts: name, rule and reference date joined by tabs, and a fourth
// field "0" for days of observance.
const char* const kDefaultTableTexts[] = {
    "Neujahr\t\t01.01.0004",
    "Valentinstag\t\t14.02.0004\t0",
    "Rosenmontag\to-48\t26.02.2001\t0",
    "Fastnacht\to-47\t27.02.2001\t0",
    "Aschermittwoch\to-46\t28.02.2001\t0",
    "Beginn Sommerzeit\t/1\t25.03.0004\t0",
    "Palmsonntag\to-7\t08.04.2001\t0",
    "Gründonnerstag\to-3\t12.04.2001\t0",
    "Karfreitag\to-2\t13.04.2001",
    "Ostern\to\t15.04.2001",
    "Ostermontag\to+1\t16.04.2001",
    "Maifeiertag\t\t01.05.0004",
    "Muttertag\t/1\t08.05.0004\t0",
    "Himmelfahrt\to+39\t24.05.2001",
    "Pfingsten\to+49\t03.06.2001",
    "Pfingstmontag\to+50\t04.06.2001",
    "Kindertag\t\t01.06.0004\t0",
    "Johannistag\t\t24.06.0004\t0",
    "Tag d.Einheit\t\t03.10.0004",
    "Ende Sommerzeit\t/1\t25.10.0004\t0",
    "Reformationstag\t\t31.10.0004",
    "Buß-u.Bettag\t/4\t16.11.0004",
    "Volkstrauertag\t/1\t13.11.0004\t0",
    "Totensonntag\t/1\t20.11.0004\t0",
    "1.Advent\t/1\t27.11.0004\t0",
    "Nikolaus\t\t06.12.0004\t0",
    "Heiligabend\t\t24.12.0004\t0",
    "Weihnachten\t\t25.12.0004",
    "Weihnachten\t\t26.12.0004",
    "Silvester\t\t31.12.0004\t0",
};

// A row's text in the same form, from its cells.
std::string tableText(const Row& row) {
  // The event cell holds either the observance colour, which becomes the fourth field, or nothing.
  // Other content fails the test here, because the returned text could not show it.
  std::string text = row[ColFirstName] + "\t" + row[ColName] + "\t" + row[ColInternalDate];
  if (row[ColEvent] == kObservanceColor)
    text += "\t0";
  else
    EXPECT_EQ(row[ColEvent], "") << text;
  return text;
}

// Writes the same raw text into the internal and the display date, so a test can tell whether the
// display cell was formatted anew.
Row entry(const char* first, const char* rule, const char* category, const char* date) {
  Row row;
  row[ColFirstName] = first;
  row[ColName] = rule;
  row[ColCategory] = category;
  row[ColInternalDate] = date;
  row[ColDate] = date;
  return row;
}

class HolidayRowsTest : public ::testing::Test {
protected:
  // The pattern has to be set before a test turns internal dates into display texts.
  HolidayRowsTest() { format.initDateFormat("dd.MM.yy", "."); }

  FixedClock clock{double(dayNumber(2001, 6, 1))};
  DateFormat format{clock, germanDateNames()};
  EntryTable table;
};

} // namespace

TEST_F(HolidayRowsTest, DefaultTableIsAppendedAfterTheRowsRead) {
  table.appendEntry(entry("Erika", "Muster", "G", "12.08.1964"));
  addDefaultHolidays(table, format);

  // One person plus the 30 defaults. Entries start at row 1, so default i, counted from 0, sits at
  // row i + 2.
  ASSERT_EQ(table.visibleEntryCount(), 31);
  EXPECT_EQ(table.visible().cell(ColFirstName, 1), "Erika");
  for (int i = 0; i < 30; ++i) {
    const Row& row = table.visible().row(i + 2);
    EXPECT_EQ(tableText(row), kDefaultTableTexts[i]) << "row " << i + 1;
    EXPECT_EQ(row[ColCategory], "F");
    EXPECT_EQ(row[ColInfo], "");
    EXPECT_EQ(row[ColDate], format.internalToDisplay(row[ColInternalDate]));
    // Every default rule passes the test a rule from a file must pass.
    EXPECT_TRUE(isAcceptedRule(row[ColName], row[ColInternalDate])) << row[ColName];
    EXPECT_LE(characterCount(kDefaultTableTexts[i]), 38u);
  }
  // The reference year 0004 stands for "no year" and is left out of the display text. A real year
  // is shown with four digits although the pattern asks for two, as the next line expects.
  EXPECT_EQ(table.visible().cell(ColDate, 2), "01.01.");
  EXPECT_EQ(table.visible().cell(ColDate, 4), "26.02.2001");
}

TEST_F(HolidayRowsTest, EasterRowsMoveToTheYearShownOthersStay) {
  table.appendEntry(entry("Ostern", "o", "F", "15.04.2001"));
  table.appendEntry(entry("Muttertag", "/1", "F", "08.05.0004"));
  table.appendEntry(entry("Kaputt", "o+x", "F", "01.01.2001"));
  table.appendEntry(entry("Otto", "o", "G", "01.01.1970")); // a person named "o" is no rule
  // The capital O and the parked grid are both deliberate: an Easter row must be redated in either
  // case and in either grid. Parked rows count from 0, unlike the visible entries.
  table.parked().setRow(0, entry("Pfingsten", "O+49", "F", "03.06.2001"));

  dateHolidays(table, format, 2002);

  const Grid& shown = table.visible();
  // Easter 2002 falls on 31 March. The parked row adds 49 days to that and lands on 19 May.
  EXPECT_EQ(shown.cell(ColInternalDate, 1), "31.03.2002");
  EXPECT_EQ(shown.cell(ColDate, 1), "31.03.2002");
  EXPECT_EQ(shown.cell(ColInternalDate, 2), "08.05.0004");
  // Still the raw text from entry(), not "08.05.", so the row was not formatted again.
  EXPECT_EQ(shown.cell(ColDate, 2), "08.05.0004");
  // The rule "o+x" cannot be evaluated, so the row keeps its old date.
  EXPECT_EQ(shown.cell(ColInternalDate, 3), "01.01.2001");
  EXPECT_EQ(shown.cell(ColInternalDate, 4), "01.01.1970");
  EXPECT_EQ(table.parked().cell(ColInternalDate, 0), "19.05.2002");
  EXPECT_EQ(table.parked().cell(ColDate, 0), "19.05.2002");
}

// A cell that reads as a 32-bit number wins, negative values and 0 included. Empty text, letters
// and 4294967296, which is 2 to the power 32, fall back to the colour passed in.
TEST(HolidayMarkColor, CellNumberOrTheHolidayColour) {
  EXPECT_EQ(holidayMarkColor("-2147483635", 16711808), -2147483635);
  EXPECT_EQ(holidayMarkColor("255", 16711808), 255);
  EXPECT_EQ(holidayMarkColor("0", 16711808), 0);
  EXPECT_EQ(holidayMarkColor("", 16711808), 16711808);
  EXPECT_EQ(holidayMarkColor("rot", 16711808), 16711808);
  EXPECT_EQ(holidayMarkColor("4294967296", 16711808), 16711808);
}
