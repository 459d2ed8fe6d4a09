// Address books from anywhere: reading never crashes, every entry it makes holds one line of
// valid UTF-8 per cell and a valid internal date, every date is either added or skipped, and
// importing the same file again adds nothing.
#include "core/category_filter.h"
#include "core/clock.h"
#include "core/cp1252.h"
#include "core/date_format.h"
#include "core/day_number.h"
#include "core/internal_date.h"
#include "core/vcard_import.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace festorin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const FixedClock clock(dayNumber(2001, 6, 15));
  DateFormat format(clock, DateNames{});
  format.initDateFormat("dd.MM.yy", ".");
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  int dates = 0;
  for (const VCardPerson& person : readVCards(bytes).people)
    for (const std::string* date : {&person.birthday, &person.anniversary})
      if (!date->empty()) {
        ++dates;
        if (!isValidInternalDate(*date) || date->size() != 10)
          std::abort();
      }

  EntryTable table;
  table.setView(CategoryView::Group);
  const VCardImportResult first = importVCards(table, bytes, CategoryView::Group, format);
  if (first.added + first.skipped != dates || table.visibleEntryCount() != first.added)
    std::abort();
  for (int r = 1; r <= table.visibleEntryCount(); ++r)
    for (const int c : {ColFirstName, ColName, ColEvent})
      if (table.visible().cell(c, r).find_first_of("\t\r\n") != std::string::npos ||
          !isValidUtf8(table.visible().cell(c, r)))
        std::abort();
  if (importVCards(table, bytes, CategoryView::Group, format).added != 0)
    std::abort();
  return 0;
}
