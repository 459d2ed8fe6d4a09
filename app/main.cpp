#include "core/clock.h"
#include "core/command_line.h"
#include "core/terminal_commands.h"
#include "platform/display.h"
#include "platform/regional_settings.h"
#include "platform/start_inputs.h"

#include <QApplication>
#include <QMainWindow>
#include <cstdio>
#include <iostream>

namespace {

// The terminal commands run before anything of the window system is touched.
int runTerminalCommand(const festorin::CommandLine& line) {
  using festorin::CommandAction;
  if (line.action != CommandAction::Report && line.action != CommandAction::Holidays)
    return festorin::runInformationCommand(line, std::cout, std::cerr);
  const festorin::SystemClock clock;
  return festorin::runDataCommand(line, festorin::platform::startInputs(),
                                  festorin::platform::readRegionalSettings(), clock, std::cout,
                                  std::cerr);
}

} // namespace

int main(int argc, char* argv[]) {
  const festorin::CommandLine line = festorin::parseCommandLine(
      std::vector<std::string_view>(argv + std::min(argc, 1), argv + argc));
  if (line.action != festorin::CommandAction::Window)
    return runTerminalCommand(line);

  std::string why;
  if (!festorin::platform::displayAvailable(why)) {
    std::fprintf(stderr, "festorin: %s\n", why.c_str());
    return 1;
  }
  QApplication app(argc, argv);
  QApplication::setApplicationName("FestorinProgramm");
  QMainWindow window;
  window.setWindowTitle("Festorin");
  window.show();
  return QApplication::exec();
}
