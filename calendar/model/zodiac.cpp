/*
 * Maps a day to one of twelve signs and words the date range of a sign, both from the same table
 * of start days.
 */
#include "calendar/model/zodiac.h"

namespace festorin::calendar {
namespace {

// The start day of the sign that begins in each month, January first.
constexpr int kStartDay[12] = {21, 20, 21, 21, 21, 21, 23, 24, 24, 24, 23, 22};

constexpr const char* kNames[12] = {"Steinbock", "Wassermann", "Fische",   "Widder",
                                    "Stier",     "Zwillinge",  "Krebs",    "Löwe",
                                    "Jungfrau",  "Waage",      "Skorpion", "Schütze"};

int startDay(int month) {
  return kStartDay[month - 1];
}

} // namespace

int zodiacSign(int month, int day) {
  // 20 January lies before the 21st and gives 0, 21 January gives 1, and 22 December gives 12,
  // which wraps to 0.
  const int sign = day < startDay(month) ? month - 1 : month;
  return sign == 12 ? 0 : sign;
}

const char* zodiacName(int sign) {
  return kNames[sign];
}

std::string zodiacRangeText(int sign, const std::array<std::string, 12>& longMonthNames,
                            std::string_view shortDateFormat) {
  // A sign ends the day before the next one starts: sign 0 begins on 22 December and ends on 21 -
  // 1 = 20 January.
  const int fromMonth = sign == 0 ? 12 : sign;
  const int toMonth = sign + 1;
  const std::string fromDay = std::to_string(startDay(fromMonth));
  const std::string toDay = std::to_string(startDay(toMonth) - 1);
  const std::string& fromName = longMonthNames[std::size_t(fromMonth - 1)];
  const std::string& toName = longMonthNames[std::size_t(toMonth - 1)];
  const auto monthAt = shortDateFormat.find('M');
  // "dd.MM.yyyy" has its M at index 3 and puts the day first; "M/d/yyyy" has it at 0 and puts the
  // month first.
  if (monthAt != std::string_view::npos && monthAt >= 2)
    return fromDay + ". " + fromName + " - " + toDay + ". " + toName;
  return fromName + " " + fromDay + " - " + toName + " " + toDay;
}

} // namespace festorin::calendar
