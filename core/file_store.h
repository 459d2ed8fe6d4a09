#pragma once
// Reading and saving the data files. A file is read whole with its modification time (the
// stamp), and saved by writing a temporary file beside it and renaming that over it under the
// writer's lock, so no reader ever sees half a file, whatever moment a saver dies or the disk
// fills. Nothing here shows a message or ends the program: the results say which message the
// caller owes the user.

#include "core/file_trust.h"
#include "core/posix_file.h"
#include "core/system_error.h"
#include "core/writer_lock.h"

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace festorin {

// Attempts numbered n = attempts, ..., 1; after a failed attempt n (all but the last) the caller
// waits longestWait / n: 300, 375, 500 and 750 ms by default. The wait sleeps unless one is
// given, so that tests can see the waits without spending them.
struct RetryPolicy {
  int attempts = 5;
  std::chrono::milliseconds longestWait{1500};
  std::function<void(std::chrono::milliseconds)> wait{};
};

// The largest data file that is read: 128 MiB and 2 million lines, some 20 times a large
// workgroup's list. Every line may become a row of the table, which costs far more than the
// line's bytes, so the lines are limited too: reading takes at most about a gigabyte, and a few
// times the file's size for usual entries.
constexpr std::size_t kDataFileLimit = std::size_t{128} << 20;
constexpr std::size_t kDataFileLineLimit = 2'000'000;

// Who may change a data file. A group file is shared with the folder's group: a save keeps
// its group and permissions, and a new one in a group-writable folder is group-writable. A
// private file is its user's alone: it is created 0600, and one that another user could have
// planted or changed is refused.
enum class Sharing { Group, Private };

enum class FileStatus {
  Ok,
  Conflict,      // saving only: the file changed since its stamp was taken; nothing written
  WriteFailure,  // it cannot be created or written: the write-failure message
  AccessFailure, // every attempt failed: the access-failure message with the error code
  Refused,       // reading only: the file is not used, for the reason in `refusal`
};

struct ReadResult {
  FileStatus status = FileStatus::Ok;
  SystemError error;
  bool created = false; // the file was missing and has been created empty
  bool missing = false; // readDataFileIfPresent only: there is no such file
  Refusal refusal = Refusal::None;
  std::string bytes;
  FileTime stamp{};
};

struct SaveResult {
  FileStatus status = FileStatus::Ok;
  SystemError error;
  // Ok: the file's new modification time, later than the one it replaced.
  // Conflict: the modification time the file has now.
  FileTime stamp{};
  // Conflict: the file's content now, read under the lock (so its last-saver line is the one
  // that goes with `stamp`).
  std::string currentBytes;
  // AccessFailure because the lock stayed held: who holds it, when its lock file tells.
  std::optional<LockOwner> lockHolder;
  // WriteFailure: why the file could not be replaced, when it is more than a system error.
  Refusal refusal = Refusal::None;
};

// Reads the whole file. A missing file is created empty (its folder is not); the failure to
// create it is a WriteFailure. A file that is no regular file, is over the data-file limits, or
// is a private file not the user's own, is Refused at once. Other failures are retried with the
// policy's waits, then give AccessFailure with the last error.
ReadResult readDataFile(const std::string& path, const RetryPolicy& policy = {},
                        Sharing sharing = Sharing::Group);
// As readDataFile, but leaving no trace: a missing file (or folder) reads as empty with
// `missing` set and no stamp, and nothing is created.
ReadResult readDataFileIfPresent(const std::string& path, const RetryPolicy& policy = {},
                                 Sharing sharing = Sharing::Group);

// Replaces the file's content. With `expectedStamp`, the save is refused as a Conflict when the
// file exists with another modification time (a missing file is simply written). A lock held
// by another saver is retried with the policy's waits, then gives AccessFailure with error 32.
// Any failure leaves the old file as it was and no temporary file behind. A link is saved
// through: the lock and the temporary file go beside the file it points to.
SaveResult saveDataFile(const std::string& path, std::string_view bytes,
                        std::optional<FileTime> expectedStamp, const RetryPolicy& policy = {},
                        Sharing sharing = Sharing::Group);

// What a look at a file tells without reading it: its modification time when it can be
// opened and would be read, or why it would be refused.
struct FileLook {
  std::optional<FileTime> stamp;
  Refusal refusal = Refusal::None;
};
FileLook lookAtDataFile(const std::string& path, Sharing sharing = Sharing::Group);

// The modification time of a file that can be opened for reading; nullopt otherwise.
std::optional<FileTime> dataFileStamp(const std::string& path);

// Sets the modification time to now (the file server's now).
SystemError touchDataFile(const std::string& path);

// Deletes a file; a file that is not there is no error.
SystemError removeDataFile(const std::string& path);

} // namespace festorin
