#pragma once
// The export file of the visible grid: its header line, then one line per entry in the order
// shown, with the cells of columns 1, 2, 3 and 5 separated by tabs, without trailing tabs,
// each line ending in CR LF; Windows-1252, no byte order mark. A date is written with a
// four-digit year (exchangedDate), so that importing it gives the same date.

#include "core/entry_table.h"

#include <string>

namespace festorin {

class DateFormat;

// The columns an export line holds, in their order.
inline constexpr int kExportColumns[] = {ColFirstName, ColName, ColDate, ColEvent};

std::string exportText(const EntryTable& table, const DateFormat& format);

} // namespace festorin
