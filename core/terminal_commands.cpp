#include "core/terminal_commands.h"

#include "core/command_line.h"

#include <ostream>

namespace festorin {

int runInformationCommand(const CommandLine& line, std::ostream& out, std::ostream& err) {
  switch (line.action) {
  case CommandAction::Help:
    out << helpText();
    return kExitDone;
  case CommandAction::Version:
    out << versionText();
    return kExitDone;
  default:
    err << "festorin: " << line.error << "\n" << usageText();
    return kExitWrongUsage;
  }
}

} // namespace festorin
