/*
 * Chooses the hint under the pointer together with its zone; GridHintMemory compares both with the
 * last hint it accepted.
 */
#include "core/grid_hints.h"

namespace festorin {

GridHint gridHint(const GridPointer& pointer, bool markerShown, bool cellMode,
                  std::string_view headerText) {
  GridHint hint{{}, pointer.col, pointer.row};
  if (pointer.col == 0 && pointer.row == 0) {
    if (markerShown)
      hint.text = "Speichern";
  } else if (pointer.row == 0 && pointer.col >= 1) {
    const int left = pointer.columnLeft;
    // With left 100 and width 50, x from 104 to 146 sorts; 103 and 147 already count as border.
    if (left + 3 < pointer.x && pointer.x < left + pointer.columnWidth - 3) {
      hint.text = "Sortieren nach ";
      hint.text += headerText;
    } else {
      hint.text = "Spaltenbreite";
      hint.col = -1;
    }
  } else if (pointer.col == 0 && pointer.row >= 1 && cellMode) {
    hint.text = "Zeile auswählen";
  }
  return hint;
}

bool GridHintMemory::replaces(const GridHint& hint) {
  if (hint.text == text_)
    return false;
  // Before the first accepted hint, the zeros in col_ and row_ would pass for the corner cell.
  if (zoneKnown_ && hint.col == col_ && hint.row == row_)
    return false;
  text_ = hint.text;
  zoneKnown_ = true;
  col_ = hint.col;
  row_ = hint.row;
  return true;
}

} // namespace festorin
