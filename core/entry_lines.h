#pragma once
// One entry as a line of a data file: reading the tab format and the older line format into the
// cells of a row, and the line a row is saved as. Lines are Windows-1252, cells UTF-8.

#include "core/entry_table.h"

#include <string>
#include <string_view>

namespace festorin {

class DateFormat;

// The fields of a tab-format line, still Windows-1252: fields 1 and 2 go to columns 1 and 2,
// field 3 (the date) to column 7, fields 4 and 5 to columns 5 and 6; further fields are ignored.
struct TabFormatFields {
  std::string_view firstName, name, date, event, info;
};
TabFormatFields tabFormatFields(std::string_view line);

// Whether a line without a tab is one of the older format: it holds an "=" or ends in three
// numbers separated by dots, its date. Any other is the first field alone of a tab-format line,
// as a save that drops every tab at a line's end writes a row with only a first name.
bool isLegacyFormatLine(std::string_view line);

// "first names surname=event" followed by the date as the last ten characters. Column 3 gets
// the display date; ten characters that are no three numbers stay in column 7, three numbers
// that form no date leave both empty. The event is at most 255 characters; a line without "="
// has none, its text before the date gives the names.
Row legacyFormatRow(std::string_view line, std::string_view category, const DateFormat& format);

// The category letter a save leaves in a category cell: its first character in upper case.
std::string savedCategory(std::string_view cell);

// A cell of columns 1 to 6 as a save leaves it: every carriage return, line feed, Ctrl-Z and
// tab a blank, at most 4000 characters.
std::string storableCell(std::string_view cell);

// The line of a row whose cells are storable, without its line end: columns 1, 2, 7, 5 and,
// except for a holiday, 6, joined by tabs; without "[" and ";" at its start and tabs at its end,
// but always with the two tabs before the date field.
std::string entryLine(const Row& row, bool holiday);

} // namespace festorin
