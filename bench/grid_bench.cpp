// The entry table grid with 100,000 entries: resetting the view (as sorting and filtering do),
// scrolling, single appends and deletes, and fitting a column to its widest text.

#include "bench/large_table.h"
#include "ui/entry_table_view.h"

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>
#include <benchmark/benchmark.h>
#include <memory>

using festorin::EntryTable;
using festorin::TableBatch;
using festorin::ui::EntryTableView;

namespace {

constexpr int kEntries = festorin::bench::kLargeTableEntries;
using festorin::bench::largeTableEntry;

// One table of 100,000 entries shown in a grid of the main window's size.
struct Shown {
  EntryTable table;
  EntryTableView grid;
  Shown() {
    {
      TableBatch batch(table);
      for (int i = 0; i < kEntries; ++i)
        table.appendEntry(largeTableEntry(i));
    }
    grid.setTable(&table);
    grid.resize(429, 310);
    grid.show();
    QApplication::processEvents();
  }
  ~Shown() { grid.setTable(nullptr); }
};

Shown& shown() {
  festorin::bench::offscreenApplication();
  static Shown instance;
  return instance;
}

void BM_ResetAndScrollToEnd(benchmark::State& state) {
  Shown& s = shown();
  for (auto _ : state) {
    { TableBatch batch(s.table); }
    s.grid.scrollToBottom();
    s.grid.viewport()->repaint();
    s.grid.verticalHeader()->viewport()->repaint();
  }
  state.counters["rows"] = s.grid.rowCount();
}
BENCHMARK(BM_ResetAndScrollToEnd)->Unit(benchmark::kMillisecond);

// Page by page through the table, painting each page.
void BM_ScrollOnePage(benchmark::State& state) {
  Shown& s = shown();
  int top = 1;
  for (auto _ : state) {
    top = top + s.grid.visibleRowCount() < s.grid.rowCount() ? top + s.grid.visibleRowCount() : 1;
    s.grid.setTopRow(top);
    s.grid.viewport()->repaint();
    s.grid.verticalHeader()->viewport()->repaint();
  }
}
BENCHMARK(BM_ScrollOnePage)->Unit(benchmark::kMicrosecond);

void BM_AppendAndDeleteLastEntry(benchmark::State& state) {
  Shown& s = shown();
  for (auto _ : state) {
    s.table.appendEntry(largeTableEntry(0));
    s.table.deleteEntry(s.table.visibleEntryCount());
    QApplication::processEvents();
  }
}
BENCHMARK(BM_AppendAndDeleteLastEntry)->Unit(benchmark::kMicrosecond);

// Every following row moves up one: the worst single delete.
void BM_DeleteFirstEntry(benchmark::State& state) {
  Shown& s = shown();
  for (auto _ : state) {
    s.table.deleteEntry(1);
    QApplication::processEvents();
    state.PauseTiming();
    s.table.appendEntry(largeTableEntry(1));
    QApplication::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_DeleteFirstEntry)->Unit(benchmark::kMillisecond);

// Column 1 holds 100,000 different first names, the worst case; column 2 977 surnames.
void BM_FitColumnOverAllRows(benchmark::State& state) {
  Shown& s = shown();
  const int column = static_cast<int>(state.range(0));
  const int border = s.grid.columnLeft(column) + s.grid.colWidth(column);
  for (auto _ : state) {
    // A double click on the column's right border in the header row.
    QWidget* header = s.grid.horizontalHeader()->viewport();
    const QPoint local(border - s.grid.colWidth(0) - EntryTableView::kGridLineWidth, 10);
    for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                      QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
      const bool down = type != QEvent::MouseButtonRelease;
      QMouseEvent event(type, local, header->mapToGlobal(local), Qt::LeftButton,
                        down ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
      QApplication::sendEvent(header, &event);
    }
    state.PauseTiming();
    state.counters["width"] = s.grid.colWidth(column);
    s.grid.setColWidth(column, EntryTableView::kDefaultColWidth);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_FitColumnOverAllRows)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace
