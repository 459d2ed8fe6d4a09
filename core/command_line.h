#pragma once
// The program's command line: the window start with its optional first parameter, and the
// terminal commands that print the report, the holidays or a calendar file without a window.

#include "core/day_number.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace festorin {

inline constexpr std::string_view kProgramVersion = "1.22";

enum class CommandAction {
  Window,   // the program with its window
  Report,   // print the reminder report
  Holidays, // print the holidays of a year
  Calendar, // print the entries and holidays as iCalendar
  Help,
  Version,
  Usage, // a wrong command line: `error` says what is wrong
};

// The terminal commands that read the data files.
constexpr bool readsDataFiles(CommandAction action) {
  return action == CommandAction::Report || action == CommandAction::Holidays ||
         action == CommandAction::Calendar;
}

struct CommandLine {
  CommandAction action = CommandAction::Window;
  // For the window: the first parameter, which switches the start policy off when it holds "?".
  std::string firstParameter;
  std::optional<CivilDate> date; // --report --date; today when absent
  std::optional<int> year;       // --holidays YEAR; this year when absent
  std::optional<int> years;      // --ics --years N: moving holidays this many years around
  std::string folder;            // --folder DIR, for every start; empty when absent
  std::string error;
};

// The arguments after the program's name. A first argument that holds "?" or is none of the
// options starts the window as before, and of the arguments after it only --folder counts;
// otherwise all of them are read as options, and --folder alone starts the window too.
CommandLine parseCommandLine(const std::vector<std::string_view>& arguments);

// "YYYY-MM-DD", a valid date; nothing for anything else.
std::optional<CivilDate> parseIsoDate(std::string_view text);

// The short usage text for a wrong command line, the full help, and the version line; each ends
// with a line feed.
std::string usageText();
std::string helpText();
std::string versionText();

} // namespace festorin
