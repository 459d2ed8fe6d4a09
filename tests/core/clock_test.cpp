#include "core/clock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

using namespace festorin;

TEST(Clock, FixedClockGivesItsDayAndTime) {
  FixedClock clock(45000.75);
  EXPECT_EQ(clock.today(), 45000);
  clock.set(2.0);
  EXPECT_EQ(clock.today(), 2);
}

TEST(Clock, SystemClockIsAfter2020) {
  // 1 January 2020 is day 43831.
  SystemClock clock;
  EXPECT_GT(clock.now(), 43831.0);
  EXPECT_LT(clock.now() - clock.today(), 1.0);
}

TEST(Clock, LocalDateTimeOfAnInstant) {
  using namespace std::chrono;
  ::setenv("TZ", "Europe/Berlin", 1); // as the tests run; set here for runs by hand
  ::tzset();
  // 1 January 2024 is day 45292, 1 July day 45474; Berlin is one hour ahead in winter, two in
  // summer.
  const sys_days newYear = year{2024} / January / 1;
  EXPECT_NEAR(localDateTime(newYear + 500ms), 45292 + (3600 + 0.5) / 86400.0, 1e-9);
  const sys_days july = year{2024} / July / 1;
  EXPECT_NEAR(localDateTime(july + 21h + 59min + 59s + 999ms), 45475 - 0.001 / 86400.0, 1e-9);
}
