// Several users save the group file over and over, each in a process of its own, while another
// process reads it with the program's reader. Every read must parse whole, and every entry a
// save reported as saved must be in the final file: a save refused as a conflict reloads and
// the user adds the entry again.

#include "core/data_files.h"

#include "tests/core/test_children.h"
#include "tests/core/test_program.h"
#include "tests/core/test_rows.h"

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <sys/wait.h>
#include <unistd.h>

using namespace festorin;
using festorin::test::entriesOf;
using festorin::test::TestFolder;
using festorin::test::TestProgram;

namespace {

constexpr int kUsers = 3;
constexpr int kEntriesEach = 15;
// The program's own waits: a save waits out another's, fsync included, on a loaded machine too.
const DataFileOptions kContended{false, {}};

using Counts = std::array<int, 3>;

// Counts: saves, conflicts, failures.
Counts user(TestProgram& p) {
  Counts counts{};
  try {
    p.readBoth();
    for (int k = 0; k < kEntriesEach; ++k) {
      const std::string name = p.context.userName + "-" + std::to_string(k);
      SaveReport report;
      do {
        p.table.appendEntry(festorin::test::entry(name, "G", "01.02.1990"));
        p.table.setModify(true);
        ++counts[1];
        report = p.files.saveAll();
      } while (std::holds_alternative<SaveConflict>(report));
      --counts[1];
      if (std::holds_alternative<DataFileFailure>(report)) {
        ++counts[2];
        return counts;
      }
      ++counts[0];
    }
  } catch (const DataFileFailure&) {
    ++counts[2];
  }
  return counts;
}

// Counts: reads, reads that did not parse whole, reads that failed.
Counts reader(const std::string& group, const std::string& stop) {
  Counts counts{};
  while (::access(stop.c_str(), F_OK) != 0) {
    std::ifstream in(group, std::ios::binary);
    if (!in) {
      ++counts[2];
      continue;
    }
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    FixedClock clock(test::localNow());
    DateFormat format(clock, germanDateNames());
    Settings settings;
    EntryTable table;
    int messages = 0;
    const TextReadResult read =
        readDataFileText(bytes, DataFileKind::Group, group, {table, settings, format},
                         [&](Severity, const std::string&) { ++messages; });
    ++counts[0];
    // Every save writes the 30 holidays last, so a file cut short anywhere loses some.
    const bool whole = messages == 0 && read.holidaysFound && bytes.ends_with("\r\n") &&
                       entriesOf(table, "F").size() == 30u;
    counts[1] += !whole;
  }
  return counts;
}

} // namespace

TEST(GroupSaveConcurrency, EveryReadParsesAndNoSavedEntryIsLost) {
  TestFolder folder;
  std::vector<std::unique_ptr<TestProgram>> users;
  for (int i = 0; i < kUsers; ++i)
    users.push_back(std::make_unique<TestProgram>(folder, "U" + std::to_string(i), kContended));
  TestProgram first(folder, "Erster");
  first.readBoth();
  first.files.saveAll(); // the group file with its holidays
  const std::string group = first.context.groupFile();
  const std::string stop = folder.path("stop");

  int start[2];
  ASSERT_EQ(::pipe(start), 0);
  const auto readerChild = festorin::test::spawnChild(start, [&] { return reader(group, stop); });
  std::vector<festorin::test::Child<Counts>> children;
  for (auto& p : users)
    children.push_back(festorin::test::spawnChild(start, [&] { return user(*p); }));
  ::close(start[0]);
  ::close(start[1]);
  Counts saves{};
  for (const auto& child : children) {
    const Counts c = festorin::test::collectChild(child, Counts{-1, -1, -1});
    for (int i = 0; i < 3; ++i)
      saves[i] += c[i];
  }
  std::ofstream(stop) << "";
  const Counts reads = festorin::test::collectChild(readerChild, Counts{-1, -1, -1});

  TestProgram last(folder, "Pruefer");
  last.readBoth();
  std::map<std::string, int> landed;
  for (const std::string& name : entriesOf(last.table, "G"))
    ++landed[name];
  int lost = 0, twice = 0;
  for (auto& p : users)
    for (int k = 0; k < kEntriesEach; ++k) {
      const int times = landed[p->context.userName + "-" + std::to_string(k)];
      lost += times == 0;
      twice += times > 1;
    }
  std::cout << saves[0] << " saves, " << saves[1] << " conflicts; " << reads[0] << " reads, "
            << reads[1] << " not whole; " << lost << " entries lost\n";
  EXPECT_EQ(saves[0], kUsers * kEntriesEach);
  EXPECT_EQ(saves[2], 0) << "saves that failed";
  EXPECT_GT(reads[0], 0);
  EXPECT_EQ(reads[1], 0) << "reads that did not parse whole";
  EXPECT_EQ(reads[2], 0) << "reads that failed";
  EXPECT_EQ(lost, 0);
  EXPECT_EQ(twice, 0);
  EXPECT_EQ(entriesOf(last.table, "G").size(), std::size_t(kUsers * kEntriesEach));
}
