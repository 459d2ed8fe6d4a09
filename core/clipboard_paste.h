#pragma once
// Reading clipboard text back into the table: one record per line, fields separated by tabs
// (first name, name, shown date, event, info). Each record's date is checked, and in the
// holiday view its formula; the first record that fails ends the paste without a message.

#include "core/category_view.h"
#include "core/date_format.h"
#include "core/entry_table.h"

#include <string>
#include <string_view>

namespace festorin {

// Fields of this many characters and more are not stored; their cells stay empty.
inline constexpr std::size_t kLongestPastedField = 252;

// The category pasted rows get in a view: "G" in the view Alles, else the view's letter.
std::string pastedCategory(CategoryView view);

// The number of complete records the clipboard text would paste in the view, the table left
// untouched (for the menu captions).
int countPasteRecords(std::string_view text, CategoryView view, const DateFormat& format);

// Where a paste put its records: the data rows first to last.
struct PastedRows {
  int count = 0;
  int first = 0;
  int last = 0;
};

// Appends the records to the end of the visible grid, makes the row after them the new-entry
// row and marks the table modified. An empty text (no text on the clipboard)
// changes nothing.
PastedRows pasteRecords(EntryTable& table, std::string_view text, CategoryView view,
                        const DateFormat& format);

} // namespace festorin
