// Building the reminder report over a table of 100,000 entries.

#include "core/category_filter.h"
#include "core/clock.h"
#include "core/date_format.h"
#include "core/day_number.h"
#include "core/entry_table.h"
#include "core/internal_date.h"
#include "core/report.h"
#include "core/settings.h"

#include <benchmark/benchmark.h>

#include <random>
#include <string>

using namespace festorin;

namespace {

constexpr int kRows = 100000;

// Dates spread over the whole year, some without a year, some with an event.
void fillTable(EntryTable& table) {
  static const char* firstNames[] = {"Anna", "Bernd", "Claudia", "Dieter", "Erika"};
  static const char* names[] = {"Müller", "Schmidt", "Schneider", "Fischer", "Weber"};
  std::mt19937 random(7);
  for (int i = 0; i < kRows; ++i) {
    const unsigned pick = random();
    Row r;
    r[ColFirstName] = firstNames[pick % 5];
    r[ColName] = names[pick / 5 % 5];
    r[ColCategory] = pick % 2 ? "G" : "P";
    const int year = pick % 7 == 0 ? kYearlessYear : 1920 + int(pick % 90);
    r[ColInternalDate] = dateToInternal(dayNumber(year, 1 + pick / 28 % 12, 1 + pick % 28));
    if (pick % 5 == 0)
      r[ColEvent] = "Hochzeitstag";
    table.appendEntry(r);
  }
}

// Around the turn of the year all five parts of the report have lines. `lines` makes them.
template <class Lines> void measureReport(benchmark::State& state, Lines lines) {
  const int reportDate = dayNumber(2001, 12, 28);
  const FixedClock clock(reportDate);
  DateFormat format(clock, {});
  format.initDateFormat("dd.MM.yyyy", ".");
  const Settings settings;
  EntryTable table;
  fillTable(table);
  std::size_t count = 0;
  for (auto _ : state) {
    double missed = 0;
    count = lines(table, reportDate, settings, format, missed).size();
    benchmark::DoNotOptimize(count);
  }
  state.counters["lines"] = double(count);
}

// The entries in the grid's order.
void BM_BuildReport(benchmark::State& state) {
  measureReport(state, [](const EntryTable& table, int date, const Settings& settings,
                          const DateFormat& format, double& missed) {
    return reportLines(table, date, settings, format, missed);
  });
}
BENCHMARK(BM_BuildReport)->Unit(benchmark::kMillisecond);

// As the terminal command reports: the view Alles, its lines in month order.
void BM_BuildReportInMonthOrder(benchmark::State& state) {
  measureReport(state, [](const EntryTable& table, int date, const Settings& settings,
                          const DateFormat& format, double& missed) {
    const std::vector<const Entry*> entries = viewEntries(table, CategoryView::All);
    return reportLines(table, entries, SortOrder::byMonth(), date, settings, format, missed);
  });
}
BENCHMARK(BM_BuildReportInMonthOrder)->Unit(benchmark::kMillisecond);

} // namespace
