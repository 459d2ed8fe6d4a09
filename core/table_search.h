#pragma once
// Finding a text in the data cells of the visible grid (columns 1 to 6 of the entries), column
// by column, from the current cell onwards, wrapping around.

#include "core/entry_table.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace festorin {

struct SearchOptions {
  bool down = true;
  bool matchCase = false; // otherwise both texts are compared in upper case
};

// A cell that holds the text: where it starts and how long it is, in characters.
struct SearchHit {
  int column = 0;
  int row = 0;
  std::size_t position = 0;
  std::size_t length = 0;
  bool operator==(const SearchHit&) const = default;
};

// The next cell after (column, row) in search order that holds the text; the current cell,
// when it is a data cell, is examined last. From the new-entry row the pass starts with the
// next column's first row (down) or the same column's last data row (up). Nothing for an
// empty text or when no cell holds it.
std::optional<SearchHit> findInTable(const Grid& visible, int column, int row,
                                     std::string_view text, SearchOptions options);

// The message when nothing was found.
std::string notFoundMessage(std::string_view text);

} // namespace festorin
