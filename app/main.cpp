#include "core/command_line.h"
#include "core/terminal_commands.h"
#include "platform/display.h"

#include <QApplication>
#include <QMainWindow>
#include <cstdio>
#include <iostream>

int main(int argc, char* argv[]) {
  // Terminal commands run before anything of the window system is touched.
  const festorin::CommandLine line = festorin::parseCommandLine(
      std::vector<std::string_view>(argv + std::min(argc, 1), argv + argc));
  if (line.action != festorin::CommandAction::Window)
    return festorin::runInformationCommand(line, std::cout, std::cerr);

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
