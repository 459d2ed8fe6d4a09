#pragma once
// How the calendar and the table follow each other: the day the calendar shows for a table row,
// and the date a click in the calendar writes into the current row.

#include "core/entry_table.h"

#include <optional>
#include <string>
#include <string_view>

namespace festorin {

class DateFormat;

// The day number the calendar shows for a row: a holiday's date in the current year by its rule,
// else the stored date (a year-less one in the current year), else today. Never fails.
int rowCalendarDate(const Row& row, const DateFormat& format, int today);

// The internal date a click on day `clicked` writes into a row holding `rowDate`: the clicked
// day, a year-less entry staying year-less. Nothing when that is what the row already holds.
std::optional<std::string> clickedRowDate(std::string_view rowDate, int clicked);

// The first visible row after scrolling just enough to show `row`.
int topRowShowing(int row, int topRow, int visibleRows);

} // namespace festorin
