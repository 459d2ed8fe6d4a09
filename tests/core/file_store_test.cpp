/*
 * Checks how data files are read, saved, stamped, touched and removed, on real files in a fresh
 * temporary folder. A test plants files there, makes the call, then compares the status, error
 * code, refusal or stamp it gives back and often the folder's names as well, so that a leftover
 * lock or temporary file shows. The stamp a read or save returns is what the next save passes in
 * to detect a change in between. Where permissions matter, unprivileged() forks a child that runs
 * the call with fewer rights and sends an Outcome back through a pipe.
 */
#include "core/file_store.h"

#include "tests/core/test_file_rights.h"
#include "tests/core/test_file_time.h"
#include "tests/core/test_folder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <grp.h>
#include <optional>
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

// Sets the modification time alone; UTIME_OMIT leaves the access time as it is. A failed ASSERT
// here returns from this helper only, so the calling test carries on. Call it after the last write
// to the file, since writing sets the time to now again.
void setStamp(const std::string& path, FileTime time) {
  const struct timespec times[2] = {{0, UTIME_OMIT}, toTimespec(time)};
  ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0) << path;
}

// chmod takes the bits exactly as given, while a mode passed on creation would be cut by the
// umask.
void setMode(const std::string& path, mode_t mode) {
  ASSERT_EQ(::chmod(path.c_str(), mode), 0) << path;
}

// Travels through the pipe in unprivileged() as raw bytes, so the fields must stay plain values: a
// string or a pointer would mean nothing in the other process.
struct Outcome {
  FileStatus status = FileStatus::Ok;
  // Stays -1 when no outcome arrived from the child. The status then still reads Ok, so it is the
  // code that gives such a run away.
  int code = -1;
  Refusal refusal = Refusal::None;
};

// Fits read and save results alike, as both carry a status, an error and a refusal. Bytes and
// stamps are left behind because they cannot go through the pipe.
template <class Result> Outcome outcomeOf(const Result& result) {
  return {result.status, result.error.code, result.refusal};
}

// A hang fails the test (the alarm ends the process) instead of stalling the suite.
class HangGuard {
public:
  // SIGALRM ends the process by default. The 20 seconds cover the whole test, not each case, and a
  // process has a single alarm, so guards must not be nested: the inner one's end would cancel the
  // outer one's alarm.
  HangGuard() { ::alarm(20); }
  ~HangGuard() { ::alarm(0); }
};

// The umask a test needs, for the test's duration.
class UmaskGuard {
public:
  // The umask belongs to the whole process and is inherited by forked children, so it has to be
  // put back or later tests would create files with other permissions.
  explicit UmaskGuard(mode_t mask) : old_(::umask(mask)) {}
  ~UmaskGuard() { ::umask(old_); }

private:
  mode_t old_;
};

// Uses lstat, so a link is described itself and not its target; the S_ISLNK check on a saved link
// relies on that. On failure the test goes on with an all-zero result.
struct stat statOf(const std::string& path) {
  struct stat st {};
  EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
  return st;
}

// Root can hand files to "nobody"; a test that needs another user's file skips without root.
constexpr uid_t kNobody = 65534;
constexpr gid_t kNoGroup = 65534;

// Root may read and write anything, so permissions are tested in a child process that gives up
// root's rights over files first, or, where a rule depends on who owns what, becomes that user.
Outcome unprivileged(const std::function<Outcome()>& work, std::optional<uid_t> user = {}) {
  // Without root the work runs right here and the user argument has no effect, so tests that need
  // a certain user check for root first. In a child, a failed EXPECT is not counted by the parent:
  // work should return what it found and leave the checking to the caller.
  if (::geteuid() != 0)
    return work();
  int pipeFds[2];
  if (::pipe(pipeFds) != 0)
    return {};
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(pipeFds[0]);
    Outcome outcome{FileStatus::Ok, -2}; // -2: could not give up the rights
    // The order matters: once setuid has given up root, the process may no longer change its
    // groups. The supplementary groups are emptied too, or root's own groups could still open a
    // file. The user's number serves as the group number as well.
    if (user ? ::setgroups(0, nullptr) == 0 && ::setgid(*user) == 0 && ::setuid(*user) == 0
             : dropFileRights())
      outcome = work();
    // The child must end here with _exit: returning would run the rest of the test a second time,
    // and a normal exit would flush output buffers copied from the parent.
    const bool sent = ::write(pipeFds[1], &outcome, sizeof outcome) == sizeof outcome;
    ::_exit(sent ? 0 : 1);
  }
  ::close(pipeFds[1]);
  Outcome outcome;
  // Since the parent has closed its own writing end, a child that dies early gives end of file
  // here instead of a read that waits forever. A short read resets the outcome to its defaults, so
  // half-filled fields are never used. Reading comes before waitpid, which then clears away the
  // ended child.
  if (::read(pipeFds[0], &outcome, sizeof outcome) != sizeof outcome)
    outcome = {};
  ::close(pipeFds[0]);
  ::waitpid(child, nullptr, 0);
  return outcome;
}

// Another user reaches a test folder only where every folder above it lets others pass, which
// a fresh system built in a private folder does not.
bool reachableBy(uid_t user, const TestFolder& folder) {
  // access() judges by the real user id, which setuid called by root changes together with the
  // effective one. X_OK on a folder means the right to pass through it, and resolving the path
  // needs the same right on each folder above.
  const auto enter = [&] {
    return Outcome{::access(folder.root().c_str(), X_OK) == 0 ? FileStatus::Ok
                                                              : FileStatus::AccessFailure};
  };
  return unprivileged(enter, user).status == FileStatus::Ok;
}

// A folder "nobody" can enter (the temporary folder itself is private to its creator).
void openToOthers(const TestFolder& folder) {
  // Others may write as well as enter, so a refused save in such a folder comes from the file or a
  // subfolder and not from this folder's own permissions.
  ASSERT_EQ(::chmod(folder.root().c_str(), 0777), 0);
}

// The steady clock is not moved by changes to the system time. The cast rounds down, so a lower
// bound checked against the result is never met by rounding.
std::chrono::milliseconds elapsedSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                               start);
}

// Gives the id of a process that has ended and been waited for. Without the waitpid the child
// would remain as a zombie whose id still counts as existing, and a lock signed with it would look
// held.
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

// ENOENT is the same for both paths, so the code has to come from whether the folder in the path
// exists: it does for "a.ini", while "gone" was never made.
TEST(SystemError, TellsAMissingFileFromAMissingFolder) {
  TestFolder folder;
  EXPECT_EQ(systemError(ENOENT, folder.path("a.ini")).code, ErrorFileNotFound);
  EXPECT_EQ(systemError(ENOENT, folder.path("gone/a.ini")).code, ErrorPathNotFound);
  EXPECT_EQ(systemError(EMFILE, "x").code, ErrorTooManyOpenFiles);
  EXPECT_EQ(systemError(EROFS, "x").code, ErrorAccessDenied);
  EXPECT_EQ(systemError(ENOSPC, "x").code, ErrorDiskFull);
  // Several errno values can share one code, so the original is kept beside it.
  EXPECT_EQ(systemError(ENOSPC, "x").posix, ENOSPC);
}

TEST(ReadDataFile, ReadsEveryByteWithTheFilesStamp) {
  TestFolder folder;
  std::string bytes;
  // 7 and 256 have no common factor, so any 256 bytes in a row hold each value once. That puts
  // 1172 line feeds and 1172 carriage returns into the 300000 bytes, never side by side; these
  // 2344 line ends must stay within kDataFileLineLimit.
  for (int i = 0; i < 300000; ++i) // every byte value, Ctrl-Z and NUL included
    bytes += static_cast<char>(i * 7);
  folder.write("a.ini", bytes);
  const auto result = readDataFile(folder.path("a.ini"));
  EXPECT_EQ(result.status, FileStatus::Ok);
  EXPECT_FALSE(result.created);
  EXPECT_EQ(result.bytes, bytes);
  EXPECT_EQ(result.stamp, stampOf(folder.path("a.ini")));
}

// The created flag is what tells this result from that of an empty file that was already there.
// The stamp is the new file's, ready to be passed to a first save.
TEST(ReadDataFile, CreatesAMissingFileEmpty) {
  TestFolder folder;
  const auto result = readDataFile(folder.path("a.ini"));
  EXPECT_EQ(result.status, FileStatus::Ok);
  EXPECT_TRUE(result.created);
  EXPECT_EQ(result.bytes, "");
  EXPECT_EQ(folder.names(), only("a.ini"));
  EXPECT_EQ(result.stamp, stampOf(folder.path("a.ini")));
}

// The status tells the two kinds of failure apart: a file that is absent and cannot be created is
// a WriteFailure, while something that is there but cannot be read is an AccessFailure.
TEST(ReadDataFile, Failures) {
  struct Case {
    const char* name;
    std::function<std::string(const TestFolder&)> prepare; // gives the path to read
    // Calls unprivileged() without a user, so under root the child drops its rights over files but
    // does not become kNobody.
    bool asNobody;
    FileStatus status;
    int code;
  };
  const Case cases[] = {
      {"missing folder", [](const TestFolder& f) { return f.path("gone/a.ini"); }, false,
       FileStatus::WriteFailure, ErrorPathNotFound},
      {"a file where its folder should be",
       [](const TestFolder& f) {
         // The system reports ENOTDIR for this path and ENOENT for a missing folder; both are
         // expected to end in the same code.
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
         // 0555 still lets the folder be entered and listed, so only creating the file in it
         // fails.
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
    // Taken after prepare(), so that the comparison at the end shows only what the read itself
    // changed.
    const auto before = folder.names();
    // A failing read may use up all its attempts. With quick the four pauses are about 4, 5, 7 and
    // 10 ms, some 26 ms for a case.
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
  // Three ways of not being there: no file, no folder, and a plain file where the folder should
  // be. Here all three are Ok and missing, whereas readDataFile, which would have to create the
  // file, fails on the last two.
  for (const char* name : {"b.ini", "gone/b.ini", "plain/b.ini"}) {
    const auto missing = readDataFileIfPresent(folder.path(name), quick);
    EXPECT_EQ(missing.status, FileStatus::Ok) << name;
    EXPECT_TRUE(missing.missing) << name;
    EXPECT_EQ(missing.bytes, "") << name;
  }
  // A folder of that name is present, so it has to come back as a failure and not as missing.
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
  // 100 ms divided by 5, 4, 3 and 2 gives the four pauses, 128 ms together with fractions dropped.
  // Only a lower bound is checked, because forking and a busy machine add time.
  EXPECT_GE(elapsedSince(start), 20ms + 25ms + 33ms + 50ms);
}

TEST(SaveDataFile, ReplacesTheContentWithALaterStampKeepingPermissions) {
  TestFolder folder;
  const std::string path = folder.path("g.ini");
  folder.write("g.ini", "old content");
  // 0640 is neither the 0600 of a private file nor the usual 0644 of a new one, so finding it
  // again shows that it was carried over.
  setMode(path, 0640);
  const FileTime before = stampOf(path);
  const auto result = saveDataFile(path, "new content\r\n", before);
  EXPECT_EQ(result.status, FileStatus::Ok);
  EXPECT_EQ(folder.read("g.ini"), "new content\r\n");
  // The returned stamp must equal the one on disk exactly, or the caller's next save would be
  // taken for a conflict.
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

// Two savers start from the same read. The first save moves the stamp on, so the second, still
// passing the old one, has to be refused even if both happen within one clock tick.
TEST(SaveDataFile, RefusesWhenTheFileChangedSinceItsStamp) {
  TestFolder folder;
  const std::string path = folder.path("g.ini");
  folder.write("g.ini", ";Hans\r\n");
  const FileTime read = stampOf(path);

  const auto other = saveDataFile(path, ";Erika\r\n", read);
  ASSERT_EQ(other.status, FileStatus::Ok);
  const auto mine = saveDataFile(path, ";Hans\r\nmine\r\n", read);
  EXPECT_EQ(mine.status, FileStatus::Conflict);
  // A conflict hands back the stamp and content now on disk, so the caller can show or merge them
  // without reading again.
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
    // The clock is an hour behind the previous stamp, so stamping with the present time would fail
    // here. The save has to step past the previous stamp, by enough to survive the precision of
    // the file system, as the next check reads it back from disk.
    EXPECT_GT(result.stamp, previous) << i;
    EXPECT_EQ(result.stamp, stampOf(path)) << i;
    // Each round must pass the stamp of the one before; with an older one the save would end in a
    // conflict.
    previous = result.stamp;
  }
}

// Each case ends in a WriteFailure, so the code tells the causes apart. The file and the folder's
// names must be the same afterwards, which also rules out a lock left behind by a failed save.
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
         // This case keeps root's rights, and root could write the file regardless. The refusal
         // therefore has to come from the permission bits, not from a failed write.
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
         // Only the owner may write the file, yet the folder is open to all, so putting a new file
         // in its place would succeed. The save has to respect the file's own permissions.
         setMode(f.path("g.ini"), 0644);
         EXPECT_EQ(::chown(f.path("g.ini").c_str(), 65534, 65534), 0); // nobody's
         return f.path("g.ini");
       },
       true, ErrorAccessDenied, true},
      {"writable file in an unwritable folder",
       [](const TestFolder& f) {
         std::filesystem::create_directory(f.path("ro"));
         f.write("ro/g.ini", "old");
         // The file itself may be written by anyone; what fails is making the lock and the
         // temporary file beside it.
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
    // Read for each case, even where the path is a folder or leads nowhere; what counts is that
    // the reading after the save is the same.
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
  std::vector<std::chrono::milliseconds> waits;
  // The third member is called with the length of each pause, which lets the test see the waits
  // themselves.
  const RetryPolicy recorded{5, 1500ms,
                             [&](std::chrono::milliseconds pause) { waits.push_back(pause); }};
  const auto result = saveDataFile(path, "new", std::nullopt, recorded);
  // Each pause is the policy's time divided by the attempts still left: 1500/5, 1500/4, 1500/3 and
  // 1500/2. Five attempts have four pauses between them, and none follows the last.
  EXPECT_EQ(waits, (std::vector<std::chrono::milliseconds>{300ms, 375ms, 500ms, 750ms}));
  EXPECT_EQ(result.status, FileStatus::AccessFailure);
  EXPECT_EQ(result.error.code, ErrorSharingViolation);
  // An ASSERT, because the next line reads through the optional and must not do so when it is
  // empty.
  ASSERT_TRUE(result.lockHolder);
  EXPECT_EQ(*result.lockHolder, thisProcess());
  EXPECT_EQ(folder.read("g.ini"), "old");
  EXPECT_EQ(folder.read("g.ini.lock"), lockSignature(thisProcess()));
}

TEST(SaveDataFile, WaitsForALockToBeReleased) {
  TestFolder folder;
  const std::string path = folder.path("g.ini");
  folder.write("g.ini.lock", lockSignature(thisProcess()));
  // The holder finishes during the second wait.
  int waits = 0;
  const RetryPolicy releasing{5, 1500ms, [&](std::chrono::milliseconds) {
                                // The lock goes away in the second pause, so the third attempt
                                // succeeds and no further pause may follow; the count of 2
                                // afterwards shows that.
                                if (++waits == 2)
                                  ::unlink((path + ".lock").c_str());
                              }};
  const auto result = saveDataFile(path, "new", std::nullopt, releasing);
  EXPECT_EQ(waits, 2);
  EXPECT_EQ(result.status, FileStatus::Ok);
  EXPECT_EQ(folder.read("g.ini"), "new");
  EXPECT_EQ(folder.names(), only("g.ini"));
}

// A lock signed on this host is judged by its process, whatever its age: 600 seconds do not free a
// live one. Where the process cannot be identified, from another host or without a start time, age
// decides: 30 seconds is held, 120 is abandoned. An unsigned or unreadable lock is kept at 0
// seconds and given up at 5.
TEST(SaveDataFile, RecoversOnlyAbandonedLocks) {
  const LockOwner me = thisProcess();
  LockOwner ended = me;
  ended.pid = endedProcessId();
  LockOwner reused = me; // this process id, but another process's start time
  // A process id is handed out again after its process ends, so the id alone proves nothing; the
  // start time has to match too.
  reused.started = me.started + 1;
  LockOwner unknownStart = me; // signed where the start time could not be read
  unknownStart.started = 0;
  const LockOwner elsewhere{"erika", "other-host", 4242, 99};
  // Cut in the middle, the signature no longer names an owner. It is recovered after 5 seconds
  // like an empty one and does not get the longer wait of a lock from another host.
  const std::string half = lockSignature(elsewhere).substr(0, 20);
  struct Case {
    const char* name;
    std::string lock;
    std::chrono::seconds age;
    // Points to one of the owners above, which outlive the table.
    const LockOwner* deadSaver; // whose temporary file lies beside the lock, if any
    bool recovered;
  };
  const Case cases[] = {
      {"process on this host has ended", lockSignature(ended), 0s, &ended, true},
      {"process id now used by another process", lockSignature(reused), 0s, &reused, true},
      {"live process on this host", lockSignature(me), 600s, nullptr, false},
      {"live process, start time unknown, half a minute old", lockSignature(unknownStart), 30s,
       nullptr, false},
      {"live process, start time unknown, two minutes old", lockSignature(unknownStart), 120s,
       &unknownStart, true},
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
    // Ages the lock by setting its time back. The retries with quick last only some 26 ms, so a
    // lock does not grow from held to abandoned during a case.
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
      // A lock that is respected must also stay as it was, since its holder still counts on it.
      EXPECT_EQ(folder.read("g.ini.lock"), c.lock);
    }
  }
}

// A folder has a modification time too, yet gives no stamp, because it cannot be read as a data
// file.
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
  // abs allows the stamp to lie on either side of the present, as file system time and system
  // clock can differ slightly. The file was set back 24 hours, so an untouched stamp would be far
  // outside the 5 seconds.
  EXPECT_LT(std::chrono::abs(stampOf(folder.path("a.ini")) - std::chrono::system_clock::now()), 5s);
  EXPECT_EQ(touchDataFile(folder.path("missing.ini")).code, ErrorFileNotFound);
}

TEST(RemoveDataFile, RemovesAndIgnoresAMissingFile) {
  TestFolder folder;
  folder.write("a.ini", "x");
  EXPECT_EQ(removeDataFile(folder.path("a.ini")).code, 0);
  EXPECT_TRUE(folder.names().empty());
  // The aim is that the file is gone, so finding it gone already counts as success.
  EXPECT_EQ(removeDataFile(folder.path("a.ini")).code, 0);
}

TEST(ReadDataFile, RefusesAtOnceWhatIsNoRegularFileOrTooLarge) {
  // Opening a FIFO for reading waits for a writer, and /dev/zero never ends, so a read that did
  // not check first would hang here.
  HangGuard guard;
  struct Case {
    const char* name;
    std::function<void(const std::string&)> plant;
    Refusal refusal;
    bool seenWithoutReading = true; // lines are only counted when the file is read
  };
  const Case cases[] = {
      {"a FIFO", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0666), 0); },
       Refusal::NotRegular},
      {"a link to /dev/zero",
       [](const std::string& p) { ASSERT_EQ(::symlink("/dev/zero", p.c_str()), 0); },
       Refusal::NotRegular},
      {"one byte over the limit",
       [](const std::string& p) {
         const int fd = ::open(p.c_str(), O_WRONLY | O_CREAT, 0644);
         ASSERT_GE(fd, 0);
         ASSERT_EQ(::ftruncate(fd, static_cast<off_t>(kDataFileLimit) + 1), 0); // sparse
         ::close(fd);
       },
       Refusal::TooLarge},
      {"one line over the limit",
       [](const std::string& p) {
         // Line ends only, so the file is small in bytes and it is the number of lines that goes
         // over the limit.
         std::ofstream(p, std::ios::binary) << std::string(kDataFileLineLimit + 1, '\n');
       },
       Refusal::TooLarge, false},
      {"one line over the limit, carriage returns only",
       [](const std::string& p) {
         std::ofstream(p, std::ios::binary) << std::string(kDataFileLineLimit + 1, '\r');
       },
       Refusal::TooLarge, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestFolder folder;
    const std::string path = folder.path("g.ini");
    c.plant(path);
    const auto before = folder.names();
    const auto start = std::chrono::steady_clock::now();
    // Uses the default policy on purpose, so that needless retries would show in the elapsed time.
    const auto read = readDataFile(path);
    EXPECT_EQ(read.status, FileStatus::Refused);
    EXPECT_EQ(read.refusal, c.refusal);
    EXPECT_TRUE(read.bytes.empty());
    EXPECT_LT(elapsedSince(start), 250ms); // not retried: waiting changes nothing
    EXPECT_EQ(outcomeOf(readDataFileIfPresent(path)).refusal, c.refusal);
    // A file of the wrong kind or size has no stamp. One with too many lines still has one,
    // because finding that out would take a full read.
    EXPECT_EQ(dataFileStamp(path).has_value(), !c.seenWithoutReading);
    EXPECT_EQ(folder.names(), before);
  }
  // The limits themselves are read.
  TestFolder folder;
  const std::string path = folder.path("g.ini");
  folder.write("g.ini", "");
  // Extending the empty file fills it with zero bytes up to the limit exactly. They contain no
  // line ends, so the line limit plays no part.
  ASSERT_EQ(::truncate(path.c_str(), static_cast<off_t>(kDataFileLimit)), 0);
  const auto read = readDataFile(path);
  EXPECT_EQ(read.status, FileStatus::Ok);
  EXPECT_EQ(read.bytes.size(), kDataFileLimit);
  std::string lines;
  // As many lines as are allowed, each ended by a carriage return and a line feed. The file is
  // accepted, so such a pair counts as one line end, though a carriage return alone counts as one
  // too.
  for (std::size_t i = 0; i < kDataFileLineLimit; ++i)
    lines += "x\r\n";
  folder.write("g.ini", lines);
  EXPECT_EQ(readDataFile(path).status, FileStatus::Ok);
}

TEST(ReadDataFile, APrivateFileIsReadOnlyWhenItIsTheUsersOwn) {
  struct Case {
    const char* name;
    mode_t mode;
    bool othersOwnIt; // root only: the file goes to "nobody"
    bool foreignGroup;
    Refusal refusal;
  };
  const Case cases[] = {
      {"own, 0600", 0600, false, false, Refusal::None},
      {"own, 0644", 0644, false, false, Refusal::None},
      {"own, writable by others", 0646, false, false, Refusal::OthersMayWrite},
      {"own, 0666 as planted", 0666, false, false, Refusal::OthersMayWrite},
      {"own, writable by a shared group", 0660, false, true, Refusal::OthersMayWrite},
      {"another user's, 0600", 0600, true, false, Refusal::ForeignOwner},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Giving a file to another user takes root, and the foreign group is set in the same way, so
    // without root these cases are left out.
    if ((c.othersOwnIt || c.foreignGroup) && ::geteuid() != 0)
      continue;
    TestFolder folder;
    const std::string path = folder.path("festorinHans.ini");
    folder.write("festorinHans.ini", "[Festorin-Option]\r\nUserRun=/tmp/x\r\n");
    setMode(path, c.mode);
    if (c.othersOwnIt || c.foreignGroup) {
      // An owner of -1 leaves the owner unchanged, so in the shared-group case only the group
      // becomes foreign.
      ASSERT_EQ(::chown(path.c_str(), c.othersOwnIt ? kNobody : -1, kNoGroup), 0);
    }
    // Root could open another user's 0600 file without trouble, so that case shows that the owner
    // is compared and not just the right to read.
    const auto read = readDataFile(path, quick, Sharing::Private);
    EXPECT_EQ(read.status, c.refusal == Refusal::None ? FileStatus::Ok : FileStatus::Refused);
    EXPECT_EQ(read.refusal, c.refusal);
    EXPECT_EQ(lookAtDataFile(path, Sharing::Private).refusal, c.refusal);
    // A refused file gives no stamp either, so a caller that only looks cannot take it for a
    // usable one.
    EXPECT_EQ(lookAtDataFile(path, Sharing::Private).stamp.has_value(), c.refusal == Refusal::None);
    EXPECT_EQ(read.bytes.empty(), c.refusal != Refusal::None);
    // The same file shared with the group is read as it is.
    EXPECT_EQ(readDataFile(path, quick).status, FileStatus::Ok);
  }
}

TEST(SaveDataFile, PrivateFilesAreTheUsersAlone) {
  // Under 002 an ordinary new file would be 0664, so 0600 has to be asked for explicitly.
  UmaskGuard umask(002);
  TestFolder folder;
  const std::string path = folder.path("p.ini");
  EXPECT_EQ(readDataFile(path, quick, Sharing::Private).status, FileStatus::Ok); // created
  EXPECT_EQ(statOf(path).st_mode & 0777, 0600u);
  setMode(path, 0666); // as a planted file would be
  // Reading this file as private would be refused, but saving replaces it and brings it back to
  // 0600. A shared file, in contrast, keeps the permissions it had.
  EXPECT_EQ(saveDataFile(path, "new", std::nullopt, quick, Sharing::Private).status,
            FileStatus::Ok);
  EXPECT_EQ(statOf(path).st_mode & 0777, 0600u);
  ::unlink(path.c_str());
  EXPECT_EQ(saveDataFile(path, "new", std::nullopt, quick, Sharing::Private).status,
            FileStatus::Ok);
  EXPECT_EQ(statOf(path).st_mode & 0777, 0600u);
}

TEST(SaveDataFile, AGroupFileStaysSharedWhateverTheUmask) {
  // 022 takes away the group's right to write: 0660 would become 0640 and 0666 would become 0644.
  // The permissions expected below appear only if the umask is overcome.
  UmaskGuard umask(022);
  const bool root = ::geteuid() == 0;
  {
    SCOPED_TRACE("a saved file keeps its group and permissions");
    TestFolder folder;
    const std::string path = folder.path("g.ini");
    folder.write("g.ini", "old");
    setMode(path, 0660);
    if (root) {
      ASSERT_EQ(::chown(path.c_str(), kNobody, kNoGroup), 0);
    }
    // Taken after the chown, so under root the owner and group to be kept are not those of the
    // saving process.
    const struct stat before = statOf(path);
    EXPECT_EQ(saveDataFile(path, "new", std::nullopt, quick).status, FileStatus::Ok);
    const struct stat after = statOf(path);
    EXPECT_EQ(after.st_mode & 0777, 0660u);
    EXPECT_EQ(after.st_gid, before.st_gid);
    EXPECT_EQ(after.st_uid, before.st_uid); // root keeps the owner as well
  }
  for (const bool groupWritable : {true, false}) {
    SCOPED_TRACE(groupWritable ? "new file in a group-writable folder" : "in a private folder");
    TestFolder folder;
    setMode(folder.root().string(), groupWritable ? 0775 : 0755);
    if (root) {
      // Gives the folder a group that is not the process's usual one; otherwise a new file would
      // have the right group by chance.
      ASSERT_EQ(::chown(folder.root().c_str(), -1, kNoGroup), 0);
    }
    // A file can come into being by reading it or by saving it, and both ways have to follow the
    // same rule.
    for (const bool created : {true, false}) {
      const std::string path = folder.path(created ? "created.ini" : "saved.ini");
      const FileStatus status = created ? readDataFile(path, quick).status
                                        : saveDataFile(path, "new", std::nullopt, quick).status;
      EXPECT_EQ(status, FileStatus::Ok);
      const struct stat st = statOf(path);
      // The folder decides: where its group may write, a new file gets 0664 in spite of the umask,
      // otherwise the plain 0644.
      EXPECT_EQ(st.st_mode & 0777, groupWritable ? 0664u : 0644u) << path;
      if (root && groupWritable) {
        EXPECT_EQ(st.st_gid, kNoGroup) << path; // the folder's group, without setgid
      }
    }
  }
}

TEST(SaveDataFile, AStickyFolderThatForbidsReplacingIsNamedAsTheCause) {
  if (::geteuid() != 0)
    GTEST_SKIP() << "another user's file in a sticky folder needs root to set up";
  TestFolder folder;
  // In a sticky folder only the owner of the file, the owner of the folder or root may replace or
  // remove a file, however open the file's own permissions are.
  setMode(folder.root().string(), 01777);
  const std::string path = folder.path("g.ini");
  folder.write("g.ini", "old");
  setMode(path, 0666); // writable by all, and still not to be replaced by them
  if (!reachableBy(kNobody, folder))
    GTEST_SKIP() << "another user cannot reach the temporary folder here";
  // Has to become another user: the sticky rule goes by ownership, and root's user id owns both
  // the file and the folder here.
  const Outcome outcome = unprivileged(
      [&] { return outcomeOf(saveDataFile(path, "new", std::nullopt, quick)); }, kNobody);
  EXPECT_EQ(outcome.status, FileStatus::WriteFailure);
  EXPECT_EQ(outcome.code, ErrorAccessDenied);
  // The code is the same as for any denied access; only the refusal tells the caller that the
  // folder is the reason.
  EXPECT_EQ(outcome.refusal, Refusal::StickyFolder);
  EXPECT_EQ(folder.read("g.ini"), "old");
  EXPECT_EQ(folder.names(), only("g.ini"));
}

TEST(SaveDataFile, SavesThroughLinksWithTheLockBesideTheTarget) {
  TestFolder folder;
  std::filesystem::create_directories(folder.path("shared"));
  std::filesystem::create_directories(folder.path("program"));
  folder.write("shared/g.ini", "old");
  setMode(folder.path("shared/g.ini"), 0664);
  // A relative link to a link: both are followed.
  ASSERT_EQ(::symlink("../shared/g.ini", folder.path("program/hop.ini").c_str()), 0);
  ASSERT_EQ(::symlink("hop.ini", folder.path("program/g.ini").c_str()), 0);
  const std::string link = folder.path("program/g.ini");
  const auto read = readDataFile(link, quick);
  ASSERT_EQ(read.status, FileStatus::Ok);
  EXPECT_EQ(read.bytes, "old");
  // The stamp came from reading through the link, so it has to be the target's, or this save would
  // be a conflict.
  const auto saved = saveDataFile(link, "new", read.stamp, quick);
  EXPECT_EQ(saved.status, FileStatus::Ok);
  // Moving the new file onto the link's own path would turn the link into a plain file and leave
  // the target with its old content.
  EXPECT_TRUE(S_ISLNK(statOf(link).st_mode));
  EXPECT_EQ(folder.read("shared/g.ini"), "new");
  EXPECT_EQ(statOf(folder.path("shared/g.ini")).st_mode & 0777, 0664u);
  // No lock or temporary file left in either folder (names() would resolve the links).
  const auto namesIn = [&](const std::string& name) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path(name)))
      names.push_back(entry.path().filename().string());
    // The order in which a folder is listed is not defined, so it is sorted before comparing.
    std::sort(names.begin(), names.end());
    return names;
  };
  EXPECT_EQ(namesIn("program"), (std::vector<std::string>{"g.ini", "hop.ini"}));
  EXPECT_EQ(namesIn("shared"), only("g.ini"));
  // A saver that works on the target itself holds the same lock.
  folder.write("shared/g.ini.lock", lockSignature(thisProcess()));
  // Two attempts with a single pause of 5 ms between them.
  const auto held = saveDataFile(link, "newer", std::nullopt, {2, 10ms});
  EXPECT_EQ(held.status, FileStatus::AccessFailure);
  EXPECT_EQ(held.error.code, ErrorSharingViolation);
  EXPECT_EQ(folder.read("shared/g.ini"), "new");
}

TEST(SaveDataFile, ALinkAnotherUserMadeIsNeitherReadNorSavedThrough) {
  if (::geteuid() != 0)
    GTEST_SKIP() << "another user's link needs root to set up";
  TestFolder folder;
  folder.write("mine.ini", "my own");
  const std::string link = folder.path("g.ini");
  ASSERT_EQ(::symlink("mine.ini", link.c_str()), 0);
  // lchown changes the link itself; chown would follow it and give away the target instead.
  ASSERT_EQ(::lchown(link.c_str(), kNobody, kNoGroup), 0);
  // Not even the folder's owner is followed. Root would trust any link, so the one who saves
  // is another user too.
  ASSERT_EQ(::chown(folder.root().c_str(), kNobody, kNoGroup), 0);
  openToOthers(folder);
  const uid_t daemon = 1; // whose file the link leads to, and who reads and saves
  // The reader owns the target, so the file gives no reason for a refusal and only the owner of
  // the link is left as one.
  ASSERT_EQ(::chown(folder.path("mine.ini").c_str(), daemon, daemon), 0);
  if (!reachableBy(daemon, folder))
    GTEST_SKIP() << "another user cannot reach the temporary folder here";
  EXPECT_EQ(unprivileged([&] { return outcomeOf(readDataFile(link, quick)); }, daemon).refusal,
            Refusal::ForeignLink);
  const Outcome saved = unprivileged(
      [&] { return outcomeOf(saveDataFile(link, "planted", std::nullopt, quick)); }, daemon);
  EXPECT_EQ(saved.status, FileStatus::WriteFailure);
  EXPECT_EQ(saved.refusal, Refusal::ForeignLink);
  EXPECT_EQ(folder.read("mine.ini"), "my own");
}

// Each case leaves something where a save expects its own files. The save must get past it without
// waiting on it and clear it away. The first three are recovered although just made, unlike an
// empty regular lock file, which might still be about to be signed.
TEST(SaveDataFile, NothingBesideTheFileHoldsASaveForGood) {
  HangGuard guard;
  LockOwner elsewhere{"erika", "other-host", 4242, 99};
  struct Case {
    const char* name;
    std::function<void(const TestFolder&)> plant;
  };
  const Case cases[] = {
      {"a FIFO as the lock",
       [](const TestFolder& f) { ASSERT_EQ(::mkfifo(f.path("g.ini.lock").c_str(), 0666), 0); }},
      {"a folder as the lock",
       [](const TestFolder& f) { std::filesystem::create_directory(f.path("g.ini.lock")); }},
      {"a link as the lock",
       [](const TestFolder& f) {
         // The target does not exist. A save that followed the link when making its lock would
         // create "nowhere", which the check of the names would show.
         ASSERT_EQ(::symlink("nowhere", f.path("g.ini.lock").c_str()), 0);
       }},
      {"a FIFO as the clock probe beside an abandoned lock",
       [&](const TestFolder& f) {
         // Signed on another host and aged 120 seconds, this lock may be recovered, so only the
         // FIFO at the probe's path could still hold up the save.
         f.write("g.ini.lock", lockSignature(elsewhere));
         setStamp(f.path("g.ini.lock"), std::chrono::system_clock::now() - 120s);
         ASSERT_EQ(::mkfifo(f.path("g.ini.probe").c_str(), 0666), 0);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestFolder folder;
    const std::string path = folder.path("g.ini");
    folder.write("g.ini", "old");
    c.plant(folder);
    const auto result = saveDataFile(path, "new", std::nullopt, quick);
    EXPECT_EQ(result.status, FileStatus::Ok);
    EXPECT_EQ(folder.read("g.ini"), "new");
    EXPECT_EQ(folder.names(), only("g.ini"));
  }
}
