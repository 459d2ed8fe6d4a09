#include "core/display_dates.h"

#include "core/date_format.h"
#include "core/entry_table.h"

namespace festorin {
namespace {

// Rows [first, end) of one grid.
void rebuildRows(std::vector<Row>& rows, std::size_t first, std::size_t end,
                 const DateFormat& format) {
  for (std::size_t r = first; r < end; ++r)
    if (!rows[r][ColInternalDate].empty()) // a typed date that did not read stays to correct
      rows[r][ColDate] = format.internalToDisplay(rows[r][ColInternalDate]);
}

} // namespace

void rebuildDisplayDates(EntryTable& table, const DateFormat& format) {
  TableBatch batch(table);
  // Shown entries lie between the header row and the new-entry row; the parked grid ends
  // with one empty row.
  std::vector<Row>& shown = table.visible().rows();
  rebuildRows(shown, 1, shown.empty() ? 0 : shown.size() - 1, format);
  std::vector<Row>& parked = table.parked().rows();
  rebuildRows(parked, 0, parked.empty() ? 0 : parked.size() - 1, format);
}

bool showsStoredDate(const Row& row, const DateFormat& format) {
  return format.internalToDisplay(row[ColInternalDate]) == row[ColDate];
}

std::string exchangedDate(const Row& row, const DateFormat& format) {
  const std::string& shown = row[ColDate];
  if (row[ColInternalDate].empty())
    return shown;
  std::string full = format.internalToFullYearDisplay(row[ColInternalDate]);
  // With a four-digit pattern the picture is the full text already.
  if (full == shown || showsStoredDate(row, format))
    return full;
  return shown;
}

std::string fileLocationHint(std::string_view groupFile, std::string_view privateFile) {
  std::string hint = "Gruppe speichert in ";
  hint += groupFile;
  hint += "\r\nPrivat speichert in ";
  hint += privateFile;
  return hint;
}

} // namespace festorin
