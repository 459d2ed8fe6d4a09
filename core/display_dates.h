#pragma once
// A row's internal date is its date; the shown date is only its picture in the active pattern.
// After the pattern changed every shown date is rebuilt from its internal date, and a text that
// leaves the table carries the date so that it reads back as the same date.

#include "core/entry_table.h"

#include <string>
#include <string_view>

namespace festorin {

class DateFormat;

// Column 3 of every entry, shown and parked, from its column 7; a row without a stored date
// keeps the text it shows, which is a typed date still to be corrected.
void rebuildDisplayDates(EntryTable& table, const DateFormat& format);

// Column 3 is the picture of column 7: nobody changed the shown date since it was derived (both
// empty counts too). Only a changed text is read again, since a two-digit year read back may
// land in another century.
bool showsStoredDate(const Row& row, const DateFormat& format);

// The date a clipboard or export line carries: the stored date with a four-digit year when the
// shown date is its picture, else the shown text as it stands.
std::string exchangedDate(const Row& row, const DateFormat& format);

// The hint of the category tree that names both data files.
std::string fileLocationHint(std::string_view groupFile, std::string_view privateFile);

} // namespace festorin
