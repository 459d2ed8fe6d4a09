/*
 * Turns a system time point into local calendar fields and then into a day number with a fraction,
 * which today() floors.
 */
#include "core/clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace festorin {

int Clock::today() const {
  // Floored, not cast: -0.25 belongs to day -1, and truncation would give 0.
  return static_cast<int>(std::floor(now()));
}

DateTime localDateTime(std::chrono::system_clock::time_point point) {
  using namespace std::chrono;
  // Rounding down keeps millis between 0 and 999 even for points before 1970.
  const auto whole = floor<seconds>(point);
  const std::time_t seconds = system_clock::to_time_t(whole);
  std::tm local{};
  localtime_r(&seconds, &local);
  const year_month_day date{year{local.tm_year + 1900}, month{unsigned(local.tm_mon + 1)},
                            day{unsigned(local.tm_mday)}};
  constexpr sys_days epoch = year{1899} / December / 30;
  const int days = (sys_days{date} - epoch).count();
  const auto millis = duration_cast<milliseconds>(point - whole).count();
  const double secondsOfDay =
      local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + millis / 1000.0;
  // 18:00 adds 64800 / 86400 = 0.75.
  return days + secondsOfDay / 86400.0;
}

DateTime SystemClock::now() const {
  return localDateTime(std::chrono::system_clock::now());
}

} // namespace festorin
