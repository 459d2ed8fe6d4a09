#include "core/display_dates.h"

#include "core/date_format.h"
#include "core/entry_table.h"

namespace festorin {
namespace {

// Rows [first, end) of one grid.
void deriveDates(std::vector<Entry>& rows, std::size_t first, std::size_t end, TextBuffer& texts) {
  for (std::size_t r = first; r < end; ++r) {
    Entry& e = rows[r];
    // A typed date that did not read stays to correct.
    if (e.hasPackedDate() || !e.text(ColInternalDate).empty()) {
      texts.release(e.text(ColDate));
      e.text(ColDate) = {};
      e.shownDateDerived = true;
    }
  }
}

} // namespace

void rebuildDisplayDates(EntryTable& table, const DateFormat& format) {
  TableBatch batch(table);
  table.showDatesIn(format);
  // Shown entries lie between the header row and the new-entry row; the parked grid ends
  // with one empty row.
  std::vector<Entry>& shown = table.visible().entries();
  deriveDates(shown, 1, shown.empty() ? 0 : shown.size() - 1, table.texts());
  std::vector<Entry>& parked = table.parked().entries();
  deriveDates(parked, 0, parked.empty() ? 0 : parked.size() - 1, table.texts());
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
