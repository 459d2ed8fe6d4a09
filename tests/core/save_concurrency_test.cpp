// Several processes save one file in a loop, each building on what it read, while another
// process reads it over and over. No read may see half a file, and every save either lands
// whole or is refused as a conflict: none may be lost.

#include "core/file_store.h"

#include "tests/core/test_children.h"
#include "tests/core/test_folder.h"

#include <gtest/gtest.h>

#include <iostream>
#include <set>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

using namespace festorin;
using namespace std::chrono_literals;
using festorin::test::Child;
using festorin::test::collectChild;
using festorin::test::spawnChild;
using festorin::test::TestFolder;

namespace {

constexpr int writerCount = 4;
constexpr int savesEach = 100;
const RetryPolicy contended{5, 5ms};
// Big enough that a file is written in many pieces.
const std::string padding(48000, '~');

// The shared file: "count N", N lines of saves, a padding line, "end N".
std::string compose(const std::vector<std::string>& saves) {
  std::string text = "count " + std::to_string(saves.size()) + "\n";
  for (const auto& line : saves)
    text += line + "\n";
  return text + padding + "\nend " + std::to_string(saves.size()) + "\n";
}

// The saves a file lists, or nullopt when it is not complete.
std::optional<std::vector<std::string>> parse(const std::string& bytes) {
  std::istringstream in(bytes);
  std::string line;
  std::size_t count = 0;
  if (!std::getline(in, line) || std::sscanf(line.c_str(), "count %zu", &count) != 1)
    return std::nullopt;
  std::vector<std::string> saves;
  while (saves.size() < count && std::getline(in, line))
    saves.push_back(line);
  if (saves.size() != count || !std::getline(in, line) || line != padding ||
      !std::getline(in, line) || line != "end " + std::to_string(count) ||
      in.peek() != std::char_traits<char>::eof() || bytes.back() != '\n')
    return std::nullopt;
  return saves;
}

struct Tally {
  int a = 0, b = 0, c = 0;
};
constexpr Tally kNoTally{-1, -1, -1};

Tally writer(const std::string& path, int id) {
  Tally tally; // a: conflicts, b: lock held, c: failures
  auto read = readDataFile(path);
  auto saves = parse(read.bytes);
  FileTime stamp = read.stamp;
  for (int saved = 0; saves && saved < savesEach;) {
    auto next = *saves;
    next.push_back("w" + std::to_string(id) + " " + std::to_string(saved));
    const auto result = saveDataFile(path, compose(next), stamp, contended);
    switch (result.status) {
    case FileStatus::Ok:
      saves = std::move(next);
      stamp = result.stamp;
      ++saved;
      break;
    case FileStatus::Conflict:
      ++tally.a;
      read = readDataFile(path);
      saves = parse(read.bytes);
      stamp = read.stamp;
      break;
    case FileStatus::AccessFailure:
      ++tally.b;
      break;
    case FileStatus::WriteFailure:
    case FileStatus::Refused:
      ++tally.c;
      return tally;
    }
  }
  if (!saves)
    ++tally.c;
  return tally;
}

// Reads until the stop file appears. Counts reads, incomplete reads and failed reads.
Tally reader(const std::string& path, const std::string& stop) {
  Tally tally;
  while (::access(stop.c_str(), F_OK) != 0) {
    const auto read = readDataFile(path);
    ++tally.a;
    if (read.status != FileStatus::Ok)
      ++tally.c;
    else if (!parse(read.bytes))
      ++tally.b;
  }
  return tally;
}

} // namespace

TEST(SaveConcurrency, NoReadSeesHalfAFileAndNoSaveIsLost) {
  TestFolder folder;
  const std::string path = folder.path("g.ini");
  const std::string stop = folder.path("stop");
  ASSERT_EQ(saveDataFile(path, compose({}), std::nullopt).status, FileStatus::Ok);

  int start[2];
  ASSERT_EQ(::pipe(start), 0);
  const auto readerChild = spawnChild(start, [&] { return reader(path, stop); });
  std::vector<Child<Tally>> writers;
  for (int id = 0; id < writerCount; ++id)
    writers.push_back(spawnChild(start, [&] { return writer(path, id); }));
  ::close(start[0]);
  ::close(start[1]);
  Tally writes;
  for (const auto& child : writers) {
    const Tally t = collectChild(child, kNoTally);
    writes.a += t.a;
    writes.b += t.b;
    writes.c += t.c;
  }
  folder.write("stop", "");
  const Tally reads = collectChild(readerChild, kNoTally);

  const auto final = parse(folder.read("g.ini"));
  ASSERT_TRUE(final);
  const std::set<std::string> landed(final->begin(), final->end());
  int lost = 0;
  for (int id = 0; id < writerCount; ++id)
    for (int k = 0; k < savesEach; ++k)
      lost += landed.count("w" + std::to_string(id) + " " + std::to_string(k)) == 0;
  std::cout << writerCount * savesEach << " saves, " << writes.a << " conflicts, " << writes.b
            << " times the lock stayed held; " << reads.a << " reads, " << reads.b
            << " incomplete; " << lost << " saves lost\n";
  EXPECT_EQ(writes.c, 0) << "failed saves";
  EXPECT_EQ(reads.c, 0) << "failed reads";
  EXPECT_EQ(reads.b, 0) << "incomplete reads";
  EXPECT_GT(reads.a, 0);
  EXPECT_EQ(lost, 0);
  EXPECT_EQ(final->size(), landed.size()) << "a save landed twice";
  EXPECT_EQ(folder.names(), std::vector<std::string>({"g.ini", "stop"}));
}
