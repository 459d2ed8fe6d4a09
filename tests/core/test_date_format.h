#pragma once
// A German date format ("dd.MM.yyyy") whose clock stands in 2001, for tests of table texts.

#include "core/clock.h"
#include "core/date_format.h"
#include "core/day_number.h"
#include "tests/core/test_date_names.h"

namespace festorin::test {

struct GermanDates {
  GermanDates() : clock(dayNumber(2001, 6, 15) + 0.5), format(clock, germanDateNames()) {
    format.initDateFormat("dd.MM.yy", ".");
  }
  FixedClock clock;
  DateFormat format;
};

} // namespace festorin::test
