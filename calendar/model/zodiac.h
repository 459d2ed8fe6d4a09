#pragma once
// The sign of the zodiac of a day and the text of its date range.

#include <array>
#include <string>
#include <string_view>

namespace festorin::calendar {

// 0 = "Steinbock" ... 11 = "Schütze"; sign i begins in month i (sign 0 in December).
int zodiacSign(int month, int day);
const char* zodiacName(int sign);

// "22. Dezember - 20. Januar", or "Dezember 22 - Januar 20" when the short date format has no
// "M" from its third letter on. `longMonthNames` holds January first.
std::string zodiacRangeText(int sign, const std::array<std::string, 12>& longMonthNames,
                            std::string_view shortDateFormat);

} // namespace festorin::calendar
