/*
 * Removes selected rows from a table and derives the clipboard menu's captions and enabled flags
 * from row counts. cutRows takes an inclusive row range and returns the row to make current, or 0
 * if it removed nothing. For the menu, selectedRowCount first reduces a selection to its entries,
 * and clipboardMenuState then combines that number with the records to paste and the entries in
 * the table. The new-entry row counts in neither.
 */
#include "core/clipboard_menu.h"
#include "core/clipboard_rows.h"

#include "tests/core/test_rows.h"

#include <gtest/gtest.h>

using namespace festorin;
using festorin::test::entry;
using festorin::test::shownColumn;

namespace {

// Appending leaves the table Clean, so a Modified state later comes from the cut.
void fillNames(EntryTable& table, std::initializer_list<const char*> names) {
  for (const char* name : names)
    table.appendEntry(entry(name, "G"));
}

TEST(CutRows, RemovesTheBlockAndMakesTheEntryBelowCurrent) {
  EntryTable table;
  fillNames(table, {"A", "B", "C", "D", "E"});
  // D moves up into row 2, so the returned row number equals the first row cut.
  EXPECT_EQ(cutRows(table, 2, 3), 2);
  EXPECT_EQ(shownColumn(table), (std::vector<std::string>{"A", "D", "E"}));
  EXPECT_TRUE(table.isNewEntryRow(4));
  EXPECT_EQ(table.visible().row(4), Row{});
  EXPECT_EQ(table.state(), ModifiedState::Modified);
}

TEST(CutRows, CuttingTheLastRowsMakesTheNewLastEntryCurrent) {
  EntryTable table;
  fillNames(table, {"A", "B", "C", "D"});
  // The selection reaches into the new-entry row, which stays.
  EXPECT_EQ(cutRows(table, 3, 5), 2);
  // Row 3 now holds no entry, so the result falls back to row 2, the last entry left.
  EXPECT_EQ(shownColumn(table), (std::vector<std::string>{"A", "B"}));
  EXPECT_TRUE(table.isNewEntryRow(3));

  EXPECT_EQ(cutRows(table, 1, 2), 1) << "an emptied table keeps row 1, the new-entry row";
  EXPECT_EQ(table.visible().rowCount(), 2);
}

TEST(CutRows, OnlyTheNewEntryRowSelectedRemovesNothing) {
  EntryTable table;
  fillNames(table, {"A", "B"});
  // Entries start at row 1, so 0 cannot be mistaken for a row.
  EXPECT_EQ(cutRows(table, 3, 3), 0);
  EXPECT_EQ(shownColumn(table), (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(table.state(), ModifiedState::Clean);
  EXPECT_TRUE(selectedEntryRows(table, 3, 3).empty());
}

TEST(ClipboardMenu, CaptionsCountRecordsAndRows) {
  EntryTable table;
  for (int i = 0; i < 10; ++i)
    table.appendEntry(entry("X", "G"));

  const int selected = selectedRowCount(table, 3, 5);
  EXPECT_EQ(selected, 3);
  ClipboardMenuState state = clipboardMenuState(1, 10, selected);
  EXPECT_EQ(state.copyCaption, "&Kopieren (3 Zeilen)");
  EXPECT_EQ(state.copyAllCaption, "&Alles kopieren (10 Zeilen)");
  EXPECT_EQ(state.pasteCaption, "&Einfügen (eine Zeile)");
  EXPECT_TRUE(state.copyEnabled && state.copyAllEnabled && state.pasteEnabled);

  // Up to the new-entry row (11): rows 9 and 10 count.
  EXPECT_EQ(selectedRowCount(table, 9, 11), 2);
  // Only the new-entry row: nothing to copy or cut.
  state = clipboardMenuState(0, 10, selectedRowCount(table, 11, 11));
  EXPECT_FALSE(state.copyEnabled);
  // An unset caption means that the item's text is not to be changed.
  EXPECT_FALSE(state.copyCaption);
  EXPECT_FALSE(state.pasteEnabled);
  EXPECT_FALSE(state.pasteCaption) << "a disabled item keeps its caption";

  // Pasting depends on the clipboard records alone and stays enabled for an empty table.
  state = clipboardMenuState(25, 0, 0);
  EXPECT_EQ(state.pasteCaption, "&Einfügen (25 Zeilen)");
  EXPECT_FALSE(state.copyAllEnabled);
  EXPECT_FALSE(state.copyEnabled);
}

TEST(ClipboardMenu, CountSuffix) {
  EXPECT_EQ(rowCountSuffix(0), "");
  EXPECT_EQ(rowCountSuffix(1), " (eine Zeile)");
  EXPECT_EQ(rowCountSuffix(2), " (2 Zeilen)");
}

} // namespace
