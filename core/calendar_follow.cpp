/*
 * Finds the day to show for a row through a chain of fallbacks, builds the date text a click
 * writes, and works out scrolling, all without shared state.
 */
#include "core/calendar_follow.h"

#include "core/cp1252.h"
#include "core/date_format.h"
#include "core/holiday_rule.h"
#include "core/internal_date.h"

namespace festorin {

int rowCalendarDate(const Row& row, const DateFormat& format, int today) {
  const std::string& stored = row[ColInternalDate];
  if (characterCount(stored) != 10)
    return today;
  if (row[ColCategory] == "F")
    if (const auto date = evalRuleDay(row[ColName], stored, format.currentYear()))
      return *date;
  return format.internalToDate(stored).value_or(today);
}

std::optional<std::string> clickedRowDate(std::string_view rowDate, int clicked) {
  std::string date = dateToInternal(clicked);
  // The year starts at index 6; the min keeps substr from throwing on a shorter or empty date.
  if (rowDate.substr(std::min<std::size_t>(6, rowDate.size())) == "0004")
    date.replace(6, 4, "0004");
  if (date == rowDate)
    return std::nullopt;
  return date;
}

int topRowShowing(int row, int topRow, int visibleRows) {
  if (row >= topRow + visibleRows)
    return row - visibleRows + 1;
  if (row < topRow)
    return row;
  return topRow;
}

} // namespace festorin
