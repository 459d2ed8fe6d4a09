// Showing a month with 100,000 entries in the table: the marks of the month's persons and
// holidays, the Easter dates of a new year and the holiday list, alone and through the calendar.

#include "bench/offscreen_application.h"
#include "calendar/widget/month_calendar.h"
#include "core/clock.h"
#include "core/date_format.h"
#include "core/day_number.h"
#include "core/entry_table.h"
#include "core/holiday_rows.h"
#include "core/internal_date.h"
#include "core/month_marks.h"
#include "core/settings.h"
#include "ui/calendar_coupling.h"
#include "ui/entry_table_view.h"

#include <QTextEdit>
#include <benchmark/benchmark.h>
#include <random>

using namespace festorin;

namespace {

constexpr int kEntries = 100000;

DateNames benchNames() {
  DateNames names;
  for (int m = 0; m < 12; ++m)
    names.longMonths[m] = names.shortMonths[m] = "M" + std::to_string(m + 1);
  return names;
}

// Persons born 1930 to 2010, one in five without a year, and the default holidays; the last
// tenth of the persons is parked, as in a category view.
void fillTable(EntryTable& table, const DateFormat& format) {
  std::mt19937 random(7);
  std::uniform_int_distribution<int> born(dayNumber(1930, 1, 1), dayNumber(2010, 12, 31));
  const int shown = kEntries * 9 / 10;
  for (int i = 0; i < kEntries; ++i) {
    Row row;
    row[ColFirstName] = "Vorname" + std::to_string(i);
    row[ColName] = "Name" + std::to_string(i);
    row[ColCategory] = i % 2 ? "G" : "P";
    row[ColInternalDate] = dateToInternal(born(random));
    if (i % 5 == 0)
      row[ColInternalDate].replace(6, 4, "0004");
    row[ColDate] = format.internalToDisplay(row[ColInternalDate]);
    if (i < shown) {
      table.appendEntry(row);
    } else {
      Grid& parked = table.parked();
      parked.setRowCount(parked.rowCount() + 1);
      parked.setRow(parked.rowCount() - 2, row);
    }
  }
  addDefaultHolidays(table, format);
}

struct Fixture {
  Fixture() : format(clock, benchNames()) {
    format.initDateFormat("dd.MM.yyyy", ".");
    fillTable(table, format);
  }
  FixedClock clock{double(dayNumber(2002, 3, 10))};
  DateFormat format;
  EntryTable table;
  Settings settings;
};

// Every month of 2001 to 2004 in turn: a new year every twelfth time.
int monthDate(int i) {
  return dayNumber(2001 + (i / 12) % 4, i % 12 + 1, 1);
}

void MarkingAMonth(benchmark::State& state) {
  Fixture f;
  int i = 0, previousYear = 1899;
  for (auto _ : state) {
    const CivilDate month = civilDate(monthDate(i++));
    benchmark::DoNotOptimize(
        newMonthMarks(f.table, f.format, f.settings, previousYear, month.year, month.month));
    previousYear = month.year;
  }
}
BENCHMARK(MarkingAMonth)->Unit(benchmark::kMillisecond);

struct NoWindow : ui::CouplingHost {
  bool evaluationMode() const override { return true; }
  void showReport() override {}
  void promoteNewEntryRow(int) override {}
  void endCellEditing() override {}
  void dropStayOnTop() override {}
};

// The whole month change as the user sees it: the calendar marks and paints the month, the
// list under it is filled.
void ShowingAMonthInTheCalendar(benchmark::State& state) {
  bench::offscreenApplication();
  Fixture f;
  QWidget window;
  auto* calendar = new calendar::MonthCalendar(&window);
  calendar->setClock(f.clock);
  calendar->setGeometry(8, 8, 182, 142);
  calendar->setOnlyValidDates(true);
  calendar->setShowWeekNumbers(true);
  auto* holidayList = new QTextEdit(&window);
  holidayList->setGeometry(8, 152, 180, 53);
  auto* grid = new ui::EntryTableView(&window);
  grid->setGeometry(200, 8, 400, 300);
  grid->setTable(&f.table);
  NoWindow host;
  ui::CalendarCoupling coupling({calendar, holidayList, grid}, f.table, f.format, f.settings,
                                f.clock, host, &window);
  window.show();
  QCoreApplication::processEvents();
  int i = 0;
  for (auto _ : state)
    coupling.showDateInCalendar(monthDate(i++) + 9);
  state.counters["marks"] = double(calendar->model().marks(MarkKind::Colour).size() +
                                   calendar->model().marks(MarkKind::Corner).size());
  grid->setTable(nullptr);
}
BENCHMARK(ShowingAMonthInTheCalendar)->Unit(benchmark::kMillisecond);

} // namespace
