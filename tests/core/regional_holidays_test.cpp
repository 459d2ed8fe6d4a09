/*
 * Checks that addRegionalHolidays adds just those holidays of a federal state that the table
 * lacks. Rows go in through appendEntry or addDefaultHolidays, the call returns how many it added,
 * and rowsFrom reads the new rows back as name and day in 2025. Existing holidays are recognised
 * by name or by day, also while another view has them parked, so a second call adds nothing.
 */
#include "core/regional_holidays.h"

#include "core/category_filter.h"
#include "core/entry_table.h"
#include "core/holiday_rows.h"
#include "core/holiday_rule.h"
#include "tests/core/test_date_format.h"

#include <gtest/gtest.h>

using namespace festorin;

namespace {

// Category F makes the row a holiday, G a person's entry. With an empty rule the date decides; a
// rule such as o+60 counts days from Easter Sunday.
Row holiday(const char* name, const char* rule, const char* date, const char* category = "F") {
  Row row;
  row[ColFirstName] = name;
  row[ColName] = rule;
  row[ColInternalDate] = date;
  row[ColCategory] = category;
  return row;
}

// Name and date in 2025 of the rows from `first` on.
std::vector<std::string> rowsFrom(const EntryTable& table, int first) {
  std::vector<std::string> rows;
  // Rows count from 1, and newEntryRow is one past the last entry.
  for (int row = first; row < table.newEntryRow(); ++row) {
    const Grid& grid = table.visible();
    EXPECT_EQ(grid.cell(ColCategory, row), "F");
    rows.push_back(
        grid.cell(ColFirstName, row) + " " +
        evaluateRule(grid.cell(ColName, row), grid.cell(ColInternalDate, row), 2025).value_or("?"));
  }
  return rows;
}

class RegionalHolidaysTest : public ::testing::Test {
protected:
  test::GermanDates dates;
  // Starts empty in each test, since gtest builds a new fixture object; a loop inside a test has
  // to clear it itself.
  EntryTable table;
};

TEST_F(RegionalHolidaysTest, EachLandAddsWhatTheDefaultTableLacksOnce) {
  const std::string threeKings = "Hl.Drei Könige 06.01.2025", womensDay = "Frauentag 08.03.2025",
                    corpusChristi = "Fronleichnam 19.06.2025",
                    assumption = "Mariä Himmelfahrt 15.08.2025",
                    childrensDay = "Weltkindertag 20.09.2025",
                    allSaints = "Allerheiligen 01.11.2025";
  // Codes are matched in exact case: BY adds three rows, while by adds none, like an empty or
  // unknown code.
  const struct {
    std::string_view code;
    std::vector<std::string> added;
  } cases[] = {
      {"BW", {threeKings, corpusChristi, allSaints}},
      {"BY", {threeKings, corpusChristi, allSaints}},
      {"BE", {womensDay}},
      {"BB", {}},
      {"HB", {}},
      {"HH", {}},
      {"HE", {corpusChristi}},
      {"MV", {womensDay}},
      {"NI", {}},
      {"NW", {corpusChristi, allSaints}},
      {"RP", {corpusChristi, allSaints}},
      {"SL", {corpusChristi, assumption, allSaints}},
      {"SN", {}},
      {"ST", {threeKings}},
      {"SH", {}},
      {"TH", {childrensDay}},
      {"", {}},
      {"XX", {}},
      {"by", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.code));
    table.clear();
    addDefaultHolidays(table, dates.format);
    const int defaults = table.visibleEntryCount();
    EXPECT_EQ(addRegionalHolidays(table, dates.format, c.code), int(c.added.size()));
    EXPECT_EQ(rowsFrom(table, defaults + 1), c.added);
    EXPECT_EQ(addRegionalHolidays(table, dates.format, c.code), 0);
    EXPECT_EQ(table.visibleEntryCount(), defaults + int(c.added.size()));
  }
  EXPECT_EQ(federalStates().size(), 16u);
}

// A holiday the user entered already, under another name or on a day of its own, is kept and
// not doubled; a person's entry of that name is no holiday.
TEST_F(RegionalHolidaysTest, RowsPresentByNameOrDayAreNotAddedAgain) {
  table.appendEntry(holiday("Dreikönig", "", "06.01.1990"));
  table.appendEntry(holiday("Allerheiligen", "", "02.11.0004"));
  table.appendEntry(holiday("Fronleichnam", "", "14.06.2001", "G"));
  table.appendEntry(holiday("Corpus Christi", "O+60", "01.01.2000"));
  // Of the three holidays SL can add, All Saints is found by its name although it is on another
  // day, and Corpus Christi by its rule, with a capital O too. Only the Assumption is new, as row
  // 5 behind the four above.
  EXPECT_EQ(addRegionalHolidays(table, dates.format, "SL"), 1);
  EXPECT_EQ(rowsFrom(table, 5), std::vector<std::string>{"Mariä Himmelfahrt 15.08.2025"});

  // A rule of another day, and a fixed date on the day of an Easter holiday in one year only.
  table.clear();
  table.appendEntry(holiday("Pfingstmontag", "o+50", "04.06.2001"));
  table.appendEntry(holiday("Im Juni", "", "19.06.0004"));
  EXPECT_EQ(addRegionalHolidays(table, dates.format, "HE"), 1);
}

TEST_F(RegionalHolidaysTest, HolidaysOfAnotherViewCount) {
  table.appendEntry(holiday("Mariä Himmelfahrt", "", "15.08.0004"));
  filterView(table, CategoryView::Group);
  ASSERT_EQ(table.visibleEntryCount(), 0);
  // Goes into the visible grid while the first holiday is parked; the search has to cover both
  // places to find all three.
  table.appendEntry(holiday("Fronleichnam", "o+60", "14.06.2001"));
  table.appendEntry(holiday("Allerheiligen", "", "01.11.0004"));
  EXPECT_EQ(addRegionalHolidays(table, dates.format, "SL"), 0);
}

} // namespace
