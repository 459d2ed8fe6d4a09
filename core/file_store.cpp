#include "core/file_store.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace festorin {

namespace {

using namespace std::chrono_literals;

void waitAfterFailedAttempt(const RetryPolicy& policy, int n) {
  if (n > 1) // no wait after the last attempt: nothing follows it
    std::this_thread::sleep_for(policy.longestWait / n);
}

struct Snapshot {
  std::string bytes;
  FileTime stamp;
};

// The file's content and the stamp that goes with it; nullopt with `error` set.
std::optional<Snapshot> readOnce(const std::string& path, int& error) {
  UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  struct stat st {};
  if (!fd.valid() || ::fstat(fd.get(), &st) != 0) {
    error = errno;
    return std::nullopt;
  }
  if (S_ISDIR(st.st_mode)) {
    error = EISDIR;
    return std::nullopt;
  }
  // Files are replaced, never changed in place, so the stamp taken here is the content's.
  auto bytes = readAll(fd.get(), static_cast<std::size_t>(st.st_size));
  if (!bytes) {
    error = errno;
    return std::nullopt;
  }
  return Snapshot{std::move(*bytes), modificationTime(st)};
}

// 0, or the errno of creating the file. Another process creating it first is as good.
int createEmpty(const std::string& path) {
  UniqueFd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
  if (!fd.valid())
    return errno == EEXIST ? 0 : errno;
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
int writeTemporary(const std::string& temp, std::string_view bytes, const struct stat* old) {
  ::unlink(temp.c_str()); // left by a dead process that had our id
  UniqueFd fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
  if (!fd.valid())
    return errno;
  if (old)
    ::fchmod(fd.get(), old->st_mode & 0777); // keep the sharing set up for the old file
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
                                           const std::optional<FileTime>& expected,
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
    int unreadable = 0;
    if (auto now = readOnce(path, unreadable)) {
      result.currentBytes = std::move(now->bytes);
      result.stamp = now->stamp;
    }
    return result;
  }

  const std::string temp = temporaryPath(path, lock.owner());
  if (const int error = writeTemporary(temp, bytes, exists ? &old : nullptr)) {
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
ReadResult& succeeded(ReadResult& result, Snapshot&& file) {
  result.status = FileStatus::Ok;
  result.error = {};
  result.bytes = std::move(file.bytes);
  result.stamp = file.stamp;
  return result;
}

} // namespace

ReadResult readDataFile(const std::string& path, const RetryPolicy& policy) {
  ReadResult result;
  const auto read = [&](Snapshot&& file) { return succeeded(result, std::move(file)); };
  result.status = FileStatus::AccessFailure;
  for (int n = policy.attempts; n >= 1; --n) {
    int error = 0;
    if (auto file = readOnce(path, error))
      return read(std::move(*file));
    result.error = systemError(error, path);
    if (result.error.code == ErrorFileNotFound || result.error.code == ErrorPathNotFound) {
      // A missing file is created empty and opened again; failing either is a write failure.
      error = createEmpty(path);
      if (error == 0) {
        result.created = true;
        if (auto file = readOnce(path, error))
          return read(std::move(*file));
      }
      result.status = FileStatus::WriteFailure;
      result.error = systemError(error, path);
      return result;
    }
    waitAfterFailedAttempt(policy, n);
  }
  return result;
}

ReadResult readDataFileIfPresent(const std::string& path, const RetryPolicy& policy) {
  ReadResult result;
  result.status = FileStatus::AccessFailure;
  for (int n = policy.attempts; n >= 1; --n) {
    int error = 0;
    if (auto file = readOnce(path, error))
      return succeeded(result, std::move(*file));
    if (error == ENOENT || error == ENOTDIR) {
      result.missing = true;
      return succeeded(result, {});
    }
    result.error = systemError(error, path);
    waitAfterFailedAttempt(policy, n);
  }
  return result;
}

SaveResult saveDataFile(const std::string& path, std::string_view bytes,
                        std::optional<FileTime> expectedStamp, const RetryPolicy& policy) {
  WriterLock lock(path);
  SaveResult result;
  result.status = FileStatus::AccessFailure;
  result.error = {ErrorSharingViolation, EEXIST};
  for (int n = policy.attempts; n >= 1; --n) {
    switch (lock.tryTake()) {
    case WriterLock::Outcome::Taken:
      if (auto done = replaceUnderLock(path, bytes, expectedStamp, lock))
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

std::optional<FileTime> dataFileStamp(const std::string& path) {
  UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  struct stat st {};
  if (!fd.valid() || ::fstat(fd.get(), &st) != 0 || S_ISDIR(st.st_mode))
    return std::nullopt;
  return modificationTime(st);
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
