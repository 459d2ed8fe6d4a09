// Editing the main window's table of 100,000 entries: a keystroke in a cell editor, the cursor
// moving to another row (which checks the row it leaves), and a new entry typed to completion.

#include "bench/large_table.h"
#include "core/clock.h"
#include "core/date_format.h"
#include "tests/ui/find_widget.h"
#include "ui/entry_table_view.h"
#include "ui/main_window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTextEdit>
#include <benchmark/benchmark.h>

using namespace festorin;
using festorin::ui::MainWindow;

namespace {

constexpr int kEntries = festorin::bench::kLargeTableEntries;
using festorin::bench::largeTableEntry;
using festorin::test::widget;
using festorin::ui::EntryTableView;

// The main window in edit mode over 100,000 entries; the calendar and the counts do nothing.
struct Editing {
  SystemClock clock;
  DateFormat format{clock, DateNames{}};
  MainWindow form;
  Editing() {
    format.initDateFormat("dd.MM.yy", ".");
    {
      TableBatch batch(form.entries());
      for (int i = 0; i < kEntries; ++i)
        form.entries().appendEntry(largeTableEntry(i));
      form.entries().numberRows();
    }
    form.linkEditing({&format, &clock, [] { return CategoryView::Group; }, [](int) {}, [](int) {},
                      [] {}, [] {}});
    widget<QTextEdit>(form, "reportView")->hide();
    widget<EntryTableView>(form, "entryView")->show();
    form.show();
    QApplication::processEvents();
  }
};

Editing& editing() {
  festorin::bench::offscreenApplication();
  static Editing instance;
  return instance;
}

void sendKey(QWidget* target, int key, const QString& text = {}) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(target, &release);
}

void BM_KeystrokeInCellEditor(benchmark::State& state) {
  Editing& e = editing();
  EntryTableView* grid = widget<EntryTableView>(e.form, "entryView");
  grid->setCurrentCell(ColFirstName, kEntries / 2);
  grid->edit(grid->currentIndex());
  QWidget* editor = QApplication::focusWidget();
  for (auto _ : state) {
    sendKey(editor, Qt::Key_X, "x");
    sendKey(editor, Qt::Key_Backspace);
    QApplication::processEvents();
  }
  e.form.closeCellEditor();
}
BENCHMARK(BM_KeystrokeInCellEditor)->Unit(benchmark::kMicrosecond);

void BM_MoveToAnotherRow(benchmark::State& state) {
  Editing& e = editing();
  EntryTableView* grid = widget<EntryTableView>(e.form, "entryView");
  int row = kEntries / 2;
  for (auto _ : state) {
    row = row == kEntries / 2 ? kEntries / 2 + 1 : kEntries / 2;
    grid->setCurrentCell(ColDate, row);
    QApplication::processEvents();
  }
}
BENCHMARK(BM_MoveToAnotherRow)->Unit(benchmark::kMicrosecond);

void BM_TypeNewEntry(benchmark::State& state) {
  Editing& e = editing();
  EntryTableView& grid = *widget<EntryTableView>(e.form, "entryView");
  for (auto _ : state) {
    const int last = e.form.entries().newEntryRow();
    grid.setCurrentCell(ColDate, last);
    grid.edit(grid.currentIndex());
    for (QChar c : QString("5.3.70"))
      sendKey(QApplication::focusWidget(), 0, c);
    e.form.closeCellEditor();
    grid.setCurrentCell(ColFirstName, last);
    grid.edit(grid.currentIndex());
    sendKey(QApplication::focusWidget(), Qt::Key_E, "E");
    e.form.closeCellEditor(); // promotes the row
    QApplication::processEvents();
  }
  state.counters["rows"] = grid.rowCount();
}
BENCHMARK(BM_TypeNewEntry)->Unit(benchmark::kMicrosecond);

} // namespace
