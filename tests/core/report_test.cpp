/*
 * Builds small tables of people and checks the sentences that reportLines makes of them for a
 * given day. Reporter holds what a report needs and passes the call on. The window runs from the
 * report day minus the look-back to the report day plus daysAhead; an entry inside it becomes a
 * past line, a greeting or a coming line. The look-back goes in as missed and may come back
 * changed, so a test that reports twice has to watch its value.
 */
#include "core/report.h"

#include "core/category_filter.h"
#include "core/clock.h"
#include "core/date_format.h"
#include "core/day_number.h"
#include "core/entry_table.h"
#include "core/settings.h"
#include "core/sort_order.h"
#include "tests/core/test_date_names.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace festorin;

namespace {

struct Person {
  std::string first;
  std::string name;
  // Written as dd.MM.yyyy whatever pattern the report shows. With the year 0004 a line gives no
  // age or count.
  std::string date; // column 7
  // Empty means a birthday, told with "wurde" or "wird" if the age is known; other events, and
  // birthdays without an age, take "hatte" or "hat".
  std::string event;
  std::string category = "G";
};

struct Reporter {
  // Stays on this day in every test; the report day is a separate argument, and cases for other
  // years work with the clock unchanged.
  FixedClock clock{double(dayNumber(2001, 12, 17))};
  // Built from clock, so it must be declared after it: members are initialised in the order of
  // declaration.
  DateFormat format{clock, germanDateNames()};
  Settings settings;
  EntryTable table;

  explicit Reporter(const std::vector<Person>& people, std::string pattern = "dd.MM.yyyy") {
    // Copied out first, because the next line moves the pattern away and leaves its content
    // unspecified.
    const std::string separator(separatorIn(pattern));
    format.initDateFormat(std::move(pattern), separator);
    for (const Person& p : people) {
      Row row;
      row[ColFirstName] = p.first;
      row[ColName] = p.name;
      row[ColCategory] = p.category;
      row[ColEvent] = p.event;
      row[ColInternalDate] = p.date;
      table.appendEntry(row);
    }
  }

  std::vector<ReportLine> lines(CivilDate date, double& missed) {
    return reportLines(table, dayNumber(date), settings, format, missed);
  }

  // Takes missed by value, so the changed look-back is lost here and repeated calls start alike.
  std::vector<std::string> texts(CivilDate date, double missed = 0) {
    std::vector<std::string> out;
    for (const ReportLine& line : lines(date, missed))
      out.push_back(line.text);
    return out;
  }
};

// Category F gives no line, even when the report is for its own day.
const Person kHoliday{"Heiligabend", "", "24.12.0004", "-2147483635", "F"};

TEST(reportLines, FirstWorkedExampleWithKindsAndFonts) {
  Reporter r({{"Anna", "Beispiel", "15.12.1961", ""},
              {"Bernd", "Muster", "17.12.0004", ""},
              {"Clara", "Probe", "02.01.1990", "Hochzeitstag"},
              kHoliday,
              {"Dora", "Test", "24.12.0004", ""}});
  r.settings.aheadFont.name = "Coming";
  r.settings.backFont.name = "Past";
  r.settings.todayFont.name = "Today";
  // The last start was the day before: the missed days look back less than ZurückTage.
  double missed = -0.6;
  // Past lines come first, then greetings, then coming ones, and within a kind the earlier year
  // leads. The entry due in 16 days stands before the one due in 7 in the table but after it here,
  // as it falls in 2002; its count is 2002 - 1990 = 12.
  const std::vector<ReportLine> lines = r.lines({2001, 12, 17}, missed);
  const std::vector<ReportLine> expected = {
      {ReportLineKind::Past, "Vorgestern, am 15.12.2001, wurde Anna Beispiel 40.",
       r.settings.backFont},
      {ReportLineKind::Greeting, "Alles Gute zum Geburtstag Bernd Muster!", r.settings.todayFont},
      {ReportLineKind::Coming, "In 7 Tagen, am 24.12.2001, hat Dora Test Geburtstag.",
       r.settings.aheadFont},
      {ReportLineKind::Coming, "In 16 Tagen, am 02.01.2002, hat Clara Probe 12.Hochzeitstag.",
       r.settings.aheadFont},
  };
  EXPECT_EQ(lines, expected);
  // The larger of missed and daysBack comes back, here 10 instead of -0.6.
  EXPECT_EQ(missed, 10);
}

struct Case {
  // Becomes part of the gtest name, so it must be unique and hold only ASCII letters and digits.
  const char* name;
  std::vector<Person> people;
  CivilDate date;
  double daysBack = 10;
  double daysAhead = 30;
  // Counts only when larger than daysBack. The fraction widens the window to a whole day: 17 -
  // 1.625 = 15.375 starts it on the 15th, and the 14th is out.
  double missed = 0;
  // Within one kind and year the lines keep the table's order and are not sorted by day: in
  // VerbsAndDayWords tomorrow's entry comes after the one due in three days.
  std::vector<std::string> expected;
};

class ReportLineCases : public testing::TestWithParam<Case> {};

TEST_P(ReportLineCases, Lines) {
  const Case& c = GetParam();
  Reporter r(c.people);
  r.settings.daysBack = c.daysBack;
  r.settings.daysAhead = c.daysAhead;
  EXPECT_EQ(r.texts(c.date, c.missed), c.expected);
}

const Person kAnna{"Anna", "Beispiel", "15.12.1961", ""};
const Person kDora{"Dora", "Test", "24.12.0004", ""};
// Falls on the 28th in common years, with the age 2001 - 1980 = 21, and keeps the 29th in leap
// years.
const Person kLeap{"Lea", "Schalt", "29.02.1980", ""};

// In LongLookBackSkipsYearsBetween, 400 days before the report day lies in December 2000, so 2000
// and 2002 are looked at. The December entry shows its day in 2000, 381 days back, while its day
// in 2001, 16 days back, gives no line. In WindowStartAfterReportDate the larger look-back is -5,
// which starts the window five days after its end.
INSTANTIATE_TEST_SUITE_P(
    Report, ReportLineCases,
    testing::Values(
        Case{"TurnOfTheYear",
             {kDora, {"Emil", "Probe", "01.01.1952", ""}},
             {2002, 1, 3},
             10,
             30,
             0,
             {"Vor 10 Tagen, am 24.12.2001, hatte Dora Test Geburtstag.",
              "Vorgestern, am 01.01.2002, wurde Emil Probe 50."}},
        Case{"EmptyTable", {}, {2001, 12, 17}, 10, 30, 0, {}},
        Case{"HolidaysOnly", {kHoliday}, {2001, 12, 24}, 10, 30, 0, {}},
        Case{"NoWindowOnlyGreetings",
             {{"Bernd", "Muster", "17.12.0004", ""}, {"Carl", "Nah", "16.12.1970", ""}, kAnna},
             {2001, 12, 17},
             0,
             0,
             0,
             {"Alles Gute zum Geburtstag Bernd Muster!"}},
        // Last start three days ago at 09:00: start gap 2.625, missed days 1.625.
        Case{"DaysSinceLastStartWithoutItsDay",
             {{"Eva", "Drei", "14.12.1980", ""},
              {"Carl", "Zwei", "15.12.1970", ""},
              {"Bea", "Eins", "16.12.1990", ""}},
             {2001, 12, 17},
             0,
             0,
             1.625,
             {"Vorgestern, am 15.12.2001, wurde Carl Zwei 31.",
              "Gestern, am 16.12.2001, wurde Bea Eins 11."}},
        Case{"LeapDayOnItsEveInCommonYear",
             {kLeap},
             {2001, 2, 28},
             0,
             0,
             0,
             {"Alles Gute zum 21. Geburtstag Lea Schalt!"}},
        Case{"LeapDayYesterdayInCommonYear",
             {kLeap},
             {2001, 3, 1},
             1,
             0,
             0,
             {"Gestern, am 28.02.2001, wurde Lea Schalt 21."}},
        Case{"LeapDayInLeapYear",
             {kLeap},
             {2004, 3, 1},
             1,
             0,
             0,
             {"Gestern, am 29.02.2004, wurde Lea Schalt 24."}},
        Case{"GreetingsNameTheEvent",
             {{"Max", "Muster", "17.12.0004", "Namenstag"},
              {"Ute", "Muster", "17.12.1976", "Hochzeitstag"}},
             {2001, 12, 17},
             10,
             30,
             0,
             {"Alles Gute zum Namenstag Max Muster!",
              "Alles Gute zum 25. Hochzeitstag Ute Muster!"}},
        Case{"VerbsAndDayWords",
             {{"A", "Eins", "10.12.1991", "Jubiläum"},
              {"B", "Zwei", "19.12.1951", ""},
              {"C", "Drei", "20.12.0004", "Namenstag"},
              {"D", "Vier", "18.12.1976", "Hochzeitstag"},
              {"E", "Fünf", "12.12.0004", ""}},
             {2001, 12, 17},
             10,
             30,
             0,
             {"Vor 7 Tagen, am 10.12.2001, hatte A Eins 10.Jubiläum.",
              "Vor 5 Tagen, am 12.12.2001, hatte E Fünf Geburtstag.",
              "Übermorgen, am 19.12.2001, wird B Zwei 50.",
              "In 3 Tagen, am 20.12.2001, hat C Drei Namenstag.",
              "Morgen, am 18.12.2001, hat D Vier 25.Hochzeitstag."}},
        Case{"SameDateInTableOrderAndYearOfABeforeYearOfT",
             {{"Jan", "Neu", "02.01.1990", ""},
              {"Sil", "Alt", "31.12.1980", ""},
              {"Zoe", "Neu", "02.01.1995", ""}},
             {2002, 1, 5},
             10,
             0,
             0,
             {"Vor 5 Tagen, am 31.12.2001, wurde Sil Alt 21.",
              "Vor 3 Tagen, am 02.01.2002, wurde Jan Neu 12.",
              "Vor 3 Tagen, am 02.01.2002, wurde Zoe Neu 7."}},
        Case{"UnusableDatesAreSkipped",
             {{"Kurz", "", "1.12.2001", ""},
              {"Leer", "", "", ""},
              {"Feb", "", "31.02.1990", ""},
              {"Frei", "", "17.12.20x1", ""},
              {"Gut", "", "17.12.2000", ""}},
             {2001, 12, 17},
             10,
             30,
             0,
             {"Alles Gute zum 1. Geburtstag Gut !"}},
        // Only the years of A, T and B are looked at.
        Case{"LongLookBackSkipsYearsBetween",
             {{"Mai", "Mitte", "01.05.1970", ""}, {"Dez", "Ende", "20.12.1970", ""}},
             {2002, 1, 5},
             10,
             0,
             400,
             {"Vor 381 Tagen, am 20.12.2000, wurde Dez Ende 30."}},
        Case{"WindowStartAfterReportDate", {kAnna}, {2001, 12, 17}, -5, 0, -10, {}}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(reportLines, DatesAlwaysShowTheirYearInTheActivePattern) {
  Reporter r({kAnna, kDora}, "yyyy-MM-dd");
  EXPECT_EQ(r.texts({2001, 12, 17}),
            (std::vector<std::string>{"Vorgestern, am 2001-12-15, wurde Anna Beispiel 40.",
                                      "In 7 Tagen, am 2001-12-24, hat Dora Test Geburtstag."}));
}

TEST(reportLines, LookBackOnceUsedStaysUntilReset) {
  Reporter r({{"Eva", "Drei", "12.12.1980", ""}});
  r.settings.daysBack = 2;
  // Larger than daysBack, so it stays; 17 - 5.2 = 11.8 starts the window on the 11th, with the
  // entry of the 12th inside.
  double missed = 5.2; // five days since the last start
  EXPECT_EQ(r.lines({2001, 12, 17}, missed).size(), 1u);
  EXPECT_EQ(missed, 5.2);
  EXPECT_EQ(r.lines({2001, 12, 16}, missed).size(), 1u) << "the raised look-back stays";
  // Now daysBack is the larger one: the window starts on the 15th, and the 12th is out.
  missed = 0; // options dialog confirmed
  EXPECT_TRUE(r.lines({2001, 12, 17}, missed).empty());
  EXPECT_EQ(missed, 2);
}

TEST(reportLines, EmptyTableLeavesLookBackAlone) {
  Reporter r({});
  // Other tests see a value below daysBack raised to it; without entries nothing is written.
  double missed = -3;
  EXPECT_TRUE(r.lines({2001, 12, 17}, missed).empty());
  EXPECT_EQ(missed, -3);
}

// Windows reaching past the years a date can have end at the first and last day.
TEST(reportLines, WindowBeyondTheCalendarEndsAtItsBounds) {
  Reporter r({kDora});
  r.settings.daysBack = 1e12;
  r.settings.daysAhead = 1e12;
  const std::vector<std::string> texts = r.texts({2001, 12, 17});
  const int toFirstDay = dayNumber(2001, 12, 17) - dayNumber(1, 12, 24);
  const int toLastDay = dayNumber(9999, 12, 24) - dayNumber(2001, 12, 17);
  // One entry gives one line for each year looked at: 1 and 9999 from the cut ends of the window,
  // 2001 from the report day.
  EXPECT_EQ(texts,
            (std::vector<std::string>{"Vor " + std::to_string(toFirstDay) +
                                          " Tagen, am 24.12.0001, hatte Dora Test Geburtstag.",
                                      "In 7 Tagen, am 24.12.2001, hat Dora Test Geburtstag.",
                                      "In " + std::to_string(toLastDay) +
                                          " Tagen, am 24.12.9999, hat Dora Test Geburtstag."}));
}

// Entries read in file order give the lines of the grid sorted by month, ties included: many
// share a day, some are parked in another view, and a holiday gives none.
TEST(reportLines, InFileOrderWithPositionsAsTheSortedGrid) {
  std::vector<Person> people;
  const char* const days[] = {"24.12.1960", "24.12.0004", "25.12.1930", "15.12.1990",
                              "01.01.2000", "17.12.1971", "29.02.0004", "31.12.1999"};
  // 7 and 8 share no factor, so the eight days come round in turn and 37 or 38 people share each.
  // Every eleventh person is a holiday; of the rest, multiples of 3 are private and the others
  // belong to the group.
  for (int i = 0; i < 300; ++i)
    people.push_back({"P" + std::to_string(i), "N" + std::to_string(i % 7), days[i * 7 % 8],
                      i % 5 == 0 ? "Hochzeitstag" : "",
                      i % 11 == 0 ? "F"
                      : i % 3     ? "G"
                                  : "P"});
  Reporter sorted(people), inFileOrder(people);
  filterView(sorted.table, CategoryView::Group); // private rows parked, as after a view switch
  filterView(inFileOrder.table, CategoryView::Group);
  // Brings the parked rows back and sorts the grid itself, as the reference for the other table,
  // which stays parked and unsorted.
  filterAndSort(sorted.table, CategoryView::All, SortOrder::byMonth(), {1, 1});
  double missed = 0;
  const std::vector<ReportLine> expected =
      reportLines(sorted.table, dayNumber(2001, 12, 17), sorted.settings, sorted.format, missed);
  // Keeps the comparison below from passing on two empty results.
  ASSERT_GT(expected.size(), 100u);

  const std::vector<const Entry*> entries = viewEntries(inFileOrder.table, CategoryView::All);
  // Reset because the first call raised it to the look-back, and both calls have to start from the
  // same value.
  missed = 0;
  EXPECT_EQ(reportLines(inFileOrder.table, entries, SortOrder::byMonth(), dayNumber(2001, 12, 17),
                        inFileOrder.settings, inFileOrder.format, missed),
            expected);
}

} // namespace
