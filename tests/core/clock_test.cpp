#include "core/clock.h"

#include <gtest/gtest.h>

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
