// The program's entry: terminal commands run here, a window start loads the window module.

#include "core/clock.h"
#include "core/command_line.h"
#include "core/entry_table.h"
#include "core/notification.h"
#include "core/start_context.h"
#include "core/terminal_commands.h"
#include "platform/data_folder.h"
#include "platform/icalendar_text.h"
#include "platform/regional_settings.h"
#include "platform/start_inputs.h"

#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <iostream>
#include <malloc.h>
#include <optional>
#include <string>
#include <string_view>
#include <unistd.h>

namespace {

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

// The notification goes out through the window module, which holds the D-Bus code: a report
// in a login script starts without loading D-Bus and the libraries it needs.
class ModuleNotificationSender : public festorin::NotificationSender {
public:
  explicit ModuleNotificationSender(std::string programPath)
      : programPath_(std::move(programPath)) {}

  std::optional<std::string> send(std::string_view summary, std::string_view body) override {
    using Send = bool (*)(std::string_view, std::string_view, std::string&);
    void* module = loadWindowModule(programPath_);
    const auto entry =
        module ? reinterpret_cast<Send>(::dlsym(module, "festorin_send_notification")) : nullptr;
    if (!entry)
      return std::string(::dlerror());
    std::string reason;
    if (entry(summary, body, reason))
      return std::nullopt;
    return reason;
  }

private:
  std::string programPath_;
};

int runCommand(const festorin::CommandLine& line, const festorin::StartInputs& inputs,
               festorin::EntryTable& table) {
  if (!festorin::readsDataFiles(line.action))
    return festorin::runInformationCommand(line, std::cout, std::cerr);
  // A short run over a large table frees and takes whole grids again: kept in the heap instead
  // of handed back to the system, their pages are not faulted in anew each time.
  ::mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
  ::mallopt(M_TRIM_THRESHOLD, 1 << 30);
  const festorin::SystemClock clock;
  const auto writeCalendar = [&clock](const std::vector<festorin::CalendarEvent>& events) {
    return festorin::platform::icalendarText(events, clock.now());
  };
  ModuleNotificationSender notifier(inputs.executablePath);
  return festorin::runDataCommand(line, inputs, festorin::platform::readRegionalSettings(), clock,
                                  table, std::cout, std::cerr, writeCalendar, notifier);
}

// A full disk or a closed pipe must not pass for a printed report. The process ends here
// without taking the table apart: freeing a large table row by row costs more than the report.
[[noreturn]] void runTerminalCommand(const festorin::CommandLine& line,
                                     const festorin::StartInputs& inputs) {
  festorin::EntryTable table;
  int status = runCommand(line, inputs, table);
  std::cout.flush();
  if (!std::cout || std::fflush(stdout) != 0 || std::ferror(stdout)) {
    std::fprintf(stderr, "festorin: die Ausgabe ließ sich nicht schreiben\n");
    if (status == festorin::kExitDone)
      status = festorin::kExitFailure;
  }
  std::fflush(stderr);
  std::_Exit(status);
}

int runWindow(int argc, char* argv[], const festorin::CommandLine& line,
              const festorin::StartInputs& inputs) {
  void* module = loadWindowModule(inputs.executablePath);
  using Entry = int (*)(int, char*[], const std::string&, const festorin::StartInputs&);
  const auto entry =
      module ? reinterpret_cast<Entry>(::dlsym(module, "festorin_window_main")) : nullptr;
  if (!entry) {
    std::fprintf(stderr, "festorin: %s\n", ::dlerror());
    return 1;
  }
  return entry(argc, argv, line.firstParameter, inputs);
}

// The start's inputs with the folder of its data files; a folder that cannot be used makes the
// command line wrong.
festorin::StartInputs startInputs(festorin::CommandLine& line) {
  festorin::StartInputs inputs;
  if (line.action != festorin::CommandAction::Window && !festorin::readsDataFiles(line.action))
    return inputs;
  // Only a window start writes files; the terminal commands leave a missing folder missing.
  const festorin::platform::DataFolderResult folder = festorin::platform::resolveDataFolder(
      line.folder, line.action == festorin::CommandAction::Window);
  if (!folder.error.empty()) {
    line.action = festorin::CommandAction::Usage;
    line.error = folder.error;
    return inputs;
  }
  inputs = festorin::platform::startInputs();
  inputs.dataFolder = folder.folder.path;
  inputs.dataFolderGiven = folder.folder.given;
  return inputs;
}

} // namespace

int main(int argc, char* argv[]) {
  festorin::CommandLine line = festorin::parseCommandLine(
      std::vector<std::string_view>(argv + std::min(argc, 1), argv + argc));
  const festorin::StartInputs inputs = startInputs(line);
  if (line.action != festorin::CommandAction::Window)
    runTerminalCommand(line, inputs);
  return runWindow(argc, argv, line, inputs);
}
