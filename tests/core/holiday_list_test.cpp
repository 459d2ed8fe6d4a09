/*
 * Checks that the holiday list is built from the whole table, parked rows included, with each rule
 * worked out for the year asked for and the lines sorted by the resulting date.
 */
#include "core/holiday_list.h"

#include "core/category_filter.h"
#include "core/clock.h"
#include "core/date_format.h"
#include "core/day_number.h"
#include "core/entry_table.h"
#include "tests/core/test_date_names.h"
#include "tests/core/test_rows.h"

#include <gtest/gtest.h>

using namespace festorin;

namespace {

// The rule goes into the cell that holds the surname in a person's row.
Row holiday(std::string name, std::string rule, std::string date) {
  return test::entry(std::move(name), "F", std::move(date), std::move(rule));
}

TEST(HolidayList, InDateOrderWithTheirYearShownOrParked) {
  const FixedClock clock(dayNumber(2025, 6, 1));
  DateFormat format(clock, germanDateNames());
  format.initDateFormat("yyyy-MM-dd", "-");
  EntryTable table;
  for (const Row& row : {
           holiday("Silvester", "", "31.12.0004"),
           test::entry("Anna", "P", "01.01.1970", "Beispiel"),
           holiday("Ostern", "o", "15.04.2001"),
           holiday("Muttertag", "/1", "08.05.0004"),
           holiday("Neujahr", "", "01.01.0004"),
           holiday("Zweites Neujahr", "", "01.01.0004"),
           holiday("Ausserhalb", "+2147483647", "01.01.0004"),
           holiday("Danach", "+1", "31.12.0004"),
       })
    table.appendEntry(row);
  // Only Anna stays visible, so each line of the list below has to come from a parked row.
  filterView(table, CategoryView::All); // the holidays are parked, as at start
  ASSERT_EQ(table.visibleEntryCount(), 1);

  // Equal dates keep their table order, as the two rows of 1 January show. "Danach" steps into
  // 2026 and is still listed, while "Ausserhalb" steps past the last year with a date text and is
  // dropped.
  EXPECT_EQ(holidayList(table, format, 2025), (std::vector<std::string>{
                                                  "2025-01-01\tNeujahr",
                                                  "2025-01-01\tZweites Neujahr",
                                                  "2025-04-20\tOstern",
                                                  "2025-05-11\tMuttertag",
                                                  "2025-12-31\tSilvester",
                                                  "2026-01-01\tDanach",
                                              }));
}

} // namespace
