#include "core/export_text.h"

#include "core/category_filter.h"
#include "core/cp1252.h"
#include "core/display_dates.h"

namespace festorin {

std::string exportText(const EntryTable& table, const DateFormat& format) {
  const Grid& grid = table.visible();
  std::string text;
  std::string line;
  for (int r = 0; r <= table.visibleEntryCount(); ++r) {
    line.clear();
    for (const int column : kExportColumns) {
      const std::string cell = r == 0              ? std::string(headerText(column, table.view()))
                               : column == ColDate ? exchangedDate(grid.row(r), format)
                                                   : grid.cell(column, r);
      // A tab or line break inside a cell would split the field when it is read back.
      for (const char c : cell)
        line += c == '\t' || c == '\r' || c == '\n' ? ' ' : c;
      line += '\t';
    }
    line.erase(line.find_last_not_of('\t') + 1);
    text += utf8ToCp1252(line);
    text += "\r\n";
  }
  return text;
}

} // namespace festorin
