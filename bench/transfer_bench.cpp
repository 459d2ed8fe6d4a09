// Copying and pasting 10,000 rows through the clipboard text, exporting and importing 100,000.

#include "core/category_filter.h"
#include "core/clipboard_paste.h"
#include "core/clipboard_text.h"
#include "core/day_number.h"
#include "core/export_text.h"
#include "core/import_text.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>
#include <string>

using namespace festorin;

namespace {

DateNames germanNames() {
  return {{"Jan", "Feb", "Mär", "Apr", "Mai", "Jun", "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"},
          {"Januar", "Februar", "März", "April", "Mai", "Juni", "Juli", "August", "September",
           "Oktober", "November", "Dezember"},
          {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"},
          {"Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"}};
}

struct Dates {
  Dates() : clock(dayNumber(2024, 6, 15)), format(clock, germanNames()) {
    format.InitDateFormat("dd.MM.yy", ".");
  }
  FixedClock clock;
  DateFormat format;
};

std::string twoDigits(int n) {
  char text[3];
  std::snprintf(text, sizeof text, "%02d", n % 100);
  return text;
}

// A view of group entries with names, dates (some without year), some events and infos.
void fillGroup(EntryTable& table, int count) {
  static const char* firstNames[] = {"Anna", "Bernd", "Claudia", "Dieter", "Jürgen"};
  static const char* names[] = {"Müller", "Schmidt", "Weiß", "Fischer", "Becker"};
  std::mt19937 random(7);
  for (int i = 0; i < count; ++i) {
    const unsigned pick = random();
    const bool yearless = pick % 7 == 0;
    const std::string day = twoDigits(1 + pick % 28) + "." + twoDigits(1 + pick / 28 % 12) + ".";
    Row r;
    r[ColFirstName] = firstNames[pick % 5];
    r[ColName] = names[pick / 5 % 5];
    r[ColDate] = yearless ? day : day + std::to_string(1920 + pick % 90);
    r[ColCategory] = "G";
    r[ColEvent] = pick % 5 == 0 ? "Hochzeitstag" : "";
    r[ColInfo] = pick % 8 == 0 ? "Tel. 0171 2345678" : "";
    r[ColInternalDate] = yearless ? day + "0004" : r[ColDate];
    table.appendEntry(r);
  }
  table.numberRows();
  setHeaderTexts(table, 'G');
}

void CopyRows10000(benchmark::State& state) {
  EntryTable table;
  fillGroup(table, 10000);
  for (auto _ : state)
    benchmark::DoNotOptimize(rowsAsClipboardText(table.visible(), 1, 10000));
}
BENCHMARK(CopyRows10000)->Unit(benchmark::kMillisecond);

void PasteRows10000(benchmark::State& state) {
  Dates dates;
  EntryTable source;
  fillGroup(source, 10000);
  const std::string text = rowsAsClipboardText(source.visible(), 1, 10000);
  for (auto _ : state) {
    state.PauseTiming();
    EntryTable table;
    state.ResumeTiming();
    benchmark::DoNotOptimize(pasteRecords(table, text, 'P', dates.format));
  }
}
BENCHMARK(PasteRows10000)->Unit(benchmark::kMillisecond);

void CountPasteRecords10000(benchmark::State& state) {
  Dates dates;
  EntryTable source;
  fillGroup(source, 10000);
  const std::string text = rowsAsClipboardText(source.visible(), 1, 10000);
  for (auto _ : state)
    benchmark::DoNotOptimize(countPasteRecords(text, 'P', dates.format));
}
BENCHMARK(CountPasteRecords10000)->Unit(benchmark::kMillisecond);

void Export100000(benchmark::State& state) {
  EntryTable table;
  fillGroup(table, 100000);
  for (auto _ : state)
    benchmark::DoNotOptimize(exportText(table));
}
BENCHMARK(Export100000)->Unit(benchmark::kMillisecond);

void Import100000(benchmark::State& state) {
  Dates dates;
  EntryTable source;
  fillGroup(source, 100000);
  const std::string file = exportText(source);
  for (auto _ : state) {
    state.PauseTiming();
    EntryTable table;
    setHeaderTexts(table, 'G');
    state.ResumeTiming();
    benchmark::DoNotOptimize(importText(table, file, 'G', dates.format));
  }
}
BENCHMARK(Import100000)->Unit(benchmark::kMillisecond);

} // namespace
