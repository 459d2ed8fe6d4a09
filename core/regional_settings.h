#pragma once
// The user's regional settings as plain values, read once at start by the platform layer.

#include "core/date_pattern.h"

#include <string>

namespace festorin {

struct RegionalSettings {
  std::string shortDatePattern = "dd.MM.yyyy";
  std::string dateSeparator = "."; // one character
  DateNames names;
  int firstDayOfWeek = 2;   // 1 = Sunday ... 7 = Saturday
  int firstWeekMinDays = 1; // days of the new year that week 1 must hold, 1..7
};

} // namespace festorin
