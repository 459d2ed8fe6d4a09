#pragma once
// State and rules of the month calendar without any window: the selected date, the displayed
// month and its 42 day cells, the two mark lists, the properties and the geometry. The widget
// implements CalendarListener to paint and to raise its events.

#include "calendar/model/calendar_colors.h"
#include "calendar/model/calendar_layout.h"
#include "calendar/model/mark_list.h"
#include "core/mark_kind.h"

#include <cstdint>
#include <string>

namespace festorin::calendar {

enum class MouseButton { Left, Right, Middle };

// The moves of the keys and buttons.
enum class Step {
  DayBack,
  DayForward,
  WeekBack,
  WeekForward,
  MonthBack,
  MonthForward,
  YearBack,
  YearForward,
  Today
};

// What a repaint covers; the day grid always comes with the today button.
enum class RedrawPart {
  Everything,
  SelectedCell,
  DayGrid,
  DayGridAndTitle,
  DayGridAndHeader, // the weekday header
  DayGridTitleAndHeader,
};

class CalendarListener {
public:
  virtual ~CalendarListener() = default;
  virtual void redraw(RedrawPart part) = 0;
  virtual void beforeNewMonth(int fromDate, int tillDate) = 0;
  virtual void afterNewMonth(int fromDate, int tillDate) = 0;
  // The user moved the date.
  virtual void dateChanged() = 0;
};

class CalendarModel {
public:
  // The regional first column (1 = Sunday ... 7 = Saturday) and least days of week 1.
  explicit CalendarModel(int startOfWeek = 2, int firstWeekMinDays = 1);
  CalendarModel(const CalendarModel&) = delete;
  CalendarModel& operator=(const CalendarModel&) = delete;

  void setListener(CalendarListener* listener) { listener_ = listener; }

  // --- the selected date (whole days; 0 = cleared)
  int date() const { return date_; }
  // Takes the whole days of `value` (truncated towards zero); 0 clears. Fires no
  // selectedDateChanged.
  void setDate(double value);
  int previousYear() const { return previous_.year; }

  // --- properties
  CalendarColors& colors() { return colors_; }
  const CalendarColors& colors() const { return colors_; }
  std::uint16_t keyRepeat() const { return keyRepeat_; }
  void setKeyRepeat(std::uint16_t ms) { keyRepeat_ = ms; }
  bool onlyMonth() const { return onlyMonth_; }
  void setOnlyMonth(bool on);
  bool onlyValidDates() const { return onlyValidDates_; }
  void setOnlyValidDates(bool on);
  bool showWeekNumbers() const { return showNumWeek_; }
  void setShowWeekNumbers(bool on);
  bool showToday() const { return showToday_; }
  void setShowToday(bool on);
  int startOfWeek() const { return startOfWeek_; }
  void setStartOfWeek(int day); // 1 = Sunday ... 7 = Saturday
  int startOfWeekEnd() const { return startOfWeekEnd_; }
  void setStartOfWeekEnd(int day); // 1 = Monday ... 7 = Sunday
  int weekEndDays() const { return weekEndDays_; }
  void setWeekEndDays(std::uint8_t days);
  // Takes effect at the next repaint of the week numbers.
  int firstWeekMinDays() const { return firstWeekMinDays_; }
  void setFirstWeekMinDays(int days); // 1..7
  MouseButton lastMouseButton() const { return lastMouseButton_; }
  void setLastMouseButton(MouseButton b) { lastMouseButton_ = b; }
  // The colour of colour marks with colour -2 (the holiday colour setting).
  ColorValue holidayColor() const { return holidayColor_; }
  void setHolidayColor(ColorValue c);

  // --- marks: list 0 colours days, list 1 puts a triangle in their corner
  void addMark(MarkKind list, ColorValue color, int date, std::string hint);
  void clearMarks();
  const MarkList& marks(MarkKind list) const { return marks_[index(list)]; }
  // The hint texts of a date's marks, colour list first, joined by "\r\n".
  std::string hintText(int date) const;
  // The colour value a day number is drawn in.
  ColorValue dayColor(int date) const;
  bool hasCornerMark(int date) const { return marks(MarkKind::Corner).find(date) >= 0; }
  int weekNumberOf(int date) const;

  // --- the displayed month
  int year() const { return shown_.year; }
  int month() const { return shown_.month; }
  int day() const { return shown_.day; }
  int firstCell() const { return firstCell_; }
  int selectedCell() const { return firstCell_ + shown_.day - 1; }
  int daysInShownMonth() const;
  // Day of the month in a cell, 0 for a blank cell.
  int cellDay(int cell) const;
  bool isDayOfMonth(int cell) const { return cellDay(cell) != 0; }
  // Day number of a cell's day (the caller checks isDayOfMonth).
  int cellDate(int cell) const;
  int zodiacSign() const;

  // --- input state
  int previousCell() const { return previousCell_; }
  int hoverCell() const { return hoverCell_; }
  void setHoverCell(int cell) { hoverCell_ = cell; }
  bool dragging() const { return dragging_; }
  void setDragging(bool on) { dragging_ = on; }

  // --- moves by the user; each fires dateChanged
  int distance(Step step, int today) const;
  void moveBy(int days);
  // Month item 0..11 or year item 0..11 of the title's menu.
  void chooseMonth(int item);
  void chooseYear(int item);

  // --- geometry; with onlyMonth the week numbers and the today button are switched off first
  void relayout(LayoutInput in);
  const Layout& layout() const { return layout_; }

private:
  struct Ymd {
    int year, month, day;
  };
  void redraw(RedrawPart part);
  void rememberPrevious();
  void showDate(int date);
  bool monthDiffers() const;
  void layOutMonth();
  void chooseDate(int year, int month, int day);

  CalendarListener* listener_ = nullptr;
  int date_ = 0;
  Ymd shown_;
  Ymd previous_;
  int firstCell_ = 1;
  int previousCell_ = 0;
  int hoverCell_ = 0;
  bool dragging_ = false;

  CalendarColors colors_;
  std::uint16_t keyRepeat_ = 100;
  bool onlyMonth_ = false;
  bool onlyValidDates_ = false;
  bool showNumWeek_ = false;
  bool showToday_ = true;
  int startOfWeek_;
  int startOfWeekEnd_ = 6;
  int weekEndDays_ = 2;
  int firstWeekMinDays_;
  MouseButton lastMouseButton_ = MouseButton::Left;
  ColorValue holidayColor_ = rgbValue(128, 0, 255);

  static std::size_t index(MarkKind list) { return static_cast<std::size_t>(list); }
  MarkList marks_[2];
  Layout layout_;
};

} // namespace festorin::calendar
