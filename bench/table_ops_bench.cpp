// Sorting and filtering a table of 100,000 entries, and what such a table holds in memory.

#include "bench/random_day.h"
#include "core/category_filter.h"
#include "core/sort_order.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <malloc.h>
#include <memory>
#include <random>
#include <string>
#include <vector>

using namespace festorin;

namespace {

constexpr int kRows = 100000;

// Entries as people keep them: short names, a date, mostly no event or info, some holidays.
std::vector<Row> typicalRows(unsigned seed) {
  static const char* firstNames[] = {"Anna",  "Bernd",  "Claudia", "Dieter", "Erika",
                                     "Frank", "Gisela", "Hans",    "Ingrid", "Jürgen"};
  static const char* names[] = {"Müller", "Schmidt", "Schneider", "Fischer", "Weber",
                                "Meyer",  "Wagner",  "Becker",    "Schulz",  "Hoffmann"};
  std::mt19937 random(seed);
  std::vector<Row> rows(kRows);
  for (Row& r : rows) {
    const unsigned pick = random();
    const std::string date = bench::randomDayAndMonth(pick) +
                             (pick % 7 == 0 ? "0004" : std::to_string(1920 + pick % 90));
    r[ColFirstName] = firstNames[pick % 10];
    r[ColName] = names[pick / 10 % 10];
    r[ColDate] = date;
    r[ColCategory] = pick % 10 == 0 ? "F" : pick % 2 ? "G" : "P";
    if (pick % 5 == 0)
      r[ColEvent] = "Hochzeitstag";
    if (pick % 8 == 0)
      r[ColInfo] = "Tel. 0171 2345678";
    r[ColInternalDate] = date;
  }
  return rows;
}

void fillTable(EntryTable& table, const std::vector<Row>& rows) {
  for (const Row& r : rows)
    table.appendEntry(r);
}

// Large blocks are mapped separately and counted apart from the heap's own.
std::size_t heapInUse() {
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
}

void BM_Sort(benchmark::State& state) {
  // The argument as the column, negative for descending, 0 for the month order.
  const int code = static_cast<int>(state.range(0));
  const SortOrder order = code == 0  ? SortOrder::byMonth()
                          : code > 0 ? SortOrder::ascending(code)
                                     : SortOrder::descending(-code);
  EntryTable table;
  fillTable(table, typicalRows(1));
  const std::vector<Entry> unsorted = table.visible().entries();
  for (auto _ : state) {
    state.PauseTiming();
    table.visible().entries() = unsorted;
    state.ResumeTiming();
    benchmark::DoNotOptimize(sortTable(table, order, {kRows / 2, kRows / 2 - 10}));
  }
  state.SetLabel("code " + std::to_string(code));
}
BENCHMARK(BM_Sort)->Arg(0)->Arg(1)->Arg(-2)->Arg(3)->Unit(benchmark::kMillisecond);

void BM_Filter(benchmark::State& state) {
  EntryTable table;
  fillTable(table, typicalRows(2));
  const CategoryView views[] = {CategoryView::All, CategoryView::Holidays, CategoryView::Group,
                                CategoryView::Private};
  std::size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(filterView(table, views[next]));
    next = (next + 1) % std::size(views);
  }
}
BENCHMARK(BM_Filter)->Unit(benchmark::kMillisecond);

// The heap the table holds, counted by malloc, right after reading and after the first view.
void BM_TableMemory(benchmark::State& state) {
  const std::vector<Row> rows = typicalRows(3);
  for (auto _ : state) {
    const std::size_t before = heapInUse();
    auto table = std::make_unique<EntryTable>();
    fillTable(*table, rows);
    const std::size_t filled = heapInUse() - before;
    filterAndSort(*table, CategoryView::All, SortOrder::byMonth(), {1, 1});
    const std::size_t viewed = heapInUse() - before;
    state.counters["MB_read"] = static_cast<double>(filled) / 1e6;
    state.counters["MB_after_view"] = static_cast<double>(viewed) / 1e6;
    state.counters["bytes_per_row"] = static_cast<double>(viewed) / kRows;
  }
}
BENCHMARK(BM_TableMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
