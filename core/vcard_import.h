#pragma once
// Taking the birthdays and wedding days of an address book into the table: one entry per date,
// in the category of the view, none for a person and date the table already holds.

#include "core/category_view.h"
#include "core/entry_table.h"
#include "core/vcard_reader.h"

#include <string>
#include <string_view>

namespace festorin {

class DateFormat;

// The event of an entry made from a wedding day.
inline constexpr std::string_view kWeddingDayEvent = "Hochzeitstag";

struct VCardImportResult {
  int added = 0;
  int skipped = 0;      // already in the table, or twice in the file
  bool refused = false; // in the view Feiertage, where addresses cannot go
  VCardBook book;
};

// Appends the entries at the end of the visible grid and marks the table modified when any
// was added; in the view Feiertage it refuses. Names and dates are compared as they are stored,
// over both grids.
VCardImportResult importVCards(EntryTable& table, std::string_view fileBytes, CategoryView view,
                               const DateFormat& format);

// What the import box says: how many were added and skipped, and the first unreadable card.
std::string vcardImportMessage(const VCardImportResult& result);

// Addresses cannot become holidays.
inline constexpr std::string_view kVCardHolidayViewMessage =
    "Adressbücher lassen sich nicht in die Feiertage importieren. Bitte wählen Sie eine "
    "andere Ansicht.";

} // namespace festorin
