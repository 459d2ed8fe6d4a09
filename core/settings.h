#pragma once
// The user's settings: the option lines of the private file's "[Festorin-Option]" section, their
// initial values, how each line is read, and the lines a save writes back.

#include "core/report_font.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace festorin {

class DateFormat;

// A window left or top at or below this means the window has no saved position.
inline constexpr std::int32_t kNoPosition = -2147483647;

// Members are named after their keys. Flags hold the byte read (0 clear, anything else set)
// and are written back as that byte.
struct Settings {
  double daysAhead = 30;                // days the report looks ahead
  double daysBack = 10;                 // days the report looks back at least
  std::uint8_t endWhenEmpty = 0;        // end at start when the report is empty
  std::uint8_t stayOnTop = 0;           // main window stays on top
  std::uint8_t oncePerDay = 0;          // start only once a day
  std::uint8_t keepInProfile = 0;       // keep the private file in the profile folder
  std::uint8_t markBirthdays = 1;       // mark persons' dates in the calendar
  std::uint8_t markHolidays = 1;        // mark holidays in the calendar
  std::uint8_t calendarSetsRowDate = 1; // a date chosen in the calendar goes into the current row
  ReportFont aheadFont{9, 8421376, 0, "Arial"};  // report lines of coming events
  ReportFont backFont{9, 16711680, 0, "Arial"};  // report lines of past events
  ReportFont todayFont{9, 16711935, 0, "Arial"}; // report lines of today's events
  std::int32_t weekendColour = 255;              // the calendar's weekend colour
  std::int32_t birthdayMarkColour = 65535;       // the calendar's colour of persons' dates
  std::int32_t holidayColour = 16711808;         // holidays without a colour of their own
  std::array<std::int32_t, 6> columnWidths{64, 64, 64, 64, 64, 64}; // widths of columns 1 to 6
  std::array<std::int32_t, 4> windowPlacement{kNoPosition, kNoPosition, 639,
                                              369}; // left, top, w, h
  // The calendar's first day of the week (1 Sunday .. 7 Saturday) and the least days of week 1,
  // each present once a valid line or the options dialog set it; the owner keeps them equal to
  // the calendar's values.
  std::optional<int> firstWeekday;
  std::optional<int> firstWeekMinDays;
  std::string postStartCommand;    // the post-start command
  std::int32_t postStartDelay = 0; // seconds before it runs
  // Settings that older files do not know: their lines are written only when they differ from
  // the default, after all the others, so a file with default settings stays as it was.
  std::uint8_t notifyAtStart = 1; // send the start's report as a desktop notification
  std::string holidayRegion;      // the Land whose holidays were added ("BY"), empty for none

  friend bool operator==(const Settings&, const Settings&) = default;
};

inline bool hasSavedPosition(const Settings& s) {
  return s.windowPlacement[0] > kNoPosition && s.windowPlacement[1] > kNoPosition;
}

// One line of the options section. A line whose beginning is a known key (with its "=") sets
// that setting from the rest of the line (at most 255 characters); a value that does not pass
// the key's check leaves the setting as it was. "UserDateFormat=" sets the date format. Returns
// whether the line named a known key.
bool applyOptionLine(std::string_view line, Settings& settings, DateFormat& dateFormat);

// The option lines a save writes, in their fixed order, without line ends.
std::vector<std::string> optionLines(const Settings& settings, const DateFormat& dateFormat);

} // namespace festorin
