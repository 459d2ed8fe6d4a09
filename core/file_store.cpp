#include "core/file_store.h"

#include "core/data_file_lines.h"
#include "core/parallel_work.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace festorin {

namespace {

using namespace std::chrono_literals;

void waitAfterFailedAttempt(const RetryPolicy& policy, int n) {
  if (n <= 1) // no wait after the last attempt: nothing follows it
    return;
  const std::chrono::milliseconds pause = policy.longestWait / n;
  if (policy.wait)
    policy.wait(pause);
  else
    std::this_thread::sleep_for(pause);
}

struct Snapshot {
  std::string bytes;
  FileTime stamp;
};

// Whether a text has more lines than `most`, counting carriage returns and line feeds apart,
// so that files with either line end are judged alike.
bool hasMoreLinesThan(std::string_view text, std::size_t most) {
  // Counted in parts by several threads: a large file would wait for one pass otherwise.
  constexpr std::size_t kPartBytes = 1 << 20;
  const std::size_t parts = (text.size() + kPartBytes - 1) / kPartBytes;
  std::vector<LineEndCounts> counts(parts);
  runInParallel(parts, [&](std::size_t i) {
    counts[i] = countLineEnds(text.substr(i * kPartBytes, kPartBytes));
  });
  LineEndCounts ends;
  for (const LineEndCounts& part : counts) {
    ends.feeds += part.feeds;
    ends.returns += part.returns;
  }
  return ends.feeds > most || ends.returns > most;
}

// Why a failed attempt failed: a system error, or a refusal that no retry changes.
struct Failure {
  int error = 0;
  Refusal refusal = Refusal::None;
};

// The file opened for reading without waiting on a FIFO, with its status; invalid with
// `failure` set when it cannot be opened or must not be used.
UniqueFd openData(const std::string& path, Sharing sharing, struct stat& st, Failure& failure) {
  std::string target;
  failure.refusal = followTrustedLinks(path, target);
  if (failure.refusal != Refusal::None)
    return {};
  UniqueFd fd(openWithoutBlocking(target, O_RDONLY | O_NOFOLLOW));
  if (!fd.valid() || ::fstat(fd.get(), &st) != 0) {
    failure.error = errno;
    return {};
  }
  if (S_ISDIR(st.st_mode)) {
    failure.error = EISDIR;
    return {};
  }
  if (sharing == Sharing::Private)
    failure.refusal = privateFileRefusal(st);
  else if (!S_ISREG(st.st_mode))
    failure.refusal = Refusal::NotRegular;
  if (failure.refusal == Refusal::None && static_cast<std::size_t>(st.st_size) > kDataFileLimit)
    failure.refusal = Refusal::TooLarge;
  return failure.refusal == Refusal::None ? std::move(fd) : UniqueFd();
}

// The file's content and the stamp that goes with it; nullopt with `failure` set.
std::optional<Snapshot> readOnce(const std::string& path, Sharing sharing, Failure& failure) {
  struct stat st {};
  UniqueFd fd = openData(path, sharing, st, failure);
  if (!fd.valid())
    return std::nullopt;
  // Files are replaced, never changed in place, so the stamp taken here is the content's.
  auto bytes = readAll(fd.get(), static_cast<std::size_t>(st.st_size), kDataFileLimit);
  if (!bytes) {
    failure.error = errno;
    return std::nullopt;
  }
  if (bytes->size() > kDataFileLimit || hasMoreLinesThan(*bytes, kDataFileLineLimit)) {
    failure.refusal = Refusal::TooLarge;
    return std::nullopt;
  }
  return Snapshot{std::move(*bytes), modificationTime(st)};
}

// Gives a new group file the folder's group and, in a group-writable folder, write permission
// for that group, whatever the umask. Failures leave it as created: it is saved all the same.
void shareWithFolderGroup(int fd, const struct stat& folder) {
  if ((folder.st_mode & S_IWGRP) == 0)
    return;
  struct stat st {};
  if (::fchown(fd, static_cast<uid_t>(-1), folder.st_gid) != 0 || ::fstat(fd, &st) != 0)
    return;
  ::fchmod(fd, (st.st_mode & 0777) | S_IRGRP | S_IWGRP);
}

// Gives a new copy of a group file the old one's group and permissions (root keeps its owner
// too), so that the save changes nothing about who may read and save it.
void keepSharing(int fd, const struct stat& old) {
  ::fchown(fd, ::geteuid() == 0 ? old.st_uid : static_cast<uid_t>(-1), old.st_gid);
  ::fchmod(fd, old.st_mode & 0777); // after fchown, which may clear bits
}

// How a data file begins: private ones are the user's alone, group ones shared as the folder
// is. `old` is the file it replaces, if any.
void setAccess(int fd, const std::string& path, Sharing sharing, const struct stat* old) {
  if (sharing == Sharing::Private) {
    ::fchmod(fd, 0600); // whatever the umask or the old file said
    return;
  }
  if (old) {
    keepSharing(fd, *old);
    return;
  }
  struct stat folder {};
  if (::stat(folderOf(path).c_str(), &folder) == 0)
    shareWithFolderGroup(fd, folder);
}

// 0, or the errno of creating the file. Another process creating it first is as good.
int createEmpty(const std::string& path, Sharing sharing) {
  std::string target;
  followTrustedLinks(path, target);
  UniqueFd fd(::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                     sharing == Sharing::Private ? 0600 : 0666));
  if (!fd.valid())
    return errno == EEXIST ? 0 : errno;
  setAccess(fd.get(), target, sharing, nullptr);
  return fd.close() ? 0 : errno;
}

// A file without any write permission is read-only even for root, as the read-only attribute
// is for a Windows administrator.
bool isReadOnly(const std::string& path, const struct stat& st) {
  return (st.st_mode & 0222) == 0 || ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0;
}

// Peers notice a save by a changed modification time. Two saves within one tick of a coarse
// clock, or after a peer whose clock runs ahead, would leave it unchanged or earlier.
int makeLaterThan(int fd, FileTime old) {
  struct stat st {};
  if (::fstat(fd, &st) != 0)
    return errno;
  for (const auto step : {1ms, 1000ms, 2000ms}) { // file systems keep ns, s or 2 s
    if (modificationTime(st) > old)
      return 0;
    const struct timespec times[2] = {{0, UTIME_OMIT}, toTimespec(old + step)};
    if (::futimens(fd, times) != 0 || ::fstat(fd, &st) != 0)
      return errno;
  }
  return 0; // a file system that keeps no later time: the content is saved all the same
}

// 0, or the errno of the first step that failed. The file is complete on disk when this
// succeeds.
int writeTemporary(const std::string& temp, std::string_view bytes, Sharing sharing,
                   const struct stat* old) {
  ::unlink(temp.c_str()); // left by a dead process that had our id
  UniqueFd fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                     sharing == Sharing::Private ? 0600 : 0666));
  if (!fd.valid())
    return errno;
  setAccess(fd.get(), temp, sharing, old);
  if (!writeAll(fd.get(), bytes))
    return errno;
  if (old) {
    if (const int error = makeLaterThan(fd.get(), modificationTime(*old)))
      return error;
  }
  // A network file system may report a full disk only here.
  if (::fsync(fd.get()) != 0)
    return errno;
  return fd.close() ? 0 : errno;
}

// Makes the rename durable. Folders some file systems cannot sync are no failure.
int syncFolder(const std::string& folder) {
  UniqueFd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!fd.valid())
    return 0;
  if (::fsync(fd.get()) != 0 && errno != EINVAL && errno != EOPNOTSUPP && errno != EBADF)
    return errno;
  return 0;
}

// One save while holding the lock; nullopt when the lock turned out lost before the rename.
std::optional<SaveResult> replaceUnderLock(const std::string& path, std::string_view bytes,
                                           const std::optional<FileTime>& expected, Sharing sharing,
                                           const WriterLock& lock) {
  SaveResult result;
  const auto failed = [&](int error) {
    result.status = FileStatus::WriteFailure;
    result.error = systemError(error, path);
    return result;
  };
  struct stat old {};
  const bool exists = ::stat(path.c_str(), &old) == 0;
  if (!exists && errno != ENOENT)
    return failed(errno);
  if (exists && S_ISDIR(old.st_mode))
    return failed(EISDIR);
  if (exists && isReadOnly(path, old))
    return failed(EACCES);
  if (exists && expected && modificationTime(old) != *expected) {
    result.status = FileStatus::Conflict;
    result.stamp = modificationTime(old);
    Failure unreadable;
    if (auto now = readOnce(path, Sharing::Group, unreadable)) {
      result.currentBytes = std::move(now->bytes);
      result.stamp = now->stamp;
    }
    return result;
  }
  struct stat folder {};
  if (exists && ::stat(folderOf(path).c_str(), &folder) == 0 &&
      stickyFolderForbidsReplacing(folder, old)) {
    result.refusal = Refusal::StickyFolder;
    return failed(EPERM);
  }

  const std::string temp = temporaryPath(path, lock.owner());
  if (const int error = writeTemporary(temp, bytes, sharing, exists ? &old : nullptr)) {
    ::unlink(temp.c_str());
    return failed(error);
  }
  if (!lock.stillOurs()) {
    ::unlink(temp.c_str());
    return std::nullopt;
  }
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    const int error = errno;
    ::unlink(temp.c_str());
    return failed(error);
  }
  const int syncError = syncFolder(folderOf(path));
  struct stat now {};
  if (::stat(path.c_str(), &now) == 0)
    result.stamp = modificationTime(now);
  if (syncError != 0)
    return failed(syncError); // replaced, but whether it lasts is unknown
  return result;
}

// Failures of taking the lock that may pass by themselves; others are final at once.
bool isTransient(int error) {
  return error == EINTR || error == EAGAIN || error == EBUSY || error == ETXTBSY || error == ESTALE;
}

// The result after an attempt that succeeded, or found nothing to read (no file).
void succeeded(ReadResult& result, Snapshot&& file) {
  result.status = FileStatus::Ok;
  result.error = {};
  result.bytes = std::move(file.bytes);
  result.stamp = file.stamp;
}

// Whether an attempt settled the result: the file was read, or refused, which no retry changes.
bool settled(ReadResult& result, std::optional<Snapshot>& file, const Failure& failure) {
  if (file) {
    succeeded(result, std::move(*file));
    return true;
  }
  if (failure.refusal == Refusal::None)
    return false;
  result.status = FileStatus::Refused;
  result.refusal = failure.refusal;
  return true;
}

} // namespace

ReadResult readDataFile(const std::string& path, const RetryPolicy& policy, Sharing sharing) {
  ReadResult result;
  result.status = FileStatus::AccessFailure;
  for (int n = policy.attempts; n >= 1; --n) {
    Failure failure;
    auto file = readOnce(path, sharing, failure);
    if (settled(result, file, failure))
      return result;
    result.error = systemError(failure.error, path);
    if (result.error.code == ErrorFileNotFound || result.error.code == ErrorPathNotFound) {
      // A missing file is created empty and opened again; failing either is a write failure.
      int error = createEmpty(path, sharing);
      if (error == 0) {
        result.created = true;
        failure = {};
        file = readOnce(path, sharing, failure);
        if (settled(result, file, failure))
          return result;
        error = failure.error;
      }
      result.status = FileStatus::WriteFailure;
      result.error = systemError(error, path);
      return result;
    }
    waitAfterFailedAttempt(policy, n);
  }
  return result;
}

ReadResult readDataFileIfPresent(const std::string& path, const RetryPolicy& policy,
                                 Sharing sharing) {
  ReadResult result;
  result.status = FileStatus::AccessFailure;
  for (int n = policy.attempts; n >= 1; --n) {
    Failure failure;
    auto file = readOnce(path, sharing, failure);
    if (settled(result, file, failure))
      return result;
    if (failure.error == ENOENT || failure.error == ENOTDIR) {
      result.missing = true;
      succeeded(result, {});
      return result;
    }
    result.error = systemError(failure.error, path);
    waitAfterFailedAttempt(policy, n);
  }
  return result;
}

SaveResult saveDataFile(const std::string& linkOrPath, std::string_view bytes,
                        std::optional<FileTime> expectedStamp, const RetryPolicy& policy,
                        Sharing sharing) {
  SaveResult result;
  std::string path;
  if (const Refusal refusal = followTrustedLinks(linkOrPath, path); refusal != Refusal::None) {
    result.status = FileStatus::WriteFailure;
    result.error = {ErrorAccessDenied, EPERM};
    result.refusal = refusal;
    return result;
  }
  WriterLock lock(path);
  result.status = FileStatus::AccessFailure;
  result.error = {ErrorSharingViolation, EEXIST};
  for (int n = policy.attempts; n >= 1; --n) {
    switch (lock.tryTake()) {
    case WriterLock::Outcome::Taken:
      if (auto done = replaceUnderLock(path, bytes, expectedStamp, sharing, lock))
        return *done;
      result.lockHolder.reset();
      break;
    case WriterLock::Outcome::Held:
      result.error = {ErrorSharingViolation, EEXIST};
      result.lockHolder = lock.holder();
      break;
    case WriterLock::Outcome::Failed:
      result.error = systemError(lock.error(), path);
      if (!isTransient(lock.error())) {
        result.status = FileStatus::WriteFailure;
        return result;
      }
      break;
    }
    waitAfterFailedAttempt(policy, n);
  }
  return result;
}

FileLook lookAtDataFile(const std::string& path, Sharing sharing) {
  struct stat st {};
  Failure failure;
  FileLook look;
  if (openData(path, sharing, st, failure).valid())
    look.stamp = modificationTime(st);
  look.refusal = failure.refusal;
  return look;
}

std::optional<FileTime> dataFileStamp(const std::string& path) {
  return lookAtDataFile(path).stamp;
}

SystemError touchDataFile(const std::string& path) {
  if (::utimensat(AT_FDCWD, path.c_str(), nullptr, 0) != 0)
    return systemError(errno, path);
  return {};
}

SystemError removeDataFile(const std::string& path) {
  if (::unlink(path.c_str()) != 0 && errno != ENOENT)
    return systemError(errno, path);
  return {};
}

} // namespace festorin
