#pragma once
// A day of the year drawn from a random number, for the benchmarks' sample entries.

#include <cstdio>
#include <string>

namespace festorin::bench {

// "dd.MM." with a day from 1 to 28, so that it exists in every month.
inline std::string randomDayAndMonth(unsigned pick) {
  char text[16];
  std::snprintf(text, sizeof text, "%02u.%02u.", 1 + pick % 28, 1 + pick / 28 % 12);
  return text;
}

} // namespace festorin::bench
