#pragma once
// File modification times for tests of what a save stamps and what a start reads from stamps.

#include "core/clock.h"
#include "core/day_number.h"
#include "core/posix_file.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>

namespace festorin::test {

// The file time of a local day number with fraction (to the second).
inline FileTime fileTimeAt(DateTime local) {
  const int day = static_cast<int>(std::floor(local));
  const CivilDate date = civilDate(day);
  const long seconds = std::lround((local - day) * 86400);
  std::tm tm{};
  tm.tm_year = date.year - 1900;
  tm.tm_mon = date.month - 1;
  tm.tm_mday = date.day;
  tm.tm_sec = static_cast<int>(seconds);
  tm.tm_isdst = -1;
  return std::chrono::system_clock::from_time_t(std::mktime(&tm));
}

inline void setFileTime(const std::string& path, FileTime time) {
  const struct timespec times[2] = {{0, UTIME_OMIT}, toTimespec(time)};
  ::utimensat(AT_FDCWD, path.c_str(), times, 0);
}

inline FileTime stampOf(const std::string& path) {
  struct stat st {};
  EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
  return modificationTime(st);
}

} // namespace festorin::test
