#pragma once
// The text form of table rows on the clipboard: tab-separated fields, no header line.

#include "core/entry_table.h"

#include <string>

namespace festorin {

class DateFormat;

// Rows first to last (inclusive) of the grid, one line each ending in CR LF, with the fields of
// columns 1, 2, 3, 5 and 6; the row number, the category and the internal date stay out. A date
// is written with a four-digit year (exchangedDate). Empty when last < first; rows outside the
// grid are left out.
std::string rowsAsClipboardText(const Grid& grid, int first, int last, const DateFormat& format);

} // namespace festorin
