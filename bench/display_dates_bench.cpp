/*
 * Measures the two directions of date conversion over 100,000 dates: rebuilding the displayed
 * dates of a whole table from its internal ones, and reading typed dates back into internal form.
 * Both set up a fixed clock and the same short date format, and prepare their data before the
 * timed loop. The rate they report is in dates per second.
 */
#include "core/date_format.h"
#include "core/day_number.h"
#include "core/display_dates.h"
#include "core/entry_table.h"

#include <benchmark/benchmark.h>

using namespace festorin;

namespace {

constexpr int kRows = 100'000;

// Half the rows shown, half parked; every tenth date has no year.
void fillTable(EntryTable& table) {
  // Row 0 of the visible grid and its last row stay empty, so 50,000 entries need 50,002 rows and
  // start at row 1. The parked grid fills from row 0 and keeps one empty row at its end.
  table.visible().setRowCount(kRows / 2 + 2);
  table.parked().setRowCount(kRows / 2 + 1);
  const int first = dayNumber(1930, 1, 1);
  for (int i = 0; i < kRows; ++i) {
    // The remainder applies to i * 7, so the dates go in steps of a week through 30,000 days,
    // about 82 years, and then start over.
    std::string date = dateToInternal(first + i * 7 % 30000);
    if (i % 10 == 0)
      date.replace(6, 4, "0004");
    // Even numbers go to the visible grid, odd ones to the parked: 4 lands in visible row 3, 5 in
    // parked row 2. Since multiples of ten are even, the dates without a year are all in the
    // visible grid.
    Grid& grid = i % 2 ? table.parked() : table.visible();
    grid.setCell(ColInternalDate, i % 2 ? i / 2 : i / 2 + 1, date);
  }
}

void RebuildDisplayDates(benchmark::State& state) {
  FixedClock clock(dayNumber(2024, 3, 1));
  DateFormat format(clock, DateNames{});
  format.initDateFormat("dd.MM.yy", ".");
  EntryTable table;
  fillTable(table);
  for (auto _ : state) {
    rebuildDisplayDates(table, format);
    benchmark::DoNotOptimize(table.visible().entries().data());
  }
  state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(RebuildDisplayDates)->Unit(benchmark::kMillisecond);

// What an import of 100,000 rows costs in reading their typed dates.
void displayToInternal(benchmark::State& state) {
  FixedClock clock(dayNumber(2024, 3, 1));
  DateFormat format(clock, DateNames{});
  format.initDateFormat("dd.MM.yy", ".");
  std::vector<std::string> typed;
  // The texts come from the same format that reads them back, one for each of 100,000 successive
  // days.
  for (int i = 0; i < kRows; ++i)
    typed.push_back(format.internalToDisplay(dateToInternal(dayNumber(1930, 1, 1) + i)));
  for (auto _ : state)
    for (const std::string& text : typed)
      benchmark::DoNotOptimize(format.displayToInternal(text));
  state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(displayToInternal)->Unit(benchmark::kMillisecond);

} // namespace
