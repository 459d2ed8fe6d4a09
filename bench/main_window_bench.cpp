// The main window on real data files: switching the category view and sorting by a header
// click with 100,000 entries, and starts with 1,000 to 1,000,000 entries until the window is shown.

#include "bench/large_table.h"
#include "core/day_number.h"
#include "tests/ui/find_widget.h"
#include "ui/entry_table_view.h"
#include "ui/main_window.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <memory>
#include <string>
#include <sys/resource.h>

using festorin::test::widget;
using festorin::ui::EntryTableView;
using festorin::ui::MainWindow;

namespace {

// A program folder whose group file holds `entries` entries, half of them in the private file,
// and the default holidays generated at the first start.
struct ProgramFolder {
  QTemporaryDir dir;
  festorin::FixedClock clock{festorin::dayNumber({2001, 12, 17}) + 10.0 / 24};

  explicit ProgramFolder(int entries) {
    QDir(dir.path()).mkpath("home/Hans/.config");
    write("festori0.INI", ";Hans\r\n[Festorin-Liste]\r\n", entries / 2, 0);
    write("festorinHans.ini", ";Hans\r\n[Festorin-Liste]\r\n", entries - entries / 2, entries / 2);
  }

  void write(const QString& name, std::string text, int count, int first) const {
    for (int i = first; i < first + count; ++i) {
      const int day = 1 + i % 28;
      const int month = 1 + (i / 28) % 12;
      text += "Vorname " + std::to_string(i) + "\tName " + std::to_string(i % 997) + "\t" +
              (day < 10 ? "0" : "") + std::to_string(day) + "." + (month < 10 ? "0" : "") +
              std::to_string(month) + "." + std::to_string(1930 + i % 80) + "\r\n";
    }
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(text.data(), qint64(text.size())) != qint64(text.size()))
      std::abort();
  }

  festorin::StartInputs inputs() const {
    const std::string home = dir.filePath("home/Hans").toStdString();
    return {dir.filePath("festorin").toStdString(), home + "/.config/autostart", home + "/Desktop",
            dir.filePath("etc").toStdString(), "Hans"};
  }
};

// Started, shown and switched to the table.
struct EditWindow {
  ProgramFolder folder{festorin::bench::kLargeTableEntries};
  MainWindow form{folder.clock};
  EditWindow() {
    if (form.start({folder.inputs(), "?", false}) != MainWindow::StartOutcome::Show)
      std::abort();
    form.show();
    form.toggleEditMode();
    QApplication::processEvents();
  }
};

EditWindow& editWindow() {
  festorin::bench::offscreenApplication();
  static EditWindow window;
  return window;
}

void paint(MainWindow& form) {
  widget<EntryTableView>(form, "entryView")->viewport()->repaint();
  widget<QTreeWidget>(form, "categoryTree")->viewport()->repaint();
}

void click(QWidget* widget, QPoint at) {
  for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    const bool down = type == QEvent::MouseButtonPress;
    QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton,
                      down ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
  }
}

double peakMegabytes() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  return double(usage.ru_maxrss) / 1024;
}

// Alles to Gruppe and back: 50,000 rows leave and come back into the table each time.
void BM_SwitchCategoryView(benchmark::State& state) {
  EditWindow& w = editWindow();
  QTreeWidget* tree = widget<QTreeWidget>(w.form, "categoryTree");
  QTreeWidgetItem* all = tree->topLevelItem(0);
  QTreeWidgetItem* nodes[] = {all->child(0), all};
  int next = 0;
  for (auto _ : state) {
    tree->setCurrentItem(nodes[next]);
    paint(w.form);
    next = 1 - next;
  }
  state.counters["rows"] = w.form.entries().visibleEntryCount();
}
BENCHMARK(BM_SwitchCategoryView)->Unit(benchmark::kMillisecond);

// F4 and F4 again: to the report, which is built over all entries, and back to the table.
void BM_SwitchToReportAndBack(benchmark::State& state) {
  EditWindow& w = editWindow();
  int lines = 0;
  QPlainTextEdit* report = widget<QPlainTextEdit>(w.form, "reportView");
  for (auto _ : state) {
    w.form.toggleEditMode();
    report->viewport()->repaint();
    lines = report->document()->blockCount();
    w.form.toggleEditMode();
    paint(w.form);
  }
  state.counters["report lines"] = lines;
}
BENCHMARK(BM_SwitchToReportAndBack)->Unit(benchmark::kMillisecond);

// A click in the middle of column 1's header: ascending, descending, month order in turn.
void BM_SortByHeaderClick(benchmark::State& state) {
  EditWindow& w = editWindow();
  QTreeWidget* tree = widget<QTreeWidget>(w.form, "categoryTree");
  tree->setCurrentItem(tree->topLevelItem(0)); // all 100,000 shown
  EntryTableView* grid = widget<EntryTableView>(w.form, "entryView");
  QWidget* header = grid->horizontalHeader()->viewport();
  const QPoint middle(grid->horizontalHeader()->sectionViewportPosition(0) + grid->colWidth(1) / 2,
                      10);
  for (auto _ : state) {
    click(header, middle);
    paint(w.form);
  }
  state.counters["rows"] = w.form.entries().visibleEntryCount();
}
BENCHMARK(BM_SortByHeaderClick)->Unit(benchmark::kMillisecond);

// From the window's creation until it has been shown and painted, with the report of about a
// ninth of the entries. peak_MB is the process's peak so far: run one size alone to read it.
void BM_Start(benchmark::State& state) {
  festorin::bench::offscreenApplication();
  ProgramFolder folder(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    auto form = std::make_unique<MainWindow>(folder.clock);
    if (form->start({folder.inputs(), "?", false}) != MainWindow::StartOutcome::Show)
      std::abort();
    form->show();
    form->repaint();
    QApplication::processEvents();
    state.PauseTiming();
    form.reset();
    state.ResumeTiming();
  }
  state.counters["peak_MB"] = peakMegabytes();
}
BENCHMARK(BM_Start)->Arg(1'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

// A session with 1,000,000 entries as a user goes through it: start, F4, three sorts by a
// header click, every category view. Each step's time is a counter, slowest_ms the slowest of
// them; run it alone to read peak_MB.
void BM_SessionWithAMillionEntries(benchmark::State& state) {
  festorin::bench::offscreenApplication();
  ProgramFolder folder(1'000'000);
  const char* const steps[] = {"1_start_ms",   "2_f4_ms",       "3_sort_ms",
                               "4_sort_ms",    "5_sort_ms",     "6_group_ms",
                               "7_private_ms", "8_holidays_ms", "9_all_ms"};
  double slowest = 0;
  for (auto _ : state) {
    QElapsedTimer step;
    int done = 0;
    const auto measure = [&] {
      const double ms = double(step.nsecsElapsed()) / 1e6;
      slowest = std::max(slowest, ms);
      state.counters[steps[done++]] = ms;
      step.restart();
    };
    step.start();
    auto window = std::make_unique<MainWindow>(folder.clock);
    MainWindow& form = *window;
    if (form.start({folder.inputs(), "?", false}) != MainWindow::StartOutcome::Show)
      std::abort();
    form.show();
    form.repaint();
    QApplication::processEvents();
    measure();
    form.toggleEditMode();
    paint(form);
    measure();
    EntryTableView* grid = widget<EntryTableView>(form, "entryView");
    QWidget* header = grid->horizontalHeader()->viewport();
    const QPoint middle(grid->colWidth(1) / 2, 10);
    for (int i = 0; i < 3; ++i) {
      click(header, middle);
      paint(form);
      measure();
    }
    QTreeWidget* tree = widget<QTreeWidget>(form, "categoryTree");
    QTreeWidgetItem* all = tree->topLevelItem(0);
    for (QTreeWidgetItem* node : {all->child(0), all->child(1), tree->topLevelItem(1), all}) {
      tree->setCurrentItem(node);
      paint(form);
      measure();
    }
    state.PauseTiming(); // the window's end is no step of the session
    window.reset();
    state.ResumeTiming();
  }
  state.counters["slowest_ms"] = slowest;
  state.counters["peak_MB"] = peakMegabytes();
}
BENCHMARK(BM_SessionWithAMillionEntries)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
