// The program's entry: terminal commands run here, a window start loads the window module.

#include "core/clock.h"
#include "core/command_line.h"
#include "core/entry_table.h"
#include "core/start_context.h"
#include "core/terminal_commands.h"
#include "platform/regional_settings.h"
#include "platform/start_inputs.h"

#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <iostream>
#include <malloc.h>
#include <unistd.h>

namespace {

int runCommand(const festorin::CommandLine& line, festorin::EntryTable& table) {
  using festorin::CommandAction;
  if (line.action != CommandAction::Report && line.action != CommandAction::Holidays)
    return festorin::runInformationCommand(line, std::cout, std::cerr);
  // A short run over a large table frees and takes whole grids again: kept in the heap instead
  // of handed back to the system, their pages are not faulted in anew each time.
  ::mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
  ::mallopt(M_TRIM_THRESHOLD, 1 << 30);
  const festorin::SystemClock clock;
  return festorin::runDataCommand(line, festorin::platform::startInputs(),
                                  festorin::platform::readRegionalSettings(), clock, table,
                                  std::cout, std::cerr);
}

// A full disk or a closed pipe must not pass for a printed report. The process ends here
// without taking the table apart: freeing a large table row by row costs more than the report.
[[noreturn]] void runTerminalCommand(const festorin::CommandLine& line) {
  festorin::EntryTable table;
  int status = runCommand(line, table);
  std::cout.flush();
  if (!std::cout || std::fflush(stdout) != 0 || std::ferror(stdout)) {
    std::fprintf(stderr, "festorin: die Ausgabe ließ sich nicht schreiben\n");
    if (status == festorin::kExitDone)
      status = festorin::kExitFailure;
  }
  std::fflush(stderr);
  std::_Exit(status);
}

// The module beside the program, else where an installation puts it relative to the program.
// Both paths are absolute, so the loader never searches its library path for them.
void* loadWindowModule(const std::string& programPath) {
  const std::string folder = festorin::parentFolder(programPath);
  const std::string beside = festorin::joinPath(folder, "festorin-window.so");
  if (::access(beside.c_str(), F_OK) == 0)
    return ::dlopen(beside.c_str(), RTLD_NOW | RTLD_LOCAL);
  const std::string installed = festorin::joinPath(folder, FESTORIN_INSTALLED_WINDOW_MODULE);
  return ::dlopen(installed.c_str(), RTLD_NOW | RTLD_LOCAL);
}

int runWindow(int argc, char* argv[]) {
  void* module = loadWindowModule(festorin::platform::startInputs().executablePath);
  using Entry = int (*)(int, char*[]);
  const auto entry =
      module ? reinterpret_cast<Entry>(::dlsym(module, "festorin_window_main")) : nullptr;
  if (!entry) {
    std::fprintf(stderr, "festorin: %s\n", ::dlerror());
    return 1;
  }
  return entry(argc, argv);
}

} // namespace

int main(int argc, char* argv[]) {
  const festorin::CommandLine line = festorin::parseCommandLine(
      std::vector<std::string_view>(argv + std::min(argc, 1), argv + argc));
  if (line.action != festorin::CommandAction::Window)
    runTerminalCommand(line);
  return runWindow(argc, argv);
}
