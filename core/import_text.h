#pragma once
// Reading an export file back into the visible grid: the header line must name the view's
// columns, each further line becomes an entry of the view's category at the end of the table.
// Nothing is imported when a line fails.

#include "core/category_view.h"
#include "core/date_format.h"
#include "core/entry_table.h"

#include <string>
#include <string_view>

namespace festorin {

// The file's text as UTF-8, up to a Ctrl+Z byte. A file with a UTF-8 byte order mark, or one
// that is valid UTF-8 with non-ASCII characters, is UTF-8 (spreadsheets on Linux write it);
// any other is Windows-1252.
std::string importTextAsUtf8(std::string_view fileBytes);

struct ImportResult {
  bool ok = false;
  int imported = 0;      // lines imported
  std::string errorLine; // the failing line's number and, in brackets, the text at fault
};

// Appends the file's lines to the visible grid for the view (category "G" in the view Gruppe,
// "F" in Feiertage, "P" otherwise), makes the row after them the new-entry row and marks the
// table modified. On an error the table stays as it was.
ImportResult importText(EntryTable& table, std::string_view fileBytes, CategoryView view,
                        const DateFormat& format);

} // namespace festorin
