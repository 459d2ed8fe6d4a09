#pragma once
// One user's program state over a temporary folder, for tests of reading and saving the data
// files: the program lies in the folder, the user's profile below home/<user>, the system-wide
// private file in etc.

#include "core/clock.h"
#include "core/data_files.h"
#include "core/date_format.h"
#include "core/day_number.h"
#include "core/entry_table.h"
#include "core/settings.h"
#include "core/start_context.h"
#include "tests/core/test_date_names.h"
#include "tests/core/test_file_time.h"
#include "tests/core/test_folder.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace festorin::test {

// "saved", "conflict", or the failure's message.
inline std::string outcomeOf(const SaveReport& report) {
  if (std::holds_alternative<Saved>(report))
    return "saved";
  if (std::holds_alternative<SaveConflict>(report))
    return "conflict";
  return std::get<DataFileFailure>(report).what();
}

struct Message {
  Severity severity;
  std::string text;
  bool operator==(const Message&) const = default;
};

inline DateTime localNow() {
  return localDateTime(std::chrono::system_clock::now());
}

inline StartContext contextIn(const TestFolder& folder, const std::string& user) {
  const std::string home = folder.path("home/" + user);
  std::filesystem::create_directories(home + "/.config");
  std::filesystem::create_directories(folder.path("etc"));
  return makeStartContext({folder.path("festorin"), home + "/.config/autostart", home + "/Desktop",
                           folder.path("etc"), user});
}

inline const DataFileOptions kQuickRetries{false, {5, std::chrono::milliseconds(2)}};

struct TestProgram {
  explicit TestProgram(const TestFolder& folder, const std::string& user = "Hans",
                       DataFileOptions options = kQuickRetries)
      : context(contextIn(folder, user)), files(
                                              table, settings, dateFormat, context, clock,
                                              [this](Severity severity, const std::string& text) {
                                                messages.push_back({severity, text});
                                              },
                                              options) {
    dateFormat.initDateFormat("dd.MM.yy", ".");
  }

  // Start: the private file, then the group file.
  void readBoth() { files.readBothFiles(); }

  FixedClock clock{localNow()};
  DateFormat dateFormat{clock, germanDateNames()};
  Settings settings;
  EntryTable table;
  StartContext context;
  std::vector<Message> messages;
  DataFiles files;
};

// Column `column` of every entry of the category, shown or parked, in table order.
inline std::vector<std::string> entriesOf(const EntryTable& table, const std::string& category,
                                          int column = ColFirstName) {
  std::vector<std::string> cells;
  const auto collect = [&](const Grid& grid, int first, int last) {
    for (int r = first; r <= last; ++r)
      if (grid.cell(ColCategory, r) == category)
        cells.push_back(grid.cell(column, r));
  };
  collect(table.visible(), 1, table.visibleEntryCount());
  collect(table.parked(), 0, table.parked().rowCount() - 2);
  return cells;
}

inline std::string sourceFile(const std::string& name) {
  const char* root = std::getenv("FESTORIN_SOURCE_DIR");
  std::ifstream in(std::string(root ? root : ".") + "/" + name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

} // namespace festorin::test
