#pragma once
// The clipboard items of the "Bearbeiten" menu and the row menu while they open: which are
// enabled and the counts their captions carry.

#include <optional>
#include <string>

namespace festorin {

// "" for 0, " (eine Zeile)" for 1, " (n Zeilen)" otherwise.
std::string rowCountSuffix(int count);

// A caption is given only for an enabled item; a disabled one keeps the caption it had. The
// twins in the row menu take the same captions; "Ausschneiden" follows "Kopieren".
struct ClipboardMenuState {
  bool pasteEnabled = false;
  std::optional<std::string> pasteCaption;
  bool copyEnabled = false;
  std::optional<std::string> copyCaption;
  bool copyAllEnabled = false;
  std::optional<std::string> copyAllCaption;
};

// From the number of complete records on the clipboard, the number of data rows and the
// number of selected data rows (selectedRowCount).
ClipboardMenuState clipboardMenuState(int pasteRecords, int entryRows, int selectedRows);

} // namespace festorin
