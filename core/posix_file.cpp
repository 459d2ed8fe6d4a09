/*
 * Wraps POSIX calls for opening, reading, writing and closing files and converts their timestamps.
 * Failures come back as a plain result with the cause left in errno, so code between a failed call
 * and its return must not disturb errno. Reads and writes interrupted by a signal are repeated,
 * while close is not.
 */
#include "core/posix_file.h"

#include "core/memory_pages.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace festorin {

FileTime toFileTime(const struct timespec& time) {
  using namespace std::chrono;
  return FileTime{
      duration_cast<FileTime::duration>(seconds{time.tv_sec} + nanoseconds{time.tv_nsec})};
}

struct timespec toTimespec(FileTime time) {
  using namespace std::chrono;
  // Rounding down keeps the nanoseconds non-negative before 1970 too: half a second before the
  // epoch becomes -1 s and 500000000 ns.
  const auto whole = floor<seconds>(time);
  struct timespec result {};
  result.tv_sec = static_cast<time_t>(whole.time_since_epoch().count());
  result.tv_nsec = static_cast<long>(duration_cast<nanoseconds>(time - whole).count());
  return result;
}

FileTime modificationTime(const struct stat& st) {
  return toFileTime(st.st_mtim);
}

UniqueFd& UniqueFd::operator=(UniqueFd&& other) noexcept {
  if (this != &other) {
    // The descriptor held so far is released first, or it would leak; the check above keeps a
    // self-move from closing it.
    close();
    fd_ = other.fd_;
    other.fd_ = -1;
  }
  return *this;
}

UniqueFd::~UniqueFd() {
  close();
}

bool UniqueFd::close() {
  if (fd_ < 0)
    return true;
  // Linux releases the descriptor even when close fails, so it is never retried.
  const int result = ::close(fd_);
  fd_ = -1;
  return result == 0;
}

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR)
        continue;
      return false;
    }
    if (written == 0) { // a write that makes no progress would loop for ever
      // A write that returns 0 sets no errno, so a cause is supplied here.
      errno = EIO;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

std::optional<std::string> readAll(int fd, std::size_t sizeHint, std::size_t limit) {
  std::string bytes;
  std::size_t used = 0;
  // One more than the hint, so that reaching the end needs no second grow.
  const std::size_t size = std::min(std::max<std::size_t>(sizeHint + 1, 4096), limit + 1);
  // Reserving first lets the pages be populated before resize writes zeros through them.
  bytes.reserve(size);
  prefaultPagesInParallel(bytes.data(), size);
  bytes.resize(size);
  for (;;) {
    // Stopping one byte past the limit is what tells the caller that the file is too large.
    if (used == limit + 1)
      break;
    // With a hint of 10000 the buffer has 10001 bytes, so the read that finds the end still has
    // room; a file longer than hinted doubles the buffer up to the limit.
    if (used == bytes.size())
      bytes.resize(std::min(bytes.size() * 2, limit + 1));
    const ssize_t got = ::read(fd, bytes.data() + used, bytes.size() - used);
    if (got < 0) {
      if (errno == EINTR)
        continue;
      return std::nullopt;
    }
    if (got == 0)
      break;
    used += static_cast<std::size_t>(got);
  }
  bytes.resize(used);
  return bytes;
}

int openWithoutBlocking(const std::string& path, int flags, unsigned mode) {
  const int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, static_cast<mode_t>(mode));
  if (fd < 0)
    return -1;
  const int status = ::fcntl(fd, F_GETFL);
  if (status < 0 || ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK) != 0) {
    // close may overwrite errno, so the fcntl error is kept across it.
    const int error = errno;
    ::close(fd);
    errno = error;
    return -1;
  }
  return fd;
}

std::string folderOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos)
    return ".";
  if (slash == 0)
    return "/";
  return path.substr(0, slash);
}

} // namespace festorin
