// Import files and clipboard texts from anywhere: reading never crashes, no cell takes a tab or
// line break, what was imported exports and imports again to the same entries (but those with
// nothing to export), and what entered the table saves as one line per entry that reads back
// as the same entries: no byte entered cuts the data file or splits its lines. The first byte
// picks the view, whether the text is pasted or imported, and a four- or two-digit year.
#include "core/category_filter.h"
#include "core/clipboard_paste.h"
#include "core/cp1252.h"
#include "core/data_file_lines.h"
#include "core/data_file_reader.h"
#include "core/data_file_writer.h"
#include "core/day_number.h"
#include "core/export_text.h"
#include "core/import_text.h"
#include "core/settings.h"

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
  // Entries go in before the new-entry row, which stays empty.
  if (grid.row(grid.rowCount() - 1) != Row{})
    std::abort();
}

// The row as the next reading gives it back: a save drops "[" and ";" from a line's start, and
// a holiday's info.
Row readBackForm(Row row) {
  std::string& first = row[ColFirstName];
  first.erase(0, first.find_first_not_of("[;"));
  if (row[ColCategory] == "F")
    row[ColInfo].clear();
  return row;
}

void checkSaved(EntryTable& table, const std::string& category, const DateFormat& format) {
  Settings settings;
  const bool privateFile = category == "P";
  if (privateFile)
    bringIntoSavedForm(table, {CategoryView::Private});
  else
    bringIntoSavedForm(table, {CategoryView::Group, CategoryView::Holidays});
  const std::string bytes = privateFile ? privateFileText(table, settings, format, "Hans", "/p")
                                        : groupFileText(table, "Hans");
  if (dataFileText(bytes).size() != bytes.size())
    std::abort();
  std::vector<Row> written;
  for (int r = 1; r <= table.visibleEntryCount(); ++r) {
    const Row& row = table.visible().row(r);
    if (!(row[ColFirstName] + row[ColName]).empty())
      written.push_back(readBackForm(row));
  }
  // The last-saver line and the section headers; the private file's program and option lines.
  const std::size_t otherLines = privateFile ? 5 + optionLines(settings, format).size() : 3;
  std::size_t lineCount = 0;
  DataFileLines lines(bytes);
  for (std::string_view line; lines.next(line);)
    ++lineCount;
  if (lineCount != otherLines + written.size())
    std::abort();

  EntryTable again;
  Settings readSettings;
  DateFormat readFormat = format; // option lines read may set it
  int refused = 0; // holiday rules that no longer evaluate against the holiday's own date
  readDataFileText(bytes, privateFile ? DataFileKind::Private : DataFileKind::Group, "/f",
                   {again, readSettings, readFormat},
                   [&](Severity, const std::string&) { ++refused; });
  if (again.visibleEntryCount() + refused != static_cast<int>(written.size()))
    std::abort();
  for (int r = 1; refused == 0 && r <= again.visibleEntryCount(); ++r)
    if (readBackForm(again.visible().row(r)) != written[r - 1])
      std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0)
    return 0;
  static const FixedClock clock(dayNumber(2001, 6, 15));
  DateFormat format(clock, DateNames{});
  format.initDateFormat("dd.MM.yy", ".");
  // The system's two-digit year, whose dates must come back in their own century too.
  if (data[0] & 8)
    format.applyUserDateFormat("");
  const CategoryView view = viewOfNode(data[0] % 4);
  const bool paste = data[0] & 4;
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

  EntryTable table;
  table.setView(view);
  if (paste) {
    pasteRecords(table, text, view, format);
    checkCells(table);
    checkSaved(table, pastedCategory(view), format);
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
  checkSaved(table, defaultCategory(view), format); // which mends over-long cells
  if (importTextAsUtf8(exported) != cp1252ToUtf8(exported))
    return 0;
  EntryTable again;
  again.setView(view);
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
