/*
 * Checks the calendar's model on its own: the selected date, the day in each cell, the colours and
 * hints that marks give, and what the listener hears. The fixture connects a Recorder that writes
 * callbacks as lines of text, so a test can compare both the calls and their order. Tests usually
 * call show() first, which selects a date and empties the log, so that the expected lines come
 * from the step under test alone. setDate() is the owner's way to set the date and reports no
 * change, while moveBy(), chooseMonth() and chooseYear() act for the user and do report one.
 */
#include "calendar/model/calendar_model.h"

#include "core/day_number.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace festorin;
using namespace festorin::calendar;

namespace {

// Records what the model asks of its widget, in order.
struct Recorder : CalendarListener {
  std::vector<std::string> log;
  // Must be set before the first callback, because beforeNewMonth() reads the shown and the
  // previous year through it.
  const CalendarModel* model = nullptr;
  void redraw(RedrawPart part) override {
    log.push_back("redraw " + std::to_string(static_cast<int>(part)));
  }
  // Reads the model during the call, so the logged text also shows that the new year is already in
  // place before the month is laid out.
  void beforeNewMonth(int from, int till) override {
    log.push_back("before " + text(from) + ".." + text(till) + " shown " +
                  std::to_string(model->year()) + " previous " +
                  std::to_string(model->previousYear()));
  }
  void afterNewMonth(int from, int till) override {
    log.push_back("after " + text(from) + ".." + text(till));
  }
  void dateChanged() override { log.push_back("change"); }
  static std::string text(int date) {
    const CivilDate d = civilDate(date);
    return std::to_string(d.year) + "-" + std::to_string(d.month) + "-" + std::to_string(d.day);
  }
  int count(const std::string& prefix) const {
    int n = 0;
    // With position 0, rfind() can match only at the start of a line, so the prefix is not found
    // further inside the text.
    for (const auto& line : log)
      n += line.rfind(prefix, 0) == 0;
    return n;
  }
};

class CalendarModelTest : public ::testing::Test {
protected:
  // The two arguments come back as startOfWeek() and firstWeekMinDays(). Weekday 2 is Monday,
  // since Sunday is 1.
  CalendarModelTest() : model(2, 4) {
    recorder.model = &model;
    model.setListener(&recorder);
  }
  void show(int y, int m, int d) {
    model.setDate(dayNumber(y, m, d));
    recorder.log.clear();
  }
  std::string selected() const { return Recorder::text(model.date()); }

  CalendarModel model;
  Recorder recorder;
};

} // namespace

TEST_F(CalendarModelTest, InitialValues) {
  EXPECT_EQ(model.date(), 0);
  EXPECT_EQ(model.previousYear(), 1899);
  EXPECT_EQ(model.keyRepeat(), 100);
  EXPECT_FALSE(model.onlyMonth());
  EXPECT_FALSE(model.onlyValidDates());
  EXPECT_FALSE(model.showWeekNumbers());
  EXPECT_TRUE(model.showToday());
  EXPECT_EQ(model.startOfWeek(), 2);
  // With weeks that start on Monday, this value and two weekend days give Saturday and Sunday, the
  // days that DayColourRules expects in red.
  EXPECT_EQ(model.startOfWeekEnd(), 6);
  EXPECT_EQ(model.weekEndDays(), 2);
  EXPECT_EQ(model.firstWeekMinDays(), 4);
  EXPECT_EQ(model.lastMouseButton(), MouseButton::Left);
  EXPECT_EQ(model.holidayColor(), rgbValue(128, 0, 255));
  const CalendarColors& c = model.colors();
  EXPECT_EQ(c.arrowColor(), rgbValue(0, 0, 0));
  EXPECT_EQ(c.datesColor(), rgbValue(0, 0, 0));
  EXPECT_EQ(c.weekEndColor(), rgbValue(255, 0, 0));
  EXPECT_EQ(c.titleColor(), rgbValue(0, 0, 128));
  EXPECT_EQ(c.validColor(), rgbValue(0, 0, 255));
}

// Both bounds are inclusive: February 2024 is a leap month and ends on the 29th. The move starts
// from date 0, which is why the previous year is 1899.
TEST_F(CalendarModelTest, NewMonthFiresAroundItsLayoutWithTheMonthsBounds) {
  model.setDate(dayNumber(2024, 2, 10));
  EXPECT_EQ(recorder.log, (std::vector<std::string>{
                              "before 2024-2-1..2024-2-29 shown 2024 previous 1899",
                              "redraw 3",
                              "after 2024-2-1..2024-2-29",
                              "redraw 5",
                          }));
  recorder.log.clear();
  model.setDate(dayNumber(2024, 2, 11));
  EXPECT_EQ(recorder.log, (std::vector<std::string>{"redraw 5"})) << "same month";
}

TEST_F(CalendarModelTest, SettingTheSameDateDoesNothingAndTimeOfDayIsCut) {
  show(2024, 3, 15);
  model.setDate(dayNumber(2024, 3, 15));
  model.setDate(dayNumber(2024, 3, 15) + 0.75);
  EXPECT_TRUE(recorder.log.empty());
  // The fraction is cut, not rounded, so 0.99 does not reach the 17th. The day does change here,
  // unlike in the two calls above.
  model.setDate(dayNumber(2024, 3, 16) + 0.99);
  EXPECT_EQ(model.date(), dayNumber(2024, 3, 16));
  EXPECT_EQ(recorder.count("change"), 0) << "the owner's date is no user move";
}

TEST_F(CalendarModelTest, ClearingAndRestoringTheDateLaysOutTheMonthAgain) {
  show(2024, 3, 15);
  const int firstCell = model.firstCell();
  model.setDate(0);
  EXPECT_EQ(model.date(), 0);
  EXPECT_EQ(model.month(), 3) << "the month stays on show";
  EXPECT_EQ(model.firstCell(), firstCell);
  EXPECT_EQ(recorder.log, (std::vector<std::string>{"redraw 5"}));
  recorder.log.clear();
  model.setDate(dayNumber(2024, 3, 15));
  // The month events fire although March never left the screen, because the date before was 0.
  EXPECT_EQ(recorder.count("before"), 1);
  EXPECT_EQ(model.previousYear(), 1899);
}

// 1 February 2021 is a Monday, so day 1 falls in cell 1 and day 28 ends row 4.
TEST_F(CalendarModelTest, CellsOfFebruary2021FillExactlyFourRows) {
  show(2021, 2, 1);
  EXPECT_EQ(model.firstCell(), 1);
  for (int cell = 1; cell <= 28; ++cell)
    EXPECT_EQ(model.cellDay(cell), cell);
  for (int cell = 29; cell <= kCellCount; ++cell)
    EXPECT_FALSE(model.isDayOfMonth(cell)) << cell;
}

// 1 December 2024 is a Sunday, the seventh column when weeks start on Monday. A day's cell is
// firstCell() + day - 1, so the 24th sits in 7 + 23 = 30 and the 31st in 7 + 30 = 37, the highest
// cell a month can need.
TEST_F(CalendarModelTest, ThirtyOneDaysFromTheLastColumnEndInCell37) {
  show(2024, 12, 24);
  EXPECT_EQ(model.firstCell(), 7);
  EXPECT_EQ(model.cellDay(6), 0);
  EXPECT_EQ(model.cellDay(7), 1);
  EXPECT_EQ(model.cellDay(37), 31);
  EXPECT_EQ(model.cellDate(37), dayNumber(2024, 12, 31));
  EXPECT_EQ(model.selectedCell(), 30);
  for (int cell = 38; cell <= kCellCount; ++cell)
    EXPECT_FALSE(model.isDayOfMonth(cell));
}

TEST_F(CalendarModelTest, MovesRememberTheCellsAndFireOnce) {
  show(2024, 12, 24);
  model.setHoverCell(12);
  model.moveBy(1);
  EXPECT_EQ(selected(), "2024-12-25");
  // Cell 30 is where the 24th was. It replaces 12 as the hover cell too. A move within the month
  // asks for no redraw and reports only the change.
  EXPECT_EQ(model.previousCell(), 30);
  EXPECT_EQ(model.hoverCell(), 30);
  EXPECT_EQ(recorder.log, (std::vector<std::string>{"change"}));
  recorder.log.clear();
  model.moveBy(0);
  EXPECT_TRUE(recorder.log.empty());
  // The 0 given as today has no effect on a month step. December has 31 days, so the distance is
  // 31 and leads from 25 December to 25 January.
  model.moveBy(model.distance(Step::MonthForward, 0));
  EXPECT_EQ(selected(), "2025-1-25");
  EXPECT_EQ(recorder.log, (std::vector<std::string>{
                              "before 2025-1-1..2025-1-31 shown 2025 previous 2024",
                              "redraw 3",
                              "after 2025-1-1..2025-1-31",
                              "change",
                          }));
}

TEST_F(CalendarModelTest, DistancesOfEveryStep) {
  const int today = dayNumber(2025, 6, 1);
  // From 31 January 2024 a month forward is only 29 days, capped at the end of February. A year
  // forward is 366 days because it crosses 29 February 2024, while a year back is 365.
  struct Case {
    Step step;
    const char* to;
  } cases[] = {
      {Step::DayBack, "2024-1-30"},    {Step::DayForward, "2024-2-1"},
      {Step::WeekBack, "2024-1-24"},   {Step::WeekForward, "2024-2-7"},
      {Step::MonthBack, "2023-12-31"}, {Step::MonthForward, "2024-2-29"},
      {Step::YearBack, "2023-1-31"},   {Step::YearForward, "2025-1-31"},
      {Step::Today, "2025-6-1"},
  };
  for (const auto& c : cases) {
    show(2024, 1, 31);
    model.moveBy(model.distance(c.step, today));
    EXPECT_EQ(selected(), c.to) << int(c.step);
  }
}

TEST_F(CalendarModelTest, TodayFromTheClearedDate) {
  show(2024, 1, 31);
  model.setDate(0);
  // With the date at 0 the move must span all the days up to today, not just the 21 days from 31
  // January, the last date shown, back to the 10th.
  model.moveBy(model.distance(Step::Today, dayNumber(2024, 1, 10)));
  EXPECT_EQ(selected(), "2024-1-10");
}

// A move that would leave the years 1 to 9999 is dropped whole, not shortened to the last day
// allowed, and the listener hears nothing. From 5 January of year 1, seven days back would end
// before that year.
TEST_F(CalendarModelTest, MovesStayWithinTheShownYears) {
  show(9999, 12, 15);
  model.moveBy(model.distance(Step::YearForward, 0));
  model.moveBy(model.distance(Step::MonthForward, 0));
  EXPECT_EQ(selected(), "9999-12-15");
  EXPECT_TRUE(recorder.log.empty());
  show(1, 1, 5);
  model.moveBy(-7);
  EXPECT_EQ(selected(), "1-1-5");
}

TEST_F(CalendarModelTest, OnlyMonthMovesToTheFirst) {
  show(2024, 3, 15);
  model.setOnlyMonth(true);
  model.moveBy(1);
  // One day on is 16 March, which is then replaced by the first of its month.
  EXPECT_EQ(selected(), "2024-3-1");
  model.moveBy(model.distance(Step::MonthForward, 0));
  EXPECT_EQ(selected(), "2024-4-1");
}

TEST_F(CalendarModelTest, ChangingTheFirstWeekdayShiftsEveryDayAndKeepsTheSelection) {
  show(2024, 12, 24);
  model.setStartOfWeek(1); // Sunday first
  EXPECT_EQ(model.firstCell(), 1);
  EXPECT_EQ(model.cellDay(1), 1);
  EXPECT_EQ(model.cellDay(31), 31);
  EXPECT_EQ(model.cellDate(model.selectedCell()), dayNumber(2024, 12, 24));
  EXPECT_EQ(recorder.log,
            (std::vector<std::string>{"before 2024-12-1..2024-12-31 shown 2024 "
                                      "previous 1899",
                                      "redraw 3", "after 2024-12-1..2024-12-31", "redraw 0"}))
      << "the last change of date came from another month";
  recorder.log.clear();
  model.moveBy(1);
  recorder.log.clear();
  model.setStartOfWeek(2);
  // The move from 24 to 25 December made the previous date one of the same month, so this time no
  // month events come with the new layout.
  EXPECT_EQ(recorder.log, (std::vector<std::string>{"redraw 3", "redraw 0"}));
  // The value already set and a weekday above 7 are both ignored.
  model.setStartOfWeek(2);
  model.setStartOfWeek(8);
  EXPECT_EQ(recorder.log.size(), 2u);
}

TEST_F(CalendarModelTest, PropertyChangesRepaintTheirParts) {
  show(2024, 12, 24);
  model.setOnlyValidDates(true);
  model.setShowToday(false);
  model.setStartOfWeekEnd(5);
  model.setWeekEndDays(3);
  model.setShowWeekNumbers(true);
  model.colors().setWeekEndColor(rgbValue(1, 2, 3));
  model.setFirstWeekMinDays(7);
  model.setKeyRepeat(50);
  model.setShowToday(false); // unchanged
  // There are fewer lines than calls: some settings need no repaint, and setting a value that is
  // already there leaves no line either.
  EXPECT_EQ(recorder.log, (std::vector<std::string>{"redraw 2", "redraw 2", "redraw 2", "redraw 2",
                                                    "redraw 0", "redraw 0"}));
  EXPECT_EQ(model.firstWeekMinDays(), 7);
  model.setFirstWeekMinDays(0);
  EXPECT_EQ(model.firstWeekMinDays(), 7) << "1..7 only";
}

TEST_F(CalendarModelTest, CopyingAColourSetTakesFiveColoursAndRepaintsOnce) {
  CalendarColors other;
  other.setArrowColor(1);
  other.setDatesColor(2);
  other.setWeekEndColor(3);
  other.setTitleColor(4);
  other.setValidColor(5);
  model.colors() = other;
  const CalendarColors& c = model.colors();
  EXPECT_EQ((std::vector<int>{c.arrowColor(), c.datesColor(), c.weekEndColor(), c.titleColor(),
                              c.validColor()}),
            (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(recorder.log, (std::vector<std::string>{"redraw 0"}));
  // The copy does not take over the link to the model. If it did, editing a separate set of
  // colours would repaint the calendar.
  CalendarColors copy(model.colors());
  copy.setValidColor(9);
  EXPECT_EQ(recorder.log.size(), 1u) << "a copy does not notify the calendar";
}

TEST_F(CalendarModelTest, MarksStaySortedAndEqualDatesKeepTheirOrder) {
  const int day = dayNumber(2024, 12, 24);
  model.addMark(MarkKind::Corner, -1, day, "Anna");
  model.addMark(MarkKind::Colour, -2, day + 1, "Weihnachten");
  model.addMark(MarkKind::Colour, 255, day, "Heiligabend");
  model.addMark(MarkKind::Corner, -1, day - 3, "Bert");
  model.addMark(MarkKind::Corner, -1, day, "Carla");
  model.addMark(MarkKind::Colour, 99, day, "zweite Farbe");
  model.addMark(static_cast<MarkKind>(2), -1, day, "no such list");
  // The corner list is sorted as day - 3, day, day, so the first mark of this day has index 1
  // although it was added first.
  EXPECT_EQ(model.marks(MarkKind::Corner).find(day), 1);
  EXPECT_EQ(model.marks(MarkKind::Corner).find(day + 1), -1);
  EXPECT_EQ(model.marks(MarkKind::Colour).find(day), 0);
  // Colour marks come before corner marks, and within each kind the order of adding holds. The
  // mark with kind 2 fits neither list and is dropped.
  EXPECT_EQ(model.hintText(day), "Heiligabend\r\nzweite Farbe\r\nAnna\r\nCarla");
  EXPECT_EQ(model.hintText(day - 3), "Bert");
  EXPECT_EQ(model.hintText(day + 2), "");
  EXPECT_TRUE(recorder.log.empty()) << "adding marks repaints nothing";
  model.clearMarks();
  EXPECT_EQ(model.marks(MarkKind::Colour).size() + model.marks(MarkKind::Corner).size(), 0);
}

TEST(MarkList, BinarySearchFindsTheFirstOfManyEqualDates) {
  MarkList list;
  // 7919 and 200 have no common factor, so each date from 0 to 199 gets exactly five marks, added
  // out of order. The colour field carries i, which lets the loop below check the order of adding.
  for (int i = 0; i < 1000; ++i)
    list.add({(i * 7919) % 200, i, std::to_string(i)});
  for (int date = 0; date < 200; ++date) {
    const int i = list.find(date);
    // Ends the test on failure, since at() needs a valid index.
    ASSERT_GE(i, 0);
    EXPECT_EQ(list.at(i).date, date);
    EXPECT_TRUE(i == 0 || list.at(i - 1).date < date);
    int previousOrder = -1;
    list.forEachOn(date, [&](const Mark& m) {
      EXPECT_GT(m.color, previousOrder) << "insertion order within a date";
      previousOrder = m.color;
    });
  }
  EXPECT_EQ(list.find(200), -1);
  EXPECT_EQ(list.find(-1), -1);
}

// A mark's colour can be a code: -2 takes the holiday colour and -1 the valid colour, both looked
// up when dayColor() is asked.
TEST_F(CalendarModelTest, DayColourRules) {
  const int saturday = dayNumber(2024, 12, 21);
  const int monday = dayNumber(2024, 12, 23);
  model.colors().setValidColor(rgbValue(255, 255, 0));
  model.addMark(MarkKind::Colour, -2, saturday, "Feiertag");
  model.addMark(MarkKind::Colour, -1, monday, "Geburtstag");
  model.addMark(MarkKind::Colour, 77, monday, "zweite");
  model.addMark(MarkKind::Corner, 55, monday + 1, "nur Ecke");
  EXPECT_EQ(model.dayColor(saturday), rgbValue(255, 0, 0)) << "marks show with OnlyValidDates";
  model.setOnlyValidDates(true);
  EXPECT_EQ(model.dayColor(saturday), rgbValue(128, 0, 255));
  EXPECT_EQ(model.dayColor(monday), rgbValue(255, 255, 0)) << "first mark added wins";
  EXPECT_EQ(model.dayColor(monday + 1), rgbValue(0, 0, 0)) << "corner marks do not colour";
  EXPECT_EQ(model.dayColor(saturday + 1), rgbValue(255, 0, 0));
  // The mark still holds -2, so the new holiday colour applies without adding the mark again.
  model.setHolidayColor(rgbValue(0, 128, 0));
  EXPECT_EQ(model.dayColor(saturday), rgbValue(0, 128, 0));
  // OnlyMonth outranks both the mark and the weekend: the Saturday gets the plain colour of dates.
  model.setOnlyMonth(true);
  EXPECT_EQ(model.dayColor(saturday), rgbValue(0, 0, 0));
}

TEST_F(CalendarModelTest, MenuChoiceCapsTheDayAndFiresAChange) {
  show(2024, 1, 31);
  // Menu positions count from 0, so 1 is February, and the 31st is capped to the 29th of the leap
  // year.
  model.chooseMonth(1);
  EXPECT_EQ(selected(), "2024-2-29");
  model.chooseYear(5); // Y - 1
  EXPECT_EQ(selected(), "2023-2-28");
  // The last entry lies 21 years ahead: 2023 + 21 = 2044. The day stays 28 although February 2044
  // has 29 days.
  model.chooseYear(11);
  EXPECT_EQ(selected(), "2044-2-28");
  EXPECT_EQ(recorder.count("change"), 3);
  show(9990, 5, 5);
  // 9990 + 21 would be 10011, so the choice is ignored.
  model.chooseYear(11);
  EXPECT_EQ(selected(), "9990-5-5") << "no year beyond 9999";
}

TEST_F(CalendarModelTest, OnlyMonthSwitchesWeekNumbersAndTodayOffAtLayout) {
  model.setShowWeekNumbers(true);
  model.setOnlyMonth(true);
  // Switching OnlyMonth on leaves this flag alone. relayout() is what clears it, overriding the
  // showNumWeek passed in, so the grid starts at 6 as it does without week numbers.
  EXPECT_TRUE(model.showWeekNumbers());
  LayoutInput in;
  in.width = 182;
  in.height = 142;
  in.clientWidth = 182;
  in.fontHeight = 13;
  in.showNumWeek = true;
  model.relayout(in);
  EXPECT_FALSE(model.showWeekNumbers());
  EXPECT_FALSE(model.showToday());
  EXPECT_EQ(model.layout().grid.left, 6);
}
