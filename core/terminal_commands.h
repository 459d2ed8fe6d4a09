#pragma once
// The commands that run in a terminal instead of the window: what they print and the status
// they end with.

#include <iosfwd>

namespace festorin {

struct CommandLine;

// Exit statuses of the terminal commands.
inline constexpr int kExitDone = 0;
inline constexpr int kExitDataFileFailure = 1; // where a start would end after its message
inline constexpr int kExitWrongUsage = 2;

// --help, --version and a wrong command line; they need nothing of the system.
int runInformationCommand(const CommandLine& line, std::ostream& out, std::ostream& err);

} // namespace festorin
