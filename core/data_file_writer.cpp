/*
 * Turns the entry table and the settings into the texts of the private and the group file. A save
 * calls bringIntoSavedForm for the categories of a file first, then privateFileText or
 * groupFileText, which rely on that form. All of them walk the rows with forEachRow and pick them
 * with isWritten, so what is tidied is also what is written.
 */
#include "core/data_file_writer.h"

#include "core/category_view.h"
#include "core/cp1252.h"
#include "core/data_file_lines.h"
#include "core/entry_lines.h"
#include "core/entry_table.h"
#include "core/settings.h"

#include <algorithm>

namespace festorin {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

// A text that must stay one line of the file (a name, a path, an option value).
void appendLine(std::string& out, std::string_view utf8) {
  // Line ends and Ctrl-Z are replaced after the conversion, in the very bytes the file gets. A
  // name of "A", a line feed and "B" becomes "A B"; left in, the break would start a new line when
  // read.
  std::string bytes = utf8ToCp1252(utf8);
  std::replace_if(bytes.begin(), bytes.end(), endsLineOrText, ' ');
  out += bytes;
  out += kLineEnd;
}

// The category must match exactly. A row with neither a first name nor a name is not saved, even
// if it holds a date or other text.
bool isWritten(const Grid& grid, int r, CategoryView category) {
  return grid.cell(ColCategory, r) == categoryText(category) &&
         !(grid.cell(ColFirstName, r).empty() && grid.cell(ColName, r).empty());
}

// Every row of the table, the rows shown first, in their order, then the parked rows.
template <typename Table, typename Visit> void forEachRow(Table& table, Visit visit) {
  // The two grids count differently: shown entries run from row 1 to visibleEntryCount(), parked
  // ones from row 0, without the grid's last row. With five parked rows, 0 to 3 are visited.
  for (int r = 1; r <= table.visibleEntryCount(); ++r)
    visit(table.visible(), r);
  for (int r = 0; r < table.parked().rowCount() - 1; ++r)
    visit(table.parked(), r);
}

void appendEntries(const EntryTable& table, CategoryView saved, std::string& out) {
  forEachRow(table, [&](const Grid& grid, int r) {
    if (!isWritten(grid, r, saved))
      return;
    // Entry lines do not pass through appendLine, so their cells must have lost line breaks and
    // tabs in bringIntoSavedForm.
    out += entryLine(grid.row(r), saved == CategoryView::Holidays);
    out += kLineEnd;
  });
}

// The name has to come first, since lastSaverOf looks only at the first non-empty line. The empty
// line at the end is skipped in reading.
std::string beginning(const EntryTable& table, const std::string& userName, CategoryView saved) {
  std::string out;
  appendLine(out, ";" + userName);
  appendLine(out, "[Festorin-Liste]");
  appendEntries(table, saved, out);
  out += kLineEnd;
  return out;
}

} // namespace

void bringIntoSavedForm(EntryTable& table, std::initializer_list<CategoryView> written) {
  forEachRow(table, [&](Grid& grid, int r) {
    // The category comes first because isWritten compares it below; a row still in lower case
    // would be passed over and keep its line breaks.
    if (const std::string category = grid.cell(ColCategory, r); !category.empty())
      grid.setCell(ColCategory, r, savedCategory(category));
    for (const CategoryView category : written)
      if (isWritten(grid, r, category))
        for (int c = ColFirstName; c <= ColInfo; ++c)
          if (std::string cell = storableCell(grid.cell(c, r)); cell != grid.cell(c, r))
            grid.setCell(c, r, std::move(cell));
  });
}

std::string privateFileText(const EntryTable& table, const Settings& settings,
                            const DateFormat& dateFormat, const std::string& userName,
                            const std::string& executablePath) {
  std::string out = beginning(table, userName, CategoryView::Private);
  appendLine(out, "[Festorin-Option]");
  appendLine(out, "ProgID=Festorin1.10");
  appendLine(out, "ProgLoc=" + executablePath);
  // Passing option values through appendLine keeps a line break in one from opening a section of
  // its own.
  for (const std::string& line : optionLines(settings, dateFormat))
    appendLine(out, line);
  return out;
}

std::string groupFileText(const EntryTable& table, const std::string& userName) {
  std::string out = beginning(table, userName, CategoryView::Group);
  // The header is written even without holidays. Reading a group file that lacks it adds the
  // default holidays, so a user who deleted them all would get them back.
  appendLine(out, "[Feiertage]");
  appendEntries(table, CategoryView::Holidays, out);
  return out;
}

} // namespace festorin
