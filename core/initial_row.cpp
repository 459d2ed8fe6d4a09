#include "core/initial_row.h"

#include "core/cp1252.h"

#include <algorithm>
#include <array>
#include <string>

namespace festorin {
namespace {

using MonthDayKey = std::array<unsigned char, 4>;

// Characters 4, 5, 1 and 2 of a date text in Windows-1252: MMdd. A text too short to be a date
// comes after every day.
MonthDayKey monthDayKey(std::string_view date) {
  if (date.size() < 9)
    return {'z', 'z', 'z', 'z'};
  const auto at = [&](std::size_t i) { return static_cast<unsigned char>(date[i]); };
  return {at(3), at(4), at(0), at(1)};
}

bool isAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

} // namespace

int initialRow(const EntryTable& table, std::string_view todayInternal) {
  // The padding only keeps a text that is not a date from being read past its end.
  const MonthDayKey today = monthDayKey(utf8ToCp1252(todayInternal) + "zzzzz");
  const int last = table.newEntryRow();
  for (int r = 1; r < last; ++r) {
    const Entry& entry = table.visible().entry(r);
    if (entry.hasPackedDate()) {
      // Digits, which read the same in Windows-1252.
      const auto digit = [](int n) { return static_cast<unsigned char>('0' + n); };
      const MonthDayKey key = {digit(entry.month() / 10), digit(entry.month() % 10),
                               digit(entry.day() / 10), digit(entry.day() % 10)};
      if (key >= today)
        return r;
      continue;
    }
    const std::string_view date = table.text(entry, ColInternalDate);
    if ((isAscii(date) ? monthDayKey(date) : monthDayKey(utf8ToCp1252(date))) >= today)
      return r;
  }
  return last;
}

int initialTopRow(int currentRow, int fullyVisibleRows) {
  const int top = currentRow - fullyVisibleRows + 1;
  return top < 1 ? 1 : top;
}

} // namespace festorin
