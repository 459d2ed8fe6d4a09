#pragma once
// The row the table opens on: the first entry whose month and day is not before today's.

#include "core/entry_table.h"

#include <string_view>

namespace festorin {

// The first data row of the visible grid whose month and day (from column 7) is not smaller
// than today's; rows without a date count as after every day, so the new-entry row ends the
// search. `todayInternal` is today as "dd.MM.yyyy".
int initialRow(const EntryTable& table, std::string_view todayInternal);

// The first visible row that shows `currentRow` as the last of `fullyVisibleRows` rows.
int initialTopRow(int currentRow, int fullyVisibleRows);

} // namespace festorin
