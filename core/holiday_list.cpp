/*
 * Gathers the category F rows of the shown and parked grids whose rule gives a day, sorts them by
 * that day and only then turns them into text.
 */
#include "core/holiday_list.h"

#include "core/date_format.h"
#include "core/entry_table.h"
#include "core/holiday_rule.h"

#include <algorithm>

namespace festorin {

std::vector<std::string> holidayList(const EntryTable& table, const DateFormat& format, int year) {
  struct Holiday {
    int date;
    const Entry* entry;
  };
  std::vector<Holiday> holidays;
  auto collect = [&](const Grid& grid, int first, int end) {
    for (int r = first; r < end; ++r) {
      const Entry& entry = grid.entry(r);
      if (entry.category != 'F')
        continue;
      if (const std::optional<int> date = evalRuleDay(table.cellText(entry, ColName),
                                                      table.cellText(entry, ColInternalDate), year))
        holidays.push_back({*date, &entry});
    }
  };
  // Row 0 of the shown grid is no entry and the new-entry row is left out; the parked grid counts
  // its entries from 0.
  collect(table.visible(), 1, table.newEntryRow());
  collect(table.parked(), 0, table.parked().rowCount());
  // Stable, so rows of one date stay in the order collected: shown before parked.
  std::stable_sort(holidays.begin(), holidays.end(),
                   [](const Holiday& a, const Holiday& b) { return a.date < b.date; });

  const DatePattern pattern(format.activePattern(), format.activeSeparator());
  std::vector<std::string> lines;
  lines.reserve(holidays.size());
  for (const Holiday& h : holidays)
    lines.push_back(pattern.format(civilDate(h.date), format.names()) + "\t" +
                    table.cellText(*h.entry, ColFirstName));
  return lines;
}

} // namespace festorin
