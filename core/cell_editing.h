#pragma once
// What typing in the visible grid does to the table, without the widgets: the category and
// date a typed text gives, when the new-entry row becomes an entry, which refusal keeps the
// cursor in a row, Esc's undo of the row's date, and deleting a row.

#include "core/category_view.h"
#include "core/entry_table.h"

#include <optional>
#include <string>
#include <string_view>

namespace festorin {

class DateFormat;

// First name plus name is not empty.
bool hasName(const Row& row);

// The category cell for a typed text: its first letter in upper case when that is F, G or P,
// else the view's default category. Nothing for a blank (the editor's empty position), which
// leaves the cell alone.
std::optional<std::string> typedCategory(std::string_view text, CategoryView view);

// Space on the category column: "P" for "G", else "G".
std::string toggledCategory(std::string_view category);

// After the editor of column 3 closed: a text of three or more characters is read as a date,
// column 7 gets it and column 3 shows it in full; a text that does not read stays as typed with
// an empty column 7; one or two characters empty both. An empty cell, and one that still shows
// column 7's date, are left alone. Returns the day number the calendar moves to when a date was
// read.
std::optional<int> commitTypedDate(Grid& grid, int row, const DateFormat& format);

// A complete new-entry row (a name and a ten-character date) becomes an entry: a category other
// than F, G and P becomes the view's default, column 0 its number, a new new-entry row follows
// and the table is modified. Returns whether the row was promoted.
bool promoteNewEntryRow(EntryTable& table, int row, CategoryView view);

inline constexpr std::string_view kCorrectDateMessage = "Bitte zuerst das Datum korrigieren!";
inline constexpr std::string_view kCorrectRuleMessage = "Bitte zuerst die Formel korrigieren!";

// Why the cursor may not leave a row: the message and the column to correct.
struct RowRefusal {
  std::string_view message;
  int column = 0;
  bool operator==(const RowRefusal&) const = default;
};

// Checks the row the cursor leaves: a changed column 3 is read into column 7 and then shows it in
// full (an empty column 3 gives an empty column 7); a holiday's rule must evaluate with its
// date. A refused row keeps its cells.
std::optional<RowRefusal> checkLeavingRow(Grid& grid, int row, const DateFormat& format);

// A pending state becomes modified; clean and modified stay.
void commitPending(EntryTable& table);

// Esc's undo for a row, after the cell itself got back its text: a pending state becomes clean,
// the row gets back its date at entry (a changed date then leaves a clean table modified), and
// column 3 shows it. A date at entry that is no date empties columns 3 and 7. Returns the day
// the calendar shows; nothing means today.
std::optional<int> undoRowDate(EntryTable& table, int row, std::string_view dateAtEntry,
                               const DateFormat& format);

// Whether a row stays after Del emptied one of its cells: the new-entry row, a row with a name,
// or one whose date cell still holds three or more characters.
bool keepsRowAfterDel(const Row& row, bool onNewEntryRow);

// Deletes the entry in a data row, which modifies the table, or empties columns 1 to 7 of the
// new-entry row. Returns whether an entry went.
bool deleteRow(EntryTable& table, int row);

struct GridPos {
  int column = 1;
  int row = 1;
  bool operator==(const GridPos&) const = default;
};

// Where Enter in an editor continues: the next column, after column 6 column 1 of the next row,
// or of the same row on the new-entry row.
GridPos cellAfterEnter(GridPos current, bool onNewEntryRow);

// The first visible row that brings the last row of the grid to the bottom of the view.
int topRowShowingLastRow(int rowCount, int visibleRows);

} // namespace festorin
