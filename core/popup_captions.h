#pragma once
// Captions that the data cells' popup menu takes as it opens.

#include "core/sort_order.h"

#include <string>
#include <string_view>

namespace festorin {

// The sort item announces what the next sort from the menu does: the month order when the
// column is 3 and the current order descends by it, else the column by its header.
std::string sortItemCaption(int column, SortOrder order, std::string_view headerText);

// The delete item names the entry: "Zeile " first name " " name " &löschen".
std::string deleteRowItemCaption(std::string_view firstName, std::string_view name);

} // namespace festorin
