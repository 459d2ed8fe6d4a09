#pragma once
// What the main window gives the calendar whenever it lays out a month: the marks of persons'
// dates and of holidays, and the month's holidays as the list under the calendar.

#include "core/mark_kind.h"

#include <cstdint>
#include <string>
#include <vector>

namespace festorin {

class DateFormat;
class EntryTable;
struct Settings;

// Mark colours the calendar replaces by its own: the persons' colour and the holiday colour.
inline constexpr std::int32_t kPersonMarkColor = -1;
inline constexpr std::int32_t kHolidayMarkColor = -2;

struct CalendarMark {
  MarkKind list = MarkKind::Colour;
  std::int32_t color = kPersonMarkColor;
  int date = 0; // day number
  std::string hint;
  friend bool operator==(const CalendarMark&, const CalendarMark&) = default;
};

// One line item of the holiday list: "<day>.", a non-breaking blank, the name.
struct HolidayItem {
  int day = 0;
  std::string text;
  friend bool operator==(const HolidayItem&, const HolidayItem&) = default;
};

// The list under the calendar holds at most this many holidays, the earliest of the month.
inline constexpr std::size_t kHolidayListLimit = 19;

struct MonthMarks {
  std::vector<CalendarMark> marks;   // in table order
  std::vector<HolidayItem> holidays; // by day; of one day the later row first
};

// The marks and the holiday list of month `month` of `year`, over the shown rows and then the
// parked ones. Persons' dates are marked with markBirthdays (in the corner list while holidays are
// marked too), holidays with markHolidays; rows whose date in that year cannot be worked out,
// and 29 February in a year without it, are left out.
MonthMarks monthMarks(const EntryTable& table, const Settings& settings, int year, int month);

// The calendar is about to show month `month` of `year` after a month of `previousYear`: a new
// year first brings the Easter-based holidays to it, then the month is marked.
MonthMarks newMonthMarks(EntryTable& table, const DateFormat& format, const Settings& settings,
                         int previousYear, int year, int month);

} // namespace festorin
