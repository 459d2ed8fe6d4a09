// One user's program on the data files beside a program path, for the scripts that kill a real
// save of the group file and inject faults into it:
//
//   data_files_tool <program path> save <count>  reads both files, adds <count> group entries
//                                                and saves as the save command does
//   data_files_tool <program path> check         reads the group file as the program does
//
// save prints "saved", "reloaded", "write-failure <code>" or "access-failure <code>" (exit 0, 3,
// 4, 5), and a failure's message on standard error; check prints the number of group entries,
// of holidays and of messages. The user is Hans, or $FESTORIN_TOOL_USER when set.

#include "core/clock.h"
#include "core/data_files.h"
#include "core/date_format.h"
#include "core/entry_table.h"
#include "core/settings.h"
#include "core/start_context.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <variant>

using namespace festorin;

namespace {

int count(const EntryTable& table, const char* category) {
  int n = 0;
  for (int r = 1; r <= table.visibleEntryCount(); ++r)
    n += table.visible().cell(ColCategory, r) == category;
  return n;
}

int reportFailure(const DataFileFailure& failure) {
  const bool write = failure.kind() == DataFileFailure::Kind::Write;
  std::printf("%s %d\n", write ? "write-failure" : "access-failure", failure.code());
  std::fprintf(stderr, "%s\n", failure.what());
  return write ? 4 : 5;
}

} // namespace

int main(int argc, char** argv) {
  const std::string command = argc >= 3 ? argv[2] : "";
  if (!(argc == 4 && command == "save") && !(argc == 3 && command == "check")) {
    std::fprintf(stderr, "usage: data_files_tool <program> save <count> | check\n");
    return 2;
  }
  SystemClock clock;
  DateFormat dateFormat(clock, DateNames{});
  dateFormat.initDateFormat("dd.MM.yy", ".");
  Settings settings;
  EntryTable table;
  const char* user = std::getenv("FESTORIN_TOOL_USER");
  const StartContext context = makeStartContext({argv[1], "", "", "", user ? user : "Hans"});
  int messages = 0;
  const auto countMessages = [&](Severity, const std::string&) { ++messages; };

  if (command == "check") {
    std::ifstream in(context.groupFile(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    readDataFileText(bytes, DataFileKind::Group, context.groupFile(), {table, settings, dateFormat},
                     countMessages);
    std::printf("%d %d %d\n", count(table, "G"), count(table, "F"), messages);
    return 0;
  }

  DataFiles files(table, settings, dateFormat, context, clock, countMessages);
  try {
    files.readFile(DataFile::Private);
    files.readFile(DataFile::Group);
    const int added = std::atoi(argv[3]);
    const int already = count(table, "G");
    for (int i = 0; i < added; ++i) {
      Row row;
      row[ColFirstName] = "Eintrag " + std::to_string(already + i);
      row[ColName] = "mit einem etwas l\xC3\xA4ngeren Namen";
      row[ColCategory] = "G";
      row[ColInternalDate] = "01.02.1990";
      table.appendEntry(row);
    }
    // getppid() brackets the save in system-call traces: the scripts count calls between them.
    ::getppid();
    const SaveReport report = files.saveAll();
    ::getppid();
    if (const auto* failure = std::get_if<DataFileFailure>(&report))
      return reportFailure(*failure);
    const bool saved = std::holds_alternative<Saved>(report);
    std::printf(saved ? "saved\n" : "reloaded\n");
    return saved ? 0 : 3;
  } catch (const DataFileFailure& failure) {
    return reportFailure(failure);
  }
}
