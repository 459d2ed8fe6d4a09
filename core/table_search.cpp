#include "core/table_search.h"

#include "core/cp1252.h"
#include "core/upper_case.h"

#include <algorithm>

namespace festorin {

std::optional<SearchHit> findInTable(const Grid& visible, int column, int row,
                                     std::string_view text, SearchOptions options) {
  const int rows = visible.rowCount() - 2; // data rows 1 to rows
  constexpr int columns = ColInfo;         // data columns 1 to 6
  const long cells = static_cast<long>(rows) * columns;
  if (text.empty() || cells <= 0)
    return std::nullopt;

  // Cells in search order are numbered column by column: (c, r) is (c - 1) * rows + r - 1.
  column = std::clamp(column, 1, columns);
  row = std::clamp(row, 1, rows + 1);
  long first = 0;
  if (row <= rows) // a data cell: it comes last, after the full pass
    first = static_cast<long>(column - 1) * rows + (row - 1) + (options.down ? 1 : -1);
  else // the new-entry row: down from the next column's first row, up from the last data row
    first = options.down ? static_cast<long>(column) * rows : static_cast<long>(column) * rows - 1;

  const std::string wanted = options.matchCase ? std::string(text) : upperCase(text);
  const long step = options.down ? 1 : -1;
  for (long k = 0; k < cells; ++k) {
    const long index = (((first + step * k) % cells) + cells) % cells;
    const int c = static_cast<int>(index / rows) + 1;
    const int r = static_cast<int>(index % rows) + 1;
    const std::string cell = visible.cell(c, r);
    const std::size_t at = options.matchCase ? cell.find(wanted) : upperCase(cell).find(wanted);
    if (at != std::string::npos)
      return SearchHit{c, r, characterCount(std::string_view(cell).substr(0, at)),
                       characterCount(text)};
  }
  return std::nullopt;
}

std::string notFoundMessage(std::string_view text) {
  return "Der Text \"" + std::string(text) + "\" wurde nicht gefunden.";
}

} // namespace festorin
