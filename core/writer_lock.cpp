#include "core/writer_lock.h"

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <pwd.h>
#include <signal.h>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace festorin {

namespace {

using namespace std::chrono_literals;

// A saver that has created its lock file signs it in the next call; a lock still unsigned
// after this long belongs to a saver killed in between.
constexpr auto unsignedLockAge = 1s;
// A saver on another host is given this long before its lock counts as abandoned.
constexpr auto foreignLockAge = 60s;

struct ProcessState {
  char state = '?';
  unsigned long long started = 0;
};

// Field 3 (state) and field 22 (start time) of /proc/<pid>/stat; the name in field 2 may hold
// blanks and parentheses, so fields are counted from the last ')'.
std::optional<ProcessState> processState(long pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(in, line))
    return std::nullopt;
  const auto close = line.rfind(')');
  if (close == std::string::npos)
    return std::nullopt;
  std::istringstream fields(line.substr(close + 1));
  ProcessState result;
  std::string skipped;
  fields >> result.state;
  for (int field = 4; field < 22; ++field)
    fields >> skipped;
  fields >> result.started;
  if (!fields)
    return std::nullopt;
  return result;
}

std::string userName() {
  std::vector<char> buffer(16384);
  struct passwd entry {};
  struct passwd* found = nullptr;
  if (getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found)
    return found->pw_name;
  const char* user = std::getenv("USER");
  return user ? user : "";
}

std::string hostName() {
  char name[256] = {};
  if (gethostname(name, sizeof name - 1) != 0)
    return "localhost";
  return name;
}

// The owner a lock file names, or nullopt while it is not completely written.
std::optional<LockOwner> parseSignature(const std::string& text) {
  if (text.empty() || text.back() != '\n')
    return std::nullopt;
  LockOwner owner;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    const auto equals = line.find('=');
    if (equals == std::string::npos)
      continue;
    const std::string key = line.substr(0, equals);
    const std::string value = line.substr(equals + 1);
    if (key == "user")
      owner.user = value;
    else if (key == "host")
      owner.host = value;
    else if (key == "pid")
      std::from_chars(value.data(), value.data() + value.size(), owner.pid);
    else if (key == "started")
      std::from_chars(value.data(), value.data() + value.size(), owner.started);
  }
  if (owner.host.empty() || owner.pid <= 0)
    return std::nullopt;
  return owner;
}

enum class Liveness { Gone, Alive, Unverified };

Liveness livenessOf(const LockOwner& owner) {
  if (::kill(static_cast<pid_t>(owner.pid), 0) != 0 && errno == ESRCH)
    return Liveness::Gone;
  const auto state = processState(owner.pid);
  // Without its /proc entry or a start time in the lock, a live process with that id may
  // be any process: only the lock's age can tell.
  if (!state)
    return Liveness::Unverified;
  // A zombie has finished its save; a different start time means the id was reused.
  if (state->state == 'Z' || state->state == 'X')
    return Liveness::Gone;
  if (owner.started == 0)
    return Liveness::Unverified;
  return state->started == owner.started ? Liveness::Alive : Liveness::Gone;
}

// Longer than any signature; a larger lock file is read no further.
constexpr std::size_t kLongestSignature = 4096;

} // namespace

std::string lockSignature(const LockOwner& owner) {
  return "user=" + owner.user + "\nhost=" + owner.host + "\npid=" + std::to_string(owner.pid) +
         "\nstarted=" + std::to_string(owner.started) + "\n";
}

LockOwner thisProcess() {
  LockOwner me;
  me.user = userName();
  me.host = hostName();
  me.pid = static_cast<long>(getpid());
  if (const auto state = processState(me.pid))
    me.started = state->started;
  return me;
}

std::string temporaryPath(const std::string& dataPath, const LockOwner& owner) {
  return dataPath + "." + owner.host + "." + std::to_string(owner.pid) + ".tmp";
}

struct WriterLock::Seen {
  unsigned long long device = 0, inode = 0;
  bool regular = true; // a lock file, not a folder, link or FIFO in its place
  bool folder = false;
  FileTime modified;
  bool readable = false;
  std::optional<LockOwner> owner; // nullopt while unsigned or unreadable
};

WriterLock::WriterLock(std::string dataPath)
    : dataPath_(std::move(dataPath)), lockPath_(dataPath_ + ".lock"), me_(thisProcess()) {}

WriterLock::Outcome WriterLock::tryTake() {
  release();
  holder_.reset();
  for (int round = 0; round < 2; ++round) {
    UniqueFd fd(::open(lockPath_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
    if (fd.valid()) {
      struct stat st {};
      if (::fstat(fd.get(), &st) != 0) {
        error_ = errno;
        ::unlink(lockPath_.c_str());
        return Outcome::Failed;
      }
      device_ = st.st_dev;
      inode_ = st.st_ino;
      fd_ = std::move(fd);
      if (!writeAll(fd_.get(), lockSignature(me_))) {
        error_ = errno;
        release();
        return Outcome::Failed;
      }
      ::fchmod(fd_.get(), 0644); // peers on other accounts must read the signature; not vital
      if (stillOurs())
        return Outcome::Taken;
      // Another saver judged it abandoned before it was signed.
      fd_.close();
      return Outcome::Held;
    }
    if (errno != EEXIST) {
      error_ = errno;
      return Outcome::Failed;
    }
    const auto seen = inspect();
    if (!seen)
      continue; // released in the meantime
    if (!seen->regular) {
      // No saver makes anything but a file here: whatever it is, it only stands in the way.
      const int removed = seen->folder ? ::rmdir(lockPath_.c_str()) : ::unlink(lockPath_.c_str());
      if (removed != 0 && errno != ENOENT) {
        error_ = errno;
        return Outcome::Failed;
      }
      continue;
    }
    holder_ = seen->owner;
    if (round > 0 || !isStale(*seen))
      return Outcome::Held;
    removeStale(*seen);
  }
  return Outcome::Held;
}

bool WriterLock::stillOurs() const {
  struct stat st {};
  return fd_.valid() && ::stat(lockPath_.c_str(), &st) == 0 && st.st_dev == device_ &&
         st.st_ino == inode_;
}

void WriterLock::release() {
  if (!fd_.valid())
    return;
  if (stillOurs())
    ::unlink(lockPath_.c_str());
  fd_.close(); // only ever read by peers: a failed close loses nothing
}

std::optional<WriterLock::Seen> WriterLock::inspect() const {
  struct stat st {};
  if (::lstat(lockPath_.c_str(), &st) != 0)
    return std::nullopt;
  Seen seen;
  seen.device = st.st_dev;
  seen.inode = st.st_ino;
  seen.regular = S_ISREG(st.st_mode);
  seen.folder = S_ISDIR(st.st_mode);
  seen.modified = modificationTime(st);
  if (!seen.regular)
    return seen;
  UniqueFd fd(openWithoutBlocking(lockPath_, O_RDONLY | O_NOFOLLOW));
  if (!fd.valid())
    return seen;
  struct stat opened {};
  if (::fstat(fd.get(), &opened) != 0 || opened.st_ino != st.st_ino)
    return seen; // replaced between the two looks: judged again on the next attempt
  if (const auto text = readAll(fd.get(), kLongestSignature, kLongestSignature)) {
    seen.readable = true;
    seen.owner = parseSignature(*text);
  }
  return seen;
}

bool WriterLock::isStale(const Seen& seen) const {
  if (seen.owner && seen.owner->host == me_.host) {
    const Liveness liveness = livenessOf(*seen.owner);
    if (liveness != Liveness::Unverified)
      return liveness == Liveness::Gone;
  }
  const auto age = serverNow() - seen.modified;
  if (!seen.owner && seen.readable)
    return age > unsignedLockAge;
  return age > foreignLockAge;
}

void WriterLock::removeStale(const Seen& seen) const {
  // The dead saver's temporary file goes first: without the lock it would never be found.
  if (seen.owner)
    ::unlink(temporaryPath(dataPath_, *seen.owner).c_str());
  struct stat st {};
  if (::stat(lockPath_.c_str(), &st) == 0 && st.st_dev == seen.device && st.st_ino == seen.inode)
    ::unlink(lockPath_.c_str());
}

FileTime WriterLock::serverNow() const {
  // A lock's age is measured on the clock that stamped it: the file server's. A file touched
  // just now tells that clock's time.
  const std::string probe = dataPath_ + ".probe";
  UniqueFd fd(openWithoutBlocking(probe, O_WRONLY | O_CREAT | O_NOFOLLOW, 0644));
  const bool fifoInPlace = !fd.valid() && errno == ENXIO; // a FIFO without a reader
  struct stat st {};
  const bool opened = fd.valid() && ::fstat(fd.get(), &st) == 0;
  const bool stamped = opened && S_ISREG(st.st_mode) && ::futimens(fd.get(), nullptr) == 0 &&
                       ::fstat(fd.get(), &st) == 0;
  if (opened || fifoInPlace)
    ::unlink(probe.c_str());
  return stamped ? modificationTime(st) : std::chrono::system_clock::now();
}

} // namespace festorin
