#include "core/initial_row.h"

#include "core/cp1252.h"

#include <string>

namespace festorin {
namespace {

// Characters 4, 5, 1 and 2 of a date text: MMdd.
std::string monthDayKey(const std::string& date) {
  return std::string{date[3], date[4], date[0], date[1]};
}

} // namespace

int initialRow(const EntryTable& table, std::string_view todayInternal) {
  // The padding only keeps a text that is not a date from being read past its end.
  const std::string today = monthDayKey(utf8ToCp1252(todayInternal) + "zzzzz");
  const int last = table.newEntryRow();
  for (int r = 1; r < last; ++r) {
    std::string date = utf8ToCp1252(table.visible().cell(ColInternalDate, r));
    if (date.size() < 9)
      date = "zzzzzz";
    if (monthDayKey(date) >= today)
      return r;
  }
  return last;
}

int initialTopRow(int currentRow, int fullyVisibleRows) {
  const int top = currentRow - fullyVisibleRows + 1;
  return top < 1 ? 1 : top;
}

} // namespace festorin
