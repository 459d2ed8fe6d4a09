// Import files and clipboard texts from anywhere: reading never crashes, no cell takes a tab or
// line break, and what was imported exports and imports again to the same entries (but those
// with nothing to export). The first byte picks the view, whether the text is pasted or
// imported, and a four- or two-digit year.
#include "core/category_filter.h"
#include "core/clipboard_paste.h"
#include "core/cp1252.h"
#include "core/day_number.h"
#include "core/export_text.h"
#include "core/import_text.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

using namespace festorin;

namespace {

void checkCells(const EntryTable& table) {
  const Grid& grid = table.visible();
  for (int r = 1; r < grid.rowCount(); ++r)
    for (int c = ColFirstName; c <= ColInfo; ++c)
      if (grid.cell(c, r).find_first_of("\t\r\n") != std::string::npos)
        std::abort();
  if (grid.cell(ColMarker, grid.rowCount() - 1) != "*")
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0)
    return 0;
  static const FixedClock clock(dayNumber(2001, 6, 15));
  DateFormat format(clock, DateNames{});
  format.InitDateFormat("dd.MM.yy", ".");
  // The system's two-digit year, whose dates must come back in their own century too.
  if (data[0] & 8)
    format.ApplyUserDateFormat("");
  static const char kViews[] = {' ', 'G', 'P', 'F'};
  const char view = kViews[data[0] % 4];
  const bool paste = data[0] & 4;
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

  EntryTable table;
  setHeaderTexts(table, view);
  if (paste) {
    pasteRecords(table, text, view, format);
    checkCells(table);
    return 0;
  }
  if (!importText(table, text, view, format).ok)
    return 0;
  checkCells(table);

  // An entry whose exported cells are all empty is an empty line, which reading skips.
  std::vector<Row> kept;
  for (int r = 1; r < table.visible().rowCount() - 1; ++r) {
    const Row& row = table.visible().row(r);
    if (!(row[ColFirstName] + row[ColName] + row[ColDate] + row[ColEvent]).empty())
      kept.push_back(row);
  }
  // Windows-1252 text that happens to be valid UTF-8 reads back as UTF-8: the price of
  // taking UTF-8 files, and one no real list of names pays.
  const std::string exported = exportText(table, format);
  if (importTextAsUtf8(exported) != cp1252ToUtf8(exported))
    return 0;
  EntryTable again;
  setHeaderTexts(again, view);
  if (!importText(again, exported, view, format).ok)
    std::abort();
  if (again.visibleEntryCount() != static_cast<int>(kept.size()))
    std::abort();
  for (std::size_t i = 0; i < kept.size(); ++i)
    for (const int c : {ColFirstName, ColName, ColDate, ColEvent, ColInternalDate})
      if (again.visible().cell(c, static_cast<int>(i) + 1) != kept[i][c])
        std::abort();
  return 0;
}
