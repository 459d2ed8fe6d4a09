#pragma once
// The hints of the entry table's fixed cells: what the pointer is over decides the text, and
// a shown hint gives way at once only when both the zone and the text change.

#include <string>
#include <string_view>

namespace festorin {

// Where the pointer is over the grid.
struct GridPointer {
  int col = -1; // the cell under the pointer; -1, -1 outside all cells
  int row = -1;
  int x = 0;           // client x of the pointer
  int columnLeft = 0;  // x of the left edge of column `col`
  int columnWidth = 0; // its width without the grid line
};

struct GridHint {
  std::string text;
  // The hint zone: the cell, with column -1 near a header border.
  int col = -1;
  int row = -1;
};

// "Speichern" over the corner while it holds the modified marker; over a header cell
// "Sortieren nach " and its text, but "Spaltenbreite" within 3 pixels of either border;
// "Zeile auswählen" over the row marker column in cell mode; else no hint.
GridHint gridHint(const GridPointer& pointer, bool markerShown, bool cellMode,
                  std::string_view headerText);

// The last hint zone and text.
class GridHintMemory {
public:
  // True when both the zone and the text differ from the remembered ones; they are then
  // remembered and a hint window shown must close so the new text shows at once.
  bool replaces(const GridHint& hint);

private:
  std::string text_;
  bool zoneKnown_ = false;
  int col_ = 0;
  int row_ = 0;
};

} // namespace festorin
