/*
 * Derives the state of the clipboard items from three counts, with no state of its own.
 */
#include "core/clipboard_menu.h"

namespace festorin {

std::string rowCountSuffix(int count) {
  if (count == 0)
    return {};
  if (count == 1)
    return " (eine Zeile)";
  return " (" + std::to_string(count) + " Zeilen)";
}

ClipboardMenuState clipboardMenuState(int pasteRecords, int entryRows, int selectedRows) {
  ClipboardMenuState state;
  if (pasteRecords > 0) {
    state.pasteEnabled = true;
    state.pasteCaption = "&Einfügen" + rowCountSuffix(pasteRecords);
  }
  // Copying depends on data rows first: with none, a selection count above 0 still leaves
  // "Kopieren" disabled and its caption unset.
  if (entryRows > 0) {
    state.copyAllEnabled = true;
    state.copyAllCaption = "&Alles kopieren" + rowCountSuffix(entryRows);
    if (selectedRows > 0) {
      state.copyEnabled = true;
      state.copyCaption = "&Kopieren" + rowCountSuffix(selectedRows);
    }
  }
  return state;
}

} // namespace festorin
