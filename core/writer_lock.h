#pragma once
// The writer's lock beside a data file. Readers take none: a data file is only ever replaced
// whole. A writer creates "<data file>.lock" exclusively and signs it with its user, host,
// process id and that process's start time. No fcntl/flock on the data file: network file
// systems turn those into mandatory locks or lose them.

#include "core/posix_file.h"

#include <optional>
#include <string>

namespace festorin {

struct LockOwner {
  std::string user;
  std::string host;
  long pid = 0;
  unsigned long long started = 0; // the process's start, clock ticks since boot; 0 unknown

  bool operator==(const LockOwner&) const = default;
};

// This process as it signs a lock.
LockOwner thisProcess();

// The text of a lock file: one "key=value" line each for user, host, pid and start; a lock
// whose last line has no line end is not completely written.
std::string lockSignature(const LockOwner& owner);

// Where a saver signed `owner` writes the new content before renaming it over `dataPath`.
// Recovering a dead saver's lock removes this file too.
std::string temporaryPath(const std::string& dataPath, const LockOwner& owner);

class WriterLock {
public:
  enum class Outcome { Taken, Held, Failed };

  explicit WriterLock(std::string dataPath);
  ~WriterLock() { release(); }
  WriterLock(const WriterLock&) = delete;
  WriterLock& operator=(const WriterLock&) = delete;

  // One try. A lock left by a saver that is gone is removed first: same host, when its process
  // has ended; another host, when it is older than a minute by the file server's clock; a lock
  // still without signature, when older than a second.
  Outcome tryTake();
  // Whether the lock file is still the one this object created.
  bool stillOurs() const;
  void release();

  const LockOwner& owner() const { return me_; }
  // After Held: who holds it, as far as its lock file tells.
  const std::optional<LockOwner>& holder() const { return holder_; }
  // After Failed: the errno of creating or signing the lock file.
  int error() const { return error_; }

private:
  struct Seen;
  std::optional<Seen> inspect() const;
  bool isStale(const Seen& seen) const;
  void removeStale(const Seen& seen) const;
  FileTime serverNow() const;

  std::string dataPath_;
  std::string lockPath_;
  LockOwner me_;
  UniqueFd fd_;
  unsigned long long device_ = 0, inode_ = 0;
  std::optional<LockOwner> holder_;
  int error_ = 0;
};

} // namespace festorin
