#pragma once
// Small helpers over POSIX file calls, shared by the data-file store and its lock.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

struct stat;
struct timespec;

namespace festorin {

// A file's modification time, to the nanosecond where the file system keeps it.
using FileTime = std::chrono::system_clock::time_point;

FileTime toFileTime(const struct timespec& time);
struct timespec toTimespec(FileTime time);
FileTime modificationTime(const struct stat& st);

// Owns a file descriptor; close() reports what closing reported.
class UniqueFd {
public:
  UniqueFd() = default;
  explicit UniqueFd(int fd) : fd_(fd) {}
  UniqueFd(UniqueFd&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  UniqueFd& operator=(UniqueFd&& other) noexcept;
  UniqueFd(const UniqueFd&) = delete;
  UniqueFd& operator=(const UniqueFd&) = delete;
  ~UniqueFd();

  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  // Closes now; false with errno set when the close failed (the descriptor is gone either way).
  bool close();

private:
  int fd_ = -1;
};

// Writes every byte, resuming after short writes and interruptions; false with errno set.
bool writeAll(int fd, std::string_view bytes);

// Reads to the end, but never more than `limit` + 1 bytes, so that a caller can tell a file
// over its limit without holding all of it; nullopt with errno set on a read error.
std::optional<std::string> readAll(int fd, std::size_t sizeHint = 0,
                                   std::size_t limit = static_cast<std::size_t>(-1) - 1);

// Opens without waiting for a peer (a FIFO would block an open for ever) and then lets reads
// and writes block as usual; -1 with errno set on failure.
int openWithoutBlocking(const std::string& path, int flags, unsigned mode = 0);

// The folder part of a path ("." for a bare name, "/" for a file at the root).
std::string folderOf(const std::string& path);

} // namespace festorin
