/*
 * Checks findInTable on a small table, then the message for a failed search and upperCase, which
 * matching without case relies on. SearchTest fills single cells through put and searches through
 * find; walk feeds each hit back in as the next start, which shows the order of the search and
 * where it wraps. Cells are given as column, then row.
 */
#include "core/table_search.h"

#include "core/upper_case.h"
#include "tests/core/test_rows.h"

#include <gtest/gtest.h>

using namespace festorin;

namespace {

// Three entries; "x" marks the cells a test searches for.
struct SearchTest : testing::Test {
  // Entries take rows 1 to 3, between the header in row 0 and the new-entry row 4.
  EntryTable table;
  SearchTest() {
    for (int i = 0; i < 3; ++i)
      table.appendEntry(Row{});
  }
  void put(int column, int row, std::string text) {
    table.visible().setCell(column, row, std::move(text));
  }
  std::optional<SearchHit> find(int column, int row, std::string_view text, bool down = true,
                                bool matchCase = false) {
    return findInTable(table.visible(), column, row, text, {down, matchCase});
  }
  // The cells found one after the other, starting from (column, row).
  std::vector<std::pair<int, int>> walk(int column, int row, bool down, int steps) {
    // Stays shorter than the asked steps when a search finds nothing.
    std::vector<std::pair<int, int>> cells;
    for (int i = 0; i < steps; ++i) {
      const auto hit = find(column, row, "x", down);
      if (!hit)
        break;
      column = hit->column;
      row = hit->row;
      cells.emplace_back(column, row);
    }
    return cells;
  }
};

using Cells = std::vector<std::pair<int, int>>;

TEST_F(SearchTest, WithoutMatchCaseBothTextsAreUpperCased) {
  put(ColName, 1, "Oberg");
  put(ColName, 2, "Berg");
  // The hit holds column, row, position and length: "berg" begins at character 1 of "Oberg".
  EXPECT_EQ(find(ColFirstName, 1, "berg"), (SearchHit{ColName, 1, 1, 4}));
  EXPECT_EQ(find(ColName, 1, "berg"), (SearchHit{ColName, 2, 0, 4}));
  EXPECT_EQ(find(ColName, 2, "berg", true, true), (SearchHit{ColName, 1, 1, 4}));
  EXPECT_EQ(find(ColName, 1, "berg", true, true), (SearchHit{ColName, 1, 1, 4}))
      << "the only hit is the current cell, found again after the full pass";
}

TEST_F(SearchTest, UmlautsMatchInEitherCaseAndPositionsCountCharacters) {
  put(ColInfo, 3, "Über Ärger");
  put(ColEvent, 2, "Große Straße");
  // "Über " is five characters but six bytes in UTF-8, so a byte count would give position 6.
  EXPECT_EQ(find(1, 1, "ärger"), (SearchHit{ColInfo, 3, 5, 5}));
  EXPECT_EQ(find(1, 1, "straße"), (SearchHit{ColEvent, 2, 6, 6}));
  EXPECT_FALSE(find(1, 1, "STRASSE")) << "ß is its own upper case";
  EXPECT_FALSE(find(1, 1, "ärger", true, true));
}

TEST_F(SearchTest, DownwardsRunsColumnByColumnAndWraps) {
  put(ColFirstName, 1, "x");
  put(ColFirstName, 3, "x");
  put(ColName, 2, "x");
  put(ColInfo, 3, "x");
  // The start cell (1, 1) holds an "x" too, but is found only after the wrap, as the fourth hit.
  EXPECT_EQ(walk(ColFirstName, 1, true, 5), (Cells{{1, 3}, {2, 2}, {6, 3}, {1, 1}, {1, 3}}));
  EXPECT_EQ(walk(ColInfo, 3, false, 4), (Cells{{2, 2}, {1, 3}, {1, 1}, {6, 3}}));
}

TEST_F(SearchTest, FromTheLastCellDownwardsTheSearchGoesOnAtTheFirst) {
  put(ColFirstName, 1, "x");
  EXPECT_EQ(walk(ColInfo, 3, true, 1), (Cells{{1, 1}}));
}

TEST_F(SearchTest, FromTheNewEntryRow) {
  put(ColName, 1, "x");      // the first cell after the new-entry row in column 1, downwards
  put(ColFirstName, 3, "x"); // the first cell upwards from there
  put(ColFirstName, 4, "x"); // the new-entry row itself is never searched
  EXPECT_EQ(walk(ColFirstName, 4, true, 1), (Cells{{2, 1}}));
  EXPECT_EQ(walk(ColFirstName, 4, false, 1), (Cells{{1, 3}}));
  EXPECT_EQ(walk(ColInfo, 4, true, 1), (Cells{{1, 3}})) << "after column 6 comes column 1";
  EXPECT_FALSE(find(ColFirstName, 4, "nirgends"));
}

TEST_F(SearchTest, TheHiddenDateAndTheRowNumbersAreNotSearched) {
  // Only the hidden cell contains "1970"; the shown date ends in "70", so a hit would have to come
  // from the hidden column.
  put(ColInternalDate, 1, "01.01.1970");
  put(ColDate, 2, "01.01.70");
  EXPECT_FALSE(find(1, 1, "1970"));
  EXPECT_FALSE(find(1, 1, "3")) << "row numbers in column 0";
  EXPECT_FALSE(find(1, 1, ""));
}

TEST(TableSearch, NothingToSearchInAnEmptyTable) {
  EntryTable empty;
  EXPECT_FALSE(findInTable(empty.visible(), 1, 1, "a", {}));
}

TEST(TableSearch, NotFoundMessage) {
  EXPECT_EQ(notFoundMessage("Müller"), "Der Text \"Müller\" wurde nicht gefunden.");
}

TEST(UpperCase, LettersOfWindows1252) {
  // ÿ, š, ž and œ do not lie at the fixed distance from their capitals that ä or é have.
  EXPECT_EQ(upperCase("abc xyz äöü àéîõ ÿ šžœ þ"), "ABC XYZ ÄÖÜ ÀÉÎÕ Ÿ ŠŽŒ Þ");
  // ÷ stands among the small letters in the code table, and the same shift would turn it into ×.
  EXPECT_EQ(upperCase("ß µ ÷ 1.2."), "ß µ ÷ 1.2.");
  EXPECT_EQ(upperCase("ABC ÄÖÜ"), "ABC ÄÖÜ");
  EXPECT_EQ(upperCase("a\xC3"), "A\xC3") << "a cut sequence stays";
}

} // namespace
