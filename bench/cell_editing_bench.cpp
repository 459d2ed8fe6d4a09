// Editing a table of 100,000 entries: a keystroke in a cell editor, the cursor
// moving to another row (which checks the row it leaves), and a new entry typed to completion.

#include "bench/large_table.h"
#include "core/clock.h"
#include "core/date_format.h"
#include "ui/cell_editing_controller.h"
#include "ui/entry_table_view.h"
#include "ui/window_key_preview.h"

#include <QApplication>
#include <QKeyEvent>
#include <QVBoxLayout>
#include <benchmark/benchmark.h>

using namespace festorin;

namespace {

constexpr int kEntries = festorin::bench::kLargeTableEntries;
using festorin::bench::largeTableEntry;
using festorin::ui::EntryTableView;

// The table's editing over 100,000 entries in a window of its own; the calendar and the counts
// do nothing.
struct Editing : ui::CellEditingHost {
  SystemClock clock;
  DateFormat format{clock, DateNames{}};
  EntryTable table;
  QWidget window;
  // The window is the grid's parent and deletes it, so this plain pointer must not be deleted
  // here.
  EntryTableView* grid = new EntryTableView(&window);
  ui::CellEditingController* editing = nullptr;

  // The order matters: the date format is set before anything is shown, the table is filled before
  // the controller starts to work on it, and the events are processed last, so that the first
  // layout and painting do not fall into a measurement.
  Editing() {
    format.initDateFormat("dd.MM.yy", ".");
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(grid);
    grid->setTable(&table);
    {
      // The batch ends with this block, so the grid has taken in all the entries before the
      // controller is made.
      TableBatch batch(table);
      for (int i = 0; i < kEntries; ++i)
        table.appendEntry(largeTableEntry(i));
    }
    editing = new ui::CellEditingController(table, *grid, *this, &window);
    // Key presses reach the controller through the window's preview, as the benchmarks send their
    // keys to the cell editor and never call the controller for them.
    QObject::connect(new ui::WindowKeyPreview(window), &ui::WindowKeyPreview::keyPressPreview,
                     editing, &ui::CellEditingController::previewKey);
    window.resize(639, 369);
    window.show();
    QApplication::processEvents();
  }
  // Takes the table away from the grid while both still exist. After this body the members go in
  // reverse order: first the window with the grid in it, then the table.
  ~Editing() override { grid->setTable(nullptr); }

  CategoryView shownView() const override { return CategoryView::Group; }
  const DateFormat& dateFormat() const override { return format; }
  int today() const override { return clock.today(); }
  bool evaluationMode() const override { return false; }
  void showDateInCalendar(int) override {}
  void showRowInCalendar(int) override {}
  void showCounts() override {}
  void cutSelectedRows() override {}
};

// The application must exist before the first widget, hence the call ahead of the static. The
// 100,000 entries are built once, at the first call, and shared by the benchmarks here, so what
// one of them changes in the table stays for the next.
Editing& editing() {
  festorin::bench::offscreenApplication();
  static Editing instance;
  return instance;
}

// Sends press and release directly to the widget, so both are handled before this returns. The
// text is what an editor inserts; the key code alone types nothing.
void sendKey(QWidget* target, int key, const QString& text = {}) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(target, &release);
}

void BM_KeystrokeInCellEditor(benchmark::State& state) {
  Editing& e = editing();
  EntryTableView* grid = e.grid;
  grid->setCurrentCell(ColFirstName, kEntries / 2);
  grid->edit(grid->currentIndex());
  // Opening the editor gives it the focus, so this has to come after edit(). The pointer holds for
  // the whole loop because the editor is closed only after it.
  QWidget* editor = QApplication::focusWidget();
  for (auto _ : state) {
    sendKey(editor, Qt::Key_X, "x");
    // Takes the x back, so the text is as long after an iteration as before it. One iteration
    // therefore measures two keystrokes.
    sendKey(editor, Qt::Key_Backspace);
    QApplication::processEvents();
  }
  e.editing->closeCellEditor();
}
BENCHMARK(BM_KeystrokeInCellEditor)->Unit(benchmark::kMicrosecond);

void BM_MoveToAnotherRow(benchmark::State& state) {
  Editing& e = editing();
  EntryTableView* grid = e.grid;
  int row = kEntries / 2;
  for (auto _ : state) {
    // Switches between rows 50,000 and 50,001 in the middle of the table. The first iteration
    // already goes to 50,001, so each one really leaves a row.
    row = row == kEntries / 2 ? kEntries / 2 + 1 : kEntries / 2;
    grid->setCurrentCell(ColDate, row);
    QApplication::processEvents();
  }
}
BENCHMARK(BM_MoveToAnotherRow)->Unit(benchmark::kMicrosecond);

// Types an entry as a user does: the date first, then a first name. Each iteration leaves one more
// entry in the shared table, so the table grows while it is measured.
void BM_TypeNewEntry(benchmark::State& state) {
  Editing& e = editing();
  EntryTableView& grid = *e.grid;
  for (auto _ : state) {
    // Asked anew each time, because the row filled in the last iteration has become an entry and
    // the empty row has moved down.
    const int last = e.table.newEntryRow();
    grid.setCurrentCell(ColDate, last);
    grid.edit(grid.currentIndex());
    // Six keystrokes with key code 0: only their text counts. The focus widget is looked up for
    // each of them.
    for (QChar c : QString("5.3.70"))
      sendKey(QApplication::focusWidget(), 0, c);
    e.editing->closeCellEditor();
    grid.setCurrentCell(ColFirstName, last);
    grid.edit(grid.currentIndex());
    sendKey(QApplication::focusWidget(), Qt::Key_E, "E");
    e.editing->closeCellEditor(); // promotes the row
    QApplication::processEvents();
  }
  // Shows how far the table has grown by the end of the run.
  state.counters["rows"] = grid.rowCount();
}
BENCHMARK(BM_TypeNewEntry)->Unit(benchmark::kMicrosecond);

} // namespace
