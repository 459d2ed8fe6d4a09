/*
 * Joins fixed German wording with a column header or an entry's names; column and order merely
 * choose between the two sort captions.
 */
#include "core/popup_captions.h"

#include "core/entry_table.h"

namespace festorin {

std::string sortItemCaption(int column, SortOrder order, std::string_view headerText) {
  if (column == ColDate && order == SortOrder::descending(ColDate))
    return "Sortieren nach Monat";
  return "S&ortieren nach " + std::string(headerText);
}

std::string deleteRowItemCaption(std::string_view firstName, std::string_view name) {
  return "Zeile " + std::string(firstName) + " " + std::string(name) + " &löschen";
}

} // namespace festorin
