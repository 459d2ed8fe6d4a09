// Copying and pasting 10,000 rows through the clipboard, exporting and importing 100,000: the
// text formats alone, and the window's commands with the system clipboard, files and grid.

#include "bench/offscreen_application.h"
#include "bench/random_day.h"
#include "core/clipboard_paste.h"
#include "core/clipboard_text.h"
#include "core/export_text.h"
#include "core/import_text.h"
#include "tests/ui/test_table_host.h"
#include "ui/dialogs.h"
#include "ui/table_clipboard.h"
#include "ui/table_exchange.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include <random>
#include <string>

using namespace festorin;

namespace {

// Group entries with names, dates (some without year), some events and infos.
std::vector<Row> groupEntries(int count) {
  static const char* firstNames[] = {"Anna", "Bernd", "Claudia", "Dieter", "Jürgen"};
  static const char* names[] = {"Müller", "Schmidt", "Weiß", "Fischer", "Becker"};
  // The seed is fixed, so every call with the same count yields the same rows and the benchmarks
  // run on equal data from one run to the next.
  std::mt19937 random(7);
  std::vector<Row> rows(static_cast<std::size_t>(count));
  for (Row& r : rows) {
    const unsigned pick = random();
    const bool yearless = pick % 7 == 0;
    const std::string day = bench::randomDayAndMonth(pick);
    // All columns are derived from the one number drawn for the row, so they are not independent:
    // the event, like the first name "Anna", needs a pick divisible by 5, so "Hochzeitstag" falls
    // on Annas only.
    r[ColFirstName] = firstNames[pick % 5];
    r[ColName] = names[pick / 5 % 5];
    r[ColDate] = yearless ? day : day + std::to_string(1920 + pick % 90);
    r[ColCategory] = "G";
    r[ColEvent] = pick % 5 == 0 ? "Hochzeitstag" : "";
    r[ColInfo] = pick % 8 == 0 ? "Tel. 0171 2345678" : "";
    // A date without a year still needs a full internal date and takes the year 0004 there. A pick
    // of 7 gives "08.01." and "08.01.0004", while a pick of 8 gives "09.01.1928" in both columns.
    r[ColInternalDate] = yearless ? day + "0004" : r[ColDate];
  }
  return rows;
}

void fill(EntryTable& table, int count) {
  // The batch stays open until the function returns, so it spans the appended rows and the change
  // of view.
  TableBatch batch(table);
  for (const Row& r : groupEntries(count))
    table.appendEntry(r);
  table.setView(CategoryView::Group);
}

void BM_CopyText10000(benchmark::State& state) {
  test::GermanDates dates;
  EntryTable table;
  fill(table, 10000);
  for (auto _ : state)
    benchmark::DoNotOptimize(rowsAsClipboardText(table.visible(), 1, 10000, dates.format));
}
BENCHMARK(BM_CopyText10000)->Unit(benchmark::kMillisecond);

void BM_PasteText10000(benchmark::State& state) {
  test::GermanDates dates;
  EntryTable source;
  fill(source, 10000);
  // The text is made once, before the loop, so the measured time holds the pasting alone.
  const std::string text = rowsAsClipboardText(source.visible(), 1, 10000, dates.format);
  for (auto _ : state) {
    state.PauseTiming();
    // Each pass gets a new, empty table; with a shared one, the rows of earlier passes would still
    // be there and later passes would measure something else.
    auto table = std::make_unique<EntryTable>();
    state.ResumeTiming();
    benchmark::DoNotOptimize(pasteRecords(*table, text, CategoryView::Private, dates.format));
    state.PauseTiming();
    // Freed by hand while the clock stands still. Left to the end of the scope, the destructor
    // would run after ResumeTiming and count as pasting.
    table.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_PasteText10000)->Unit(benchmark::kMillisecond);

void BM_ExportText100000(benchmark::State& state) {
  test::GermanDates dates;
  EntryTable table;
  fill(table, 100000);
  for (auto _ : state)
    benchmark::DoNotOptimize(exportText(table, dates.format));
}
BENCHMARK(BM_ExportText100000)->Unit(benchmark::kMillisecond);

void BM_ImportText100000(benchmark::State& state) {
  test::GermanDates dates;
  EntryTable source;
  fill(source, 100000);
  const std::string file = exportText(source, dates.format);
  for (auto _ : state) {
    state.PauseTiming();
    auto table = std::make_unique<EntryTable>();
    // The empty table is put into the same view that is passed to importText, and this preparation
    // stays outside the measured time.
    table->setView(CategoryView::Group);
    state.ResumeTiming();
    benchmark::DoNotOptimize(importText(*table, file, CategoryView::Group, dates.format));
    state.PauseTiming();
    table.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ImportText100000)->Unit(benchmark::kMillisecond);

// The main window in edit mode with the entries in its grid.
struct Window {
  test::EditWindow window;
  explicit Window(int entries) {
    // With 0 entries this appends nothing but still sets the table's view, which gives the paste
    // and import benchmarks their empty window.
    fill(window.table(), entries);
    window.showView(CategoryView::Group);
    // Events still pending from the filling are handled here, so that they don't fall into the
    // first measured pass.
    QApplication::processEvents();
  }
};

void BM_CopyCommand10000(benchmark::State& state) {
  // Has to come before the window, because Qt widgets can't be created without a QApplication.
  bench::offscreenApplication();
  Window w(10000);
  ui::TableClipboard clipboard(w.window.grid(), w.window.host);
  // The rows are selected once, ahead of the loop, so selecting them is not part of the measured
  // time.
  w.window.selectRows(1, 10000);
  for (auto _ : state) {
    clipboard.copyRows();
    // Inside the measured time on purpose of the figure: work that the command leaves to the event
    // loop counts too.
    QApplication::processEvents();
  }
}
BENCHMARK(BM_CopyCommand10000)->Unit(benchmark::kMillisecond);

void BM_PasteCommand10000(benchmark::State& state) {
  bench::offscreenApplication();
  {
    test::GermanDates dates;
    EntryTable source;
    fill(source, 10000);
    // The system clipboard is filled once for all passes, and the source table is gone before the
    // first of them starts.
    QGuiApplication::clipboard()->setText(
        QString::fromStdString(rowsAsClipboardText(source.visible(), 1, 10000, dates.format)));
  }
  for (auto _ : state) {
    state.PauseTiming();
    auto w = std::make_unique<Window>(0);
    ui::TableClipboard clipboard(w->window.grid(), w->window.host);
    state.ResumeTiming();
    clipboard.paste();
    QApplication::processEvents();
    state.PauseTiming();
    w.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_PasteCommand10000)->Unit(benchmark::kMillisecond);

void BM_ExportCommand100000(benchmark::State& state) {
  bench::offscreenApplication();
  Window w(100000);
  ui::TableExchange exchange(w.window.form, w.window.grid(), w.window.host);
  QTemporaryDir dir;
  for (auto _ : state) {
    // One Ok is pushed per export, ahead of the call, as nobody is there to press a button.
    ui::Dialogs::pushAnswer(QMessageBox::Ok);
    exchange.exportTo(dir.filePath("export.txt"));
  }
  // The answers are reached through static calls and so outlive this function; clearing them keeps
  // leftovers from the next benchmark.
  ui::Dialogs::reset();
}
BENCHMARK(BM_ExportCommand100000)->Unit(benchmark::kMillisecond);

void BM_ImportCommand100000(benchmark::State& state) {
  bench::offscreenApplication();
  QTemporaryDir dir;
  {
    test::GermanDates dates;
    EntryTable source;
    fill(source, 100000);
    const std::string text = exportText(source, dates.format);
    // The file object ends with this block, which flushes and closes the file before the first
    // import reads it.
    QFile file(dir.filePath("import.txt"));
    file.open(QIODevice::WriteOnly);
    file.write(text.data(), static_cast<qint64>(text.size()));
  }
  for (auto _ : state) {
    state.PauseTiming();
    auto w = std::make_unique<Window>(0);
    ui::TableExchange exchange(w->window.form, w->window.grid(), w->window.host);
    ui::Dialogs::pushAnswer(QMessageBox::Ok);
    state.ResumeTiming();
    exchange.importFrom(dir.filePath("import.txt"));
    QApplication::processEvents();
    state.PauseTiming();
    w.reset();
    state.ResumeTiming();
  }
  ui::Dialogs::reset();
}
BENCHMARK(BM_ImportCommand100000)->Unit(benchmark::kMillisecond);

} // namespace
