#pragma once
// After the date pattern changed: every row's shown date is rebuilt from its internal date.

#include <string>
#include <string_view>

namespace festorin {

class DateFormat;
class EntryTable;

// Column 3 of every entry, shown and parked, from its column 7.
void rebuildDisplayDates(EntryTable& table, const DateFormat& format);

// The hint of the category tree that names both data files.
std::string fileLocationHint(std::string_view groupFile, std::string_view privateFile);

} // namespace festorin
