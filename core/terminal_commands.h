#pragma once
// The commands that run in a terminal instead of the window: what they print and the status
// they end with.

#include "core/calendar_events.h"

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace festorin {

class Clock;
class EntryTable;
struct CommandLine;
struct RegionalSettings;
struct StartInputs;

// Exit statuses of the terminal commands.
inline constexpr int kExitDone = 0;
// A data file could not be opened (where a start ends after its message), or the output failed.
inline constexpr int kExitFailure = 1;
inline constexpr int kExitWrongUsage = 2;

// --help, --version and a wrong command line; they need nothing of the system.
int runInformationCommand(const CommandLine& line, std::ostream& out, std::ostream& err);

// Writes calendar events as a calendar file; the writer lives outside the core.
using CalendarWriter = std::function<std::string(const std::vector<CalendarEvent>&)>;

// --report, --holidays and --ics: reads the data files as a start does into the empty `table`,
// but creates, stamps and writes none. Prints one line per report line or holiday, or what
// `writeCalendar` makes of the calendar events; the messages a start shows in boxes go to
// `err`, one failure to open a file ends the command with kExitFailure. The caller owns the
// table so that a process about to end need not take a large one apart.
int runDataCommand(const CommandLine& line, const StartInputs& inputs,
                   const RegionalSettings& regional, const Clock& clock, EntryTable& table,
                   std::ostream& out, std::ostream& err, const CalendarWriter& writeCalendar);

} // namespace festorin
