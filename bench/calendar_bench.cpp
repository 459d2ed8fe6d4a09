// A month change of the calendar with 10,000 marks in its lists: the model's layout and the
// mark lookups of a whole day grid, re-marking a month, and the widget painting the new month.

#include "bench/offscreen_application.h"
#include "calendar/model/calendar_model.h"
#include "calendar/widget/month_calendar.h"
#include "core/day_number.h"

#include <QKeyEvent>
#include <benchmark/benchmark.h>
#include <random>

using namespace festorin;
using namespace festorin::calendar;

namespace {

constexpr int kMarks = 10000;

// Marks spread over 30 years, in no order.
std::vector<Mark> someMarks() {
  // The fixed seed yields the same marks in each run, so timings of different runs compare.
  std::mt19937 random(42);
  std::uniform_int_distribution<int> day(dayNumber(2000, 1, 1), dayNumber(2029, 12, 31));
  std::vector<Mark> marks;
  // Every third mark gets colour -2, the others -1; the hints differ in each mark, so no two texts
  // are alike.
  for (int i = 0; i < kMarks; ++i)
    marks.push_back({day(random), i % 3 == 0 ? -2 : -1, "Eintrag " + std::to_string(i)});
  return marks;
}

// A template so that the bare model and the widget take the same marks through the same call. The
// kind alternates with the index, so 10,000 marks make 5,000 of each kind.
template <typename Calendar> void addMarks(Calendar& c, const std::vector<Mark>& marks) {
  for (std::size_t i = 0; i < marks.size(); ++i)
    c.addMark(static_cast<MarkKind>(i % 2), marks[i].color, marks[i].date, marks[i].hint);
}

// What painting the grid and hovering asks of the model.
int lookUpGrid(const CalendarModel& m) {
  int sum = 0;
  for (int cell = 1; cell <= kCellCount; ++cell) {
    if (!m.isDayOfMonth(cell))
      continue;
    const int date = m.cellDate(cell);
    sum += m.dayColor(date) + m.hasCornerMark(date) + m.weekNumberOf(date);
    sum += int(m.hintText(date).size());
  }
  return sum;
}

// The loop starts in January 2015 and moves on a month per iteration. On reaching January 2029 it
// jumps back, so after 168 changes the months repeat and stay inside the years that have marks.
// The jump back is timed too, but happens too rarely to weigh.
void MonthChangeInTheModel(benchmark::State& state) {
  CalendarModel model(2, 4);
  model.setOnlyValidDates(true);
  model.setDate(dayNumber(2015, 1, 31));
  addMarks(model, someMarks());
  for (auto _ : state) {
    model.moveBy(model.distance(Step::MonthForward, 0));
    benchmark::DoNotOptimize(lookUpGrid(model));
    if (model.year() > 2028)
      model.setDate(dayNumber(2015, 1, 31));
  }
}
BENCHMARK(MonthChangeInTheModel)->Unit(benchmark::kMicrosecond);

void RemarkingTenThousandMarks(benchmark::State& state) {
  CalendarModel model;
  const std::vector<Mark> marks = someMarks();
  for (auto _ : state) {
    model.clearMarks();
    addMarks(model, marks);
    // One lookup in each kind's list belongs to the timing, so that work a list might put off
    // until it is first asked is counted as well.
    benchmark::DoNotOptimize(model.marks(MarkKind::Colour).find(marks[0].date) +
                             model.marks(MarkKind::Corner).find(0));
  }
}
BENCHMARK(RemarkingTenThousandMarks)->Unit(benchmark::kMillisecond);

void MonthChangePaintedByTheWidget(benchmark::State& state) {
  bench::offscreenApplication();
  FixedClock clock(dayNumber(2015, 1, 31));
  MonthCalendar calendar;
  calendar.setClock(clock);
  calendar.resize(182, 142);
  calendar.setShowWeekNumbers(true);
  calendar.setOnlyValidDates(true);
  addMarks(calendar, someMarks());
  calendar.show();
  // One event on the stack serves all iterations: sendEvent handles it at once and does not take
  // ownership, unlike postEvent.
  QKeyEvent pageDown(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
  for (auto _ : state) {
    QCoreApplication::sendEvent(&calendar, &pageDown);
    if (calendar.model().year() > 2028)
      calendar.setDate(dayNumber(2015, 1, 31));
  }
}
// The count is fixed at 2000 month changes, nearly twelve rounds through the 168 months.
BENCHMARK(MonthChangePaintedByTheWidget)->Unit(benchmark::kMicrosecond)->Iterations(2000);

} // namespace
