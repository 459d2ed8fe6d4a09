#pragma once
// The entries of a view as calendar events, for a calendar program: one all-day event every
// year for each person's date and each holiday on a fixed day, and dated events over a range
// of years for the holidays whose rule moves them.

#include "core/day_number.h"
#include "core/entry_table.h"

#include <cstdint>
#include <string>
#include <vector>

namespace festorin {

// The year a yearly event without a year of its own starts in (a leap year, for 29 February).
inline constexpr int kYearlessEventYear = 2000;
// The years before and after the current one that moving holidays are dated for by default.
inline constexpr int kDefaultHolidayYears = 5;

struct CalendarEvent {
  enum class Repeat : std::uint8_t {
    Once,
    Yearly,
    // 29 February: in a year without one the last day of February, as the report counts it.
    LastDayOfFebruary,
  };
  std::string uid; // the same for the same entry in every export
  std::string summary;
  CivilDate start;
  Repeat repeat = Repeat::Yearly;
};

// Entries without a valid date give no event; neither does a holiday rule that fails in a
// year. The summary reads as the report's greeting: "Geburtstag Anna Beispiel",
// "Hochzeitstag Karl Stein", a holiday's name.
std::vector<CalendarEvent> calendarEvents(const EntryTable& table,
                                          const std::vector<const Entry*>& entries, int currentYear,
                                          int holidayYears);

} // namespace festorin
