/*
 * Reads an address book and turns its dates into table rows, leaving out those already known. Keys
 * of first name, name and date are gathered from both grids first. Each new row then adds its own
 * key, so repeats within the file are caught by the same test. Rows are collected before the table
 * is touched, and appended in one batch.
 */
#include "core/vcard_import.h"

#include "core/category_filter.h"
#include "core/cp1252.h"
#include "core/date_format.h"
#include "core/exchange_messages.h"

#include <unordered_set>
#include <vector>

namespace festorin {
namespace {

std::string personKey(std::string_view firstName, std::string_view name, std::string_view date) {
  // The separators keep the parts apart: "ab" with "c" and "a" with "bc" would otherwise give the
  // same key.
  std::string key;
  key.reserve(firstName.size() + name.size() + date.size() + 2);
  ((((key += firstName) += '\x1f') += name) += '\x1f') += date;
  return key;
}

void addKeysOf(const EntryTable& table, const std::vector<Entry>& rows, std::size_t first,
               std::size_t end, std::unordered_set<std::string>& keys) {
  // `end` is exclusive. Callers pass the size less one, which is unsigned, so the grid must have
  // at least one row.
  for (std::size_t r = first; r < end; ++r)
    keys.insert(personKey(table.cellText(rows[r], ColFirstName), table.cellText(rows[r], ColName),
                          table.cellText(rows[r], ColInternalDate)));
}

} // namespace

VCardImportResult importVCards(EntryTable& table, std::string_view fileBytes, CategoryView view,
                               const DateFormat& format) {
  VCardImportResult result;
  if (view == CategoryView::Holidays) {
    result.refused = true;
    return result;
  }
  result.book = readVCards(fileBytes);

  std::unordered_set<std::string> keys;
  const std::vector<Entry>& parked = table.parked().entries();
  addKeysOf(table, parked, 0, parked.size() - 1, keys); // its last row is no entry
  const std::vector<Entry>& shown = table.visible().entries();
  // The entries of the visible grid run from row 1 to the last but one.
  addKeysOf(table, shown, 1, shown.size() - 1, keys);

  const std::string category = defaultCategory(view);
  std::vector<Row> rows;
  const auto add = [&](const VCardPerson& person, const std::string& date, std::string_view event) {
    // The person has no such date; this is not counted as skipped.
    if (date.empty())
      return;
    Row row;
    // Converted before the key is built, since the keys from the table hold texts in their stored
    // form.
    row[ColFirstName] = toStorableText(person.firstName);
    row[ColName] = toStorableText(person.name);
    row[ColInternalDate] = date;
    // insert() tests and records in one step. The category and event are not part of the key, so a
    // birthday and a wedding day on the same date count as one.
    if (!keys.insert(personKey(row[ColFirstName], row[ColName], date)).second) {
      ++result.skipped;
      return;
    }
    row[ColDate] = format.internalToDisplay(date);
    row[ColCategory] = category;
    row[ColEvent] = event;
    rows.push_back(std::move(row));
  };
  for (const VCardPerson& person : result.book.people) {
    add(person, person.birthday, {});
    add(person, person.anniversary, kWeddingDayEvent);
  }
  // With nothing to add the table stays unmarked.
  if (rows.empty())
    return result;

  {
    // The block ends the batch before the table is marked as modified.
    TableBatch batch(table);
    table.reserve(rows.size(), 0);
    for (const Row& row : rows)
      table.appendEntry(row);
  }
  table.setModify(true);
  result.added = static_cast<int>(rows.size());
  return result;
}

std::string vcardImportMessage(const VCardImportResult& result) {
  std::string text = "Es wurde" + recordCountText(result.added) + " importiert.";
  // Counts of zero get no line.
  if (result.skipped > 0)
    text += "\nSchon vorhanden und übersprungen: " + std::to_string(result.skipped) + ".";
  if (result.book.cardsWithoutDate > 0)
    text += "\nKarten ohne Geburtstag oder Hochzeitstag: " +
            std::to_string(result.book.cardsWithoutDate) + ".";
  if (result.book.unreadableCards > 0) {
    text += "\nNicht lesbare Karten: " + std::to_string(result.book.unreadableCards) +
            ", die erste ist Karte " + std::to_string(result.book.firstUnreadableNumber);
    if (!result.book.firstUnreadableName.empty())
      text += " (" + toStorableText(result.book.firstUnreadableName) + ")";
    text += ".";
  }
  return text;
}

} // namespace festorin
