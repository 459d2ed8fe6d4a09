#include "core/file_store.h"

#include "tests/core/test_file_rights.h"
#include "tests/core/test_file_time.h"
#include "tests/core/test_folder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace festorin;
using namespace std::chrono_literals;
using festorin::test::dropFileRights;
using festorin::test::stampOf;
using festorin::test::TestFolder;

namespace {

// The same attempts with short waits, where the waits themselves are not under test.
const RetryPolicy quick{5, 20ms};

void setStamp(const std::string& path, FileTime time) {
  const struct timespec times[2] = {{0, UTIME_OMIT}, toTimespec(time)};
  ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0) << path;
}

void setMode(const std::string& path, mode_t mode) {
  ASSERT_EQ(::chmod(path.c_str(), mode), 0) << path;
}

struct Outcome {
  FileStatus status = FileStatus::Ok;
  int code = -1;
};

template <class Result> Outcome outcomeOf(const Result& result) {
  return {result.status, result.error.code};
}

// Root may read and write anything, so permissions are tested in a child process that gives up
// root's rights over files first.
Outcome unprivileged(const std::function<Outcome()>& work) {
  if (::geteuid() != 0)
    return work();
  int pipeFds[2];
  if (::pipe(pipeFds) != 0)
    return {};
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(pipeFds[0]);
    Outcome outcome{FileStatus::Ok, -2}; // -2: could not give up the rights
    if (dropFileRights())
      outcome = work();
    const bool sent = ::write(pipeFds[1], &outcome, sizeof outcome) == sizeof outcome;
    ::_exit(sent ? 0 : 1);
  }
  ::close(pipeFds[1]);
  Outcome outcome;
  if (::read(pipeFds[0], &outcome, sizeof outcome) != sizeof outcome)
    outcome = {};
  ::close(pipeFds[0]);
  ::waitpid(child, nullptr, 0);
  return outcome;
}

// A folder "nobody" can enter (the temporary folder itself is private to its creator).
void openToOthers(const TestFolder& folder) {
  ASSERT_EQ(::chmod(folder.root().c_str(), 0777), 0);
}

std::chrono::milliseconds elapsedSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                               start);
}

pid_t endedProcessId() {
  const pid_t child = ::fork();
  if (child == 0)
    ::_exit(0);
  ::waitpid(child, nullptr, 0);
  return child;
}

std::vector<std::string> only(std::string name) {
  return {std::move(name)};
}

} // namespace

TEST(SystemError, TellsAMissingFileFromAMissingFolder) {
  TestFolder folder;
  EXPECT_EQ(systemError(ENOENT, folder.path("a.ini")).code, ErrorFileNotFound);
  EXPECT_EQ(systemError(ENOENT, folder.path("gone/a.ini")).code, ErrorPathNotFound);
  EXPECT_EQ(systemError(EMFILE, "x").code, ErrorTooManyOpenFiles);
  EXPECT_EQ(systemError(EROFS, "x").code, ErrorAccessDenied);
  EXPECT_EQ(systemError(ENOSPC, "x").code, ErrorDiskFull);
  EXPECT_EQ(systemError(ENOSPC, "x").posix, ENOSPC);
}

TEST(ReadDataFile, ReadsEveryByteWithTheFilesStamp) {
  TestFolder folder;
  std::string bytes;
  for (int i = 0; i < 300000; ++i) // every byte value, Ctrl-Z and NUL included
    bytes += static_cast<char>(i * 7);
  folder.write("a.ini", bytes);
  const auto result = readDataFile(folder.path("a.ini"));
  EXPECT_EQ(result.status, FileStatus::Ok);
  EXPECT_FALSE(result.created);
  EXPECT_EQ(result.bytes, bytes);
  EXPECT_EQ(result.stamp, stampOf(folder.path("a.ini")));
}

TEST(ReadDataFile, CreatesAMissingFileEmpty) {
  TestFolder folder;
  const auto result = readDataFile(folder.path("a.ini"));
  EXPECT_EQ(result.status, FileStatus::Ok);
  EXPECT_TRUE(result.created);
  EXPECT_EQ(result.bytes, "");
  EXPECT_EQ(folder.names(), only("a.ini"));
  EXPECT_EQ(result.stamp, stampOf(folder.path("a.ini")));
}

TEST(ReadDataFile, Failures) {
  struct Case {
    const char* name;
    std::function<std::string(const TestFolder&)> prepare; // gives the path to read
    bool asNobody;
    FileStatus status;
    int code;
  };
  const Case cases[] = {
      {"missing folder", [](const TestFolder& f) { return f.path("gone/a.ini"); }, false,
       FileStatus::WriteFailure, ErrorPathNotFound},
      {"a file where its folder should be",
       [](const TestFolder& f) {
         f.write("plain", "");
         return f.path("plain/a.ini");
       },
       false, FileStatus::WriteFailure, ErrorPathNotFound},
      {"a folder in its place",
       [](const TestFolder& f) {
         std::filesystem::create_directory(f.path("a.ini"));
         return f.path("a.ini");
       },
       false, FileStatus::AccessFailure, ErrorAccessDenied},
      {"missing file in an unwritable folder",
       [](const TestFolder& f) {
         std::filesystem::create_directory(f.path("ro"));
         setMode(f.path("ro"), 0555);
         return f.path("ro/a.ini");
       },
       true, FileStatus::WriteFailure, ErrorAccessDenied},
      {"unreadable file",
       [](const TestFolder& f) {
         f.write("a.ini", "x");
         setMode(f.path("a.ini"), 0);
         return f.path("a.ini");
       },
       true, FileStatus::AccessFailure, ErrorAccessDenied},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestFolder folder;
    openToOthers(folder);
    const std::string path = c.prepare(folder);
    const auto before = folder.names();
    const auto read = [&] { return outcomeOf(readDataFile(path, quick)); };
    const Outcome outcome = c.asNobody ? unprivileged(read) : read();
    EXPECT_EQ(outcome.status, c.status);
    EXPECT_EQ(outcome.code, c.code);
    EXPECT_EQ(folder.names(), before);
  }
}

TEST(ReadDataFileIfPresent, ReadsWithoutCreatingAnything) {
  TestFolder folder;
  folder.write("a.ini", "x\r\n");
  const auto present = readDataFileIfPresent(folder.path("a.ini"), quick);
  EXPECT_EQ(present.status, FileStatus::Ok);
  EXPECT_FALSE(present.missing);
  EXPECT_EQ(present.bytes, "x\r\n");
  EXPECT_EQ(present.stamp, stampOf(folder.path("a.ini")));

  folder.write("plain", "");
  for (const char* name : {"b.ini", "gone/b.ini", "plain/b.ini"}) {
    const auto missing = readDataFileIfPresent(folder.path(name), quick);
    EXPECT_EQ(missing.status, FileStatus::Ok) << name;
    EXPECT_TRUE(missing.missing) << name;
    EXPECT_EQ(missing.bytes, "") << name;
  }
  std::filesystem::create_directory(folder.path("c.ini"));
  const Outcome folderInPlace = outcomeOf(readDataFileIfPresent(folder.path("c.ini"), quick));
  EXPECT_EQ(folderInPlace.status, FileStatus::AccessFailure);
  EXPECT_EQ(folderInPlace.code, ErrorAccessDenied);
  EXPECT_EQ(folder.names(), (std::vector<std::string>{"a.ini", "c.ini", "plain"}));
}

TEST(ReadDataFile, WaitsBetweenAttempts) {
  TestFolder folder;
  openToOthers(folder);
  folder.write("a.ini", "x");
  setMode(folder.path("a.ini"), 0);
  const auto start = std::chrono::steady_clock::now();
  const Outcome outcome = unprivileged([&] {
    return outcomeOf(readDataFile(folder.path("a.ini"), {5, 100ms}));
  });
  EXPECT_EQ(outcome.status, FileStatus::AccessFailure);
  EXPECT_GE(elapsedSince(start), 20ms + 25ms + 33ms + 50ms);
}

TEST(SaveDataFile, ReplacesTheContentWithALaterStampKeepingPermissions) {
  TestFolder folder;
  const std::string path = folder.path("g.ini");
  folder.write("g.ini", "old content");
  setMode(path, 0640);
  const FileTime before = stampOf(path);
  const auto result = saveDataFile(path, "new content\r\n", before);
  EXPECT_EQ(result.status, FileStatus::Ok);
  EXPECT_EQ(folder.read("g.ini"), "new content\r\n");
  EXPECT_EQ(result.stamp, stampOf(path));
  EXPECT_GT(result.stamp, before);
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  EXPECT_EQ(folder.names(), only("g.ini")); // no lock, no temporary file left
}

TEST(SaveDataFile, WritesAFileThatIsNotThere) {
  TestFolder folder;
  EXPECT_EQ(saveDataFile(folder.path("new.ini"), "a", std::nullopt).status, FileStatus::Ok);
  EXPECT_EQ(folder.read("new.ini"), "a");
  // Deleted since it was read: there is no other save to lose, so it is written anew.
  const FileTime read = stampOf(folder.path("new.ini"));
  ASSERT_EQ(::unlink(folder.path("new.ini").c_str()), 0);
  EXPECT_EQ(saveDataFile(folder.path("new.ini"), "b", read).status, FileStatus::Ok);
  EXPECT_EQ(folder.read("new.ini"), "b");
}

TEST(SaveDataFile, RefusesWhenTheFileChangedSinceItsStamp) {
  TestFolder folder;
  const std::string path = folder.path("g.ini");
  folder.write("g.ini", ";Hans\r\n");
  const FileTime read = stampOf(path);

  const auto other = saveDataFile(path, ";Erika\r\n", read);
  ASSERT_EQ(other.status, FileStatus::Ok);
  const auto mine = saveDataFile(path, ";Hans\r\nmine\r\n", read);
  EXPECT_EQ(mine.status, FileStatus::Conflict);
  EXPECT_EQ(mine.stamp, other.stamp);
  EXPECT_EQ(mine.currentBytes, ";Erika\r\n");
  EXPECT_EQ(folder.read("g.ini"), ";Erika\r\n");
  EXPECT_EQ(folder.names(), only("g.ini"));

  // A time earlier than the remembered one is a change as well.
  setStamp(path, other.stamp - 1h);
  EXPECT_EQ(saveDataFile(path, "mine", other.stamp).status, FileStatus::Conflict);
  // Without a remembered stamp nothing is compared.
  EXPECT_EQ(saveDataFile(path, "mine", std::nullopt).status, FileStatus::Ok);
  EXPECT_EQ(folder.read("g.ini"), "mine");
}

TEST(SaveDataFile, EverySaveLeavesALaterStamp) {
  TestFolder folder;
  const std::string path = folder.path("g.ini");
  folder.write("g.ini", "x");
  // The last saver's clock ran an hour ahead of this one.
  FileTime previous = std::chrono::system_clock::now() + 1h;
  setStamp(path, previous);
  for (int i = 0; i < 20; ++i) { // quicker than a coarse clock ticks
    const auto result = saveDataFile(path, "save " + std::to_string(i), previous);
    ASSERT_EQ(result.status, FileStatus::Ok) << i;
    EXPECT_GT(result.stamp, previous) << i;
    EXPECT_EQ(result.stamp, stampOf(path)) << i;
    previous = result.stamp;
  }
}

TEST(SaveDataFile, Failures) {
  struct Case {
    const char* name;
    std::function<std::string(const TestFolder&)> prepare; // gives the path to save
    bool asNobody;
    int code;
    bool needsRoot = false; // another user's file can only be made by root
  };
  const Case cases[] = {
      {"missing folder", [](const TestFolder& f) { return f.path("gone/g.ini"); }, false,
       ErrorPathNotFound},
      {"read-only file",
       [](const TestFolder& f) {
         f.write("g.ini", "old");
         setMode(f.path("g.ini"), 0444);
         return f.path("g.ini");
       },
       false, ErrorAccessDenied},
      {"a folder in its place",
       [](const TestFolder& f) {
         std::filesystem::create_directory(f.path("g.ini"));
         return f.path("g.ini");
       },
       false, ErrorAccessDenied},
      {"file owned by another user",
       [](const TestFolder& f) {
         f.write("g.ini", "old");
         setMode(f.path("g.ini"), 0644);
         EXPECT_EQ(::chown(f.path("g.ini").c_str(), 65534, 65534), 0); // nobody's
         return f.path("g.ini");
       },
       true, ErrorAccessDenied, true},
      {"writable file in an unwritable folder",
       [](const TestFolder& f) {
         std::filesystem::create_directory(f.path("ro"));
         f.write("ro/g.ini", "old");
         setMode(f.path("ro/g.ini"), 0666);
         setMode(f.path("ro"), 0555);
         return f.path("ro/g.ini");
       },
       true, ErrorAccessDenied},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.needsRoot && ::geteuid() != 0)
      continue;
    TestFolder folder;
    openToOthers(folder);
    const std::string path = c.prepare(folder);
    const auto before = folder.names();
    const std::string content = folder.read(path);
    const auto save = [&] { return outcomeOf(saveDataFile(path, "new", std::nullopt, quick)); };
    const Outcome outcome = c.asNobody ? unprivileged(save) : save();
    EXPECT_EQ(outcome.status, FileStatus::WriteFailure);
    EXPECT_EQ(outcome.code, c.code);
    EXPECT_EQ(folder.names(), before);
    EXPECT_EQ(folder.read(path), content);
  }
}

TEST(SaveDataFile, GivesUpOnAHeldLockAfterTheWaits) {
  TestFolder folder;
  const std::string path = folder.path("g.ini");
  folder.write("g.ini", "old");
  folder.write("g.ini.lock", lockSignature(thisProcess())); // a live saver on this host
  const auto start = std::chrono::steady_clock::now();
  const auto result = saveDataFile(path, "new", std::nullopt);
  EXPECT_GE(elapsedSince(start), 300ms + 375ms + 500ms + 750ms);
  EXPECT_EQ(result.status, FileStatus::AccessFailure);
  EXPECT_EQ(result.error.code, ErrorSharingViolation);
  ASSERT_TRUE(result.lockHolder);
  EXPECT_EQ(*result.lockHolder, thisProcess());
  EXPECT_EQ(folder.read("g.ini"), "old");
  EXPECT_EQ(folder.read("g.ini.lock"), lockSignature(thisProcess()));
}

TEST(SaveDataFile, WaitsForALockToBeReleased) {
  TestFolder folder;
  const std::string path = folder.path("g.ini");
  folder.write("g.ini.lock", lockSignature(thisProcess()));
  std::thread releaser([&] {
    std::this_thread::sleep_for(500ms);
    ::unlink((path + ".lock").c_str());
  });
  const auto result = saveDataFile(path, "new", std::nullopt);
  releaser.join();
  EXPECT_EQ(result.status, FileStatus::Ok);
  EXPECT_EQ(folder.read("g.ini"), "new");
  EXPECT_EQ(folder.names(), only("g.ini"));
}

TEST(SaveDataFile, RecoversOnlyAbandonedLocks) {
  const LockOwner me = thisProcess();
  LockOwner ended = me;
  ended.pid = endedProcessId();
  LockOwner reused = me; // this process id, but another process's start time
  reused.started = me.started + 1;
  const LockOwner elsewhere{"erika", "other-host", 4242, 99};
  const std::string half = lockSignature(elsewhere).substr(0, 20);
  struct Case {
    const char* name;
    std::string lock;
    std::chrono::seconds age;
    const LockOwner* deadSaver; // whose temporary file lies beside the lock, if any
    bool recovered;
  };
  const Case cases[] = {
      {"process on this host has ended", lockSignature(ended), 0s, &ended, true},
      {"process id now used by another process", lockSignature(reused), 0s, &reused, true},
      {"live process on this host", lockSignature(me), 600s, nullptr, false},
      {"other host, half a minute old", lockSignature(elsewhere), 30s, nullptr, false},
      {"other host, two minutes old", lockSignature(elsewhere), 120s, &elsewhere, true},
      {"not signed yet", "", 0s, nullptr, false},
      {"never signed", "", 5s, nullptr, true},
      {"signature cut short", half, 5s, nullptr, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestFolder folder;
    const std::string path = folder.path("g.ini");
    folder.write("g.ini", "old");
    folder.write("g.ini.lock", c.lock);
    setStamp(path + ".lock", std::chrono::system_clock::now() - c.age);
    if (c.deadSaver)
      folder.write(temporaryPath(path, *c.deadSaver), "ol");
    const auto result = saveDataFile(path, "new", std::nullopt, quick);
    if (c.recovered) {
      EXPECT_EQ(result.status, FileStatus::Ok);
      EXPECT_EQ(folder.read("g.ini"), "new");
      EXPECT_EQ(folder.names(), only("g.ini"));
    } else {
      EXPECT_EQ(result.status, FileStatus::AccessFailure);
      EXPECT_EQ(result.error.code, ErrorSharingViolation);
      EXPECT_EQ(folder.read("g.ini"), "old");
      EXPECT_EQ(folder.read("g.ini.lock"), c.lock);
    }
  }
}

TEST(DataFileStamp, OnlyForAFileThatOpens) {
  TestFolder folder;
  folder.write("a.ini", "x");
  std::filesystem::create_directory(folder.path("dir"));
  EXPECT_EQ(dataFileStamp(folder.path("a.ini")), stampOf(folder.path("a.ini")));
  EXPECT_EQ(dataFileStamp(folder.path("missing.ini")), std::nullopt);
  EXPECT_EQ(dataFileStamp(folder.path("dir")), std::nullopt);
}

TEST(TouchDataFile, SetsTheStampToNow) {
  TestFolder folder;
  folder.write("a.ini", "x");
  setStamp(folder.path("a.ini"), std::chrono::system_clock::now() - 24h);
  EXPECT_EQ(touchDataFile(folder.path("a.ini")).code, 0);
  EXPECT_LT(std::chrono::abs(stampOf(folder.path("a.ini")) - std::chrono::system_clock::now()), 5s);
  EXPECT_EQ(touchDataFile(folder.path("missing.ini")).code, ErrorFileNotFound);
}

TEST(RemoveDataFile, RemovesAndIgnoresAMissingFile) {
  TestFolder folder;
  folder.write("a.ini", "x");
  EXPECT_EQ(removeDataFile(folder.path("a.ini")).code, 0);
  EXPECT_TRUE(folder.names().empty());
  EXPECT_EQ(removeDataFile(folder.path("a.ini")).code, 0);
}
