/*
 * Tests the rules for editing cells: reading a typed category or date, turning the new-entry row
 * into an entry, checking a row before it is left, undoing a date and deleting rows. A row holds
 * its date twice, as the text shown and as a full internal date of ten characters, and many tests
 * check that the two stay in step. The table's state is the other shared thread: tests compare it
 * after each step, because it tells whether there is something to save.
 */
#include "core/cell_editing.h"

#include "core/day_number.h"
#include "tests/core/test_date_format.h"
#include "tests/core/test_rows.h"

#include <gtest/gtest.h>

using namespace festorin;
using festorin::test::entry;
using festorin::test::fill;

namespace {

// A table with two entries; its new-entry row is row 3.
struct TwoEntries : ::testing::Test {
  // Both forms of each date are set: the second entry has no year, which is 0004 inside and simply
  // left out of the shown text.
  TwoEntries() {
    fill(table, {entry("Anna", "G", "17.12.1961", "Berg"), entry("Neujahr", "F", "01.01.0004")});
    table.visible().setCell(ColDate, 1, "17.12.1961");
    table.visible().setCell(ColDate, 2, "01.01.");
  }
  Grid& grid() { return table.visible(); }

  festorin::test::GermanDates dates;
  EntryTable table;
};

} // namespace

TEST(TypedCategory, LetterOrTheViewsDefault) {
  struct Case {
    std::string_view typed;
    CategoryView view;
    std::optional<std::string> cell;
  };
  // Only the first character counts, in either case, and one that is no category gives the view's
  // default. A blank or empty text gives no value at all.
  const Case cases[] = {
      {"x", CategoryView::Private, "P"},       {"f", CategoryView::Private, "F"},
      {"g", CategoryView::All, "G"},           {"X", CategoryView::All, "P"},
      {"q", CategoryView::Group, "G"},         {"q", CategoryView::Holidays, "F"},
      {"p", CategoryView::Holidays, "P"},      {"Gx", CategoryView::Holidays, "G"},
      {"\xc3\x84", CategoryView::Group, "G"},  {" ", CategoryView::Group, std::nullopt},
      {"", CategoryView::Group, std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(typedCategory(c.typed, c.view), c.cell)
        << c.typed << " in view '" << categoryText(c.view) << "'";
}

TEST(ToggledCategory, GroupAndPrivateSwap) {
  EXPECT_EQ(toggledCategory("G"), "P");
  EXPECT_EQ(toggledCategory("P"), "G");
  // A holiday has no counterpart to swap with and becomes a group entry.
  EXPECT_EQ(toggledCategory("F"), "G");
}

TEST_F(TwoEntries, TypedDateIsReadAndShownInFull) {
  struct Case {
    std::string typed, display, internal;
    std::optional<int> calendar;
  };
  // The closing dot decides about the year: "17.12." has none and is stored as 0004, while "17.12"
  // takes the current year 2001. The calendar needs a real day, so it shows the yearless date in
  // 2001 too, unless that year lacks it.
  const Case cases[] = {
      {"1.2.70", "01.02.1970", "01.02.1970", dayNumber(1970, 2, 1)},
      {"17.12.", "17.12.", "17.12.0004", dayNumber(2001, 12, 17)},
      {"17.12", "17.12.2001", "17.12.2001", dayNumber(2001, 12, 17)},
      {"29.02.", "29.02.", "29.02.0004", dayNumber(4, 2, 29)}, // no 29 February in 2001
      {"31.02.", "31.02.", "", std::nullopt},                  // stays as typed
      {"17-12-2001", "17-12-2001", "", std::nullopt},
      {"17", "", "", std::nullopt}, // one or two characters empty both
      {"x", "", "", std::nullopt},
  };
  for (const Case& c : cases) {
    // Starts each case with a valid internal date, so that an unreadable text is seen to empty it.
    grid().setCell(ColInternalDate, 1, "17.12.1961");
    grid().setCell(ColDate, 1, c.typed);
    EXPECT_EQ(commitTypedDate(grid(), 1, dates.format), c.calendar) << c.typed;
    EXPECT_EQ(grid().cell(ColDate, 1), c.display) << c.typed;
    EXPECT_EQ(grid().cell(ColInternalDate, 1), c.internal) << c.typed;
  }
}

TEST_F(TwoEntries, EmptyDateCellIsLeftAlone) {
  // Committing an empty cell keeps the internal date; only leaving the row clears it, as a later
  // test shows.
  grid().setCell(ColDate, 1, "");
  EXPECT_EQ(commitTypedDate(grid(), 1, dates.format), std::nullopt);
  EXPECT_EQ(grid().cell(ColInternalDate, 1), "17.12.1961");
}

TEST_F(TwoEntries, CompleteNewEntryRowBecomesAnEntry) {
  struct Case {
    CategoryView view;
    std::string typedCategory, category;
  };
  // A valid typed letter is kept, even against the view; an empty or unknown one is replaced by
  // the view's default.
  for (const Case& c : {Case{CategoryView::Group, "", "G"}, Case{CategoryView::All, "", "P"},
                        Case{CategoryView::Private, "x", "P"}, Case{CategoryView::All, "F", "F"}}) {
    EntryTable t;
    fill(t, {entry("Anna", "G", "17.12.1961")});
    // With a single entry, row 2 is the new-entry row. It needs a full internal date and a name
    // before it is promoted.
    t.visible().setCell(ColInternalDate, 2, "05.03.0004");
    t.visible().setCell(ColCategory, 2, c.typedCategory);
    EXPECT_FALSE(promoteNewEntryRow(t, 2, c.view)) << "no name yet";
    t.visible().setCell(ColName, 2, "Berg");
    // Setting cells does not touch the state, so the change to modified below comes from the
    // promotion itself.
    EXPECT_EQ(t.state(), ModifiedState::Clean);

    EXPECT_TRUE(promoteNewEntryRow(t, 2, c.view));
    EXPECT_EQ(t.visible().cell(ColCategory, 2), c.category)
        << "view '" << categoryText(c.view) << "'";
    // Header, two entries and a new, empty new-entry row.
    EXPECT_EQ(t.visible().rowCount(), 4);
    EXPECT_TRUE(t.isNewEntryRow(3));
    EXPECT_EQ(t.visible().row(3), Row{});
    EXPECT_EQ(t.state(), ModifiedState::Modified);
    EXPECT_TRUE(t.markerShown());
  }
}

TEST_F(TwoEntries, IncompleteOrDataRowsAreNotPromoted) {
  grid().setCell(ColFirstName, 3, "Otto");
  grid().setCell(ColInternalDate, 3, "5.3.2001"); // not ten characters
  EXPECT_FALSE(promoteNewEntryRow(table, 3, CategoryView::Group));
  grid().setCell(ColInternalDate, 3, "");
  EXPECT_FALSE(promoteNewEntryRow(table, 3, CategoryView::Group));
  // Row 1 has a name and a date, but it already is an entry.
  EXPECT_FALSE(promoteNewEntryRow(table, 1, CategoryView::Group));
  EXPECT_EQ(grid().rowCount(), 4);
  EXPECT_EQ(table.state(), ModifiedState::Clean);
}

TEST_F(TwoEntries, LeavingRowRebuildsItsDate) {
  grid().setCell(ColDate, 1, "1.2.70");
  // No value means the row may be left. Both date cells have been rewritten from the typed text by
  // then.
  EXPECT_EQ(checkLeavingRow(grid(), 1, dates.format), std::nullopt);
  EXPECT_EQ(grid().cell(ColDate, 1), "01.02.1970");
  EXPECT_EQ(grid().cell(ColInternalDate, 1), "01.02.1970");

  grid().setCell(ColDate, 1, ""); // a cleared date may be left
  EXPECT_EQ(checkLeavingRow(grid(), 1, dates.format), std::nullopt);
  EXPECT_EQ(grid().cell(ColInternalDate, 1), "");
}

// A two-digit year read back may land in another century: only a changed text is read again.
TEST_F(TwoEntries, TwoDigitYearsAreReadOnlyFromAChangedText) {
  dates.format.applyUserDateFormat(""); // the system's dd.MM.yy
  // Stored as 1926 but shown as 26, which would be read as 2026. As long as the text matches the
  // stored date, neither function may read it again, or the century would be lost.
  grid().setCell(ColInternalDate, 1, "01.02.1926");
  grid().setCell(ColDate, 1, "01.02.26");
  EXPECT_EQ(checkLeavingRow(grid(), 1, dates.format), std::nullopt);
  EXPECT_EQ(commitTypedDate(grid(), 1, dates.format), std::nullopt);
  EXPECT_EQ(grid().cell(ColInternalDate, 1), "01.02.1926");
  EXPECT_EQ(grid().cell(ColDate, 1), "01.02.26");

  // Typed text takes the reading rule's century.
  grid().setCell(ColDate, 1, "1.2.26");
  EXPECT_EQ(checkLeavingRow(grid(), 1, dates.format), std::nullopt);
  EXPECT_EQ(grid().cell(ColInternalDate, 1), "01.02.2026");
  EXPECT_EQ(grid().cell(ColDate, 1), "01.02.26");
  // Puts the old century back, to try the same rule on the function that commits a single cell.
  grid().setCell(ColInternalDate, 1, "01.02.1926");
  grid().setCell(ColDate, 1, "02.02.26");
  EXPECT_EQ(commitTypedDate(grid(), 1, dates.format), dayNumber(2026, 2, 2));
  EXPECT_EQ(grid().cell(ColInternalDate, 1), "02.02.2026");
}

TEST_F(TwoEntries, LeavingRowWithBadDateOrRuleIsRefused) {
  grid().setCell(ColDate, 1, "31.02.");
  grid().setCell(ColInternalDate, 1, "");
  const Row before = grid().row(1);
  EXPECT_EQ(checkLeavingRow(grid(), 1, dates.format),
            (RowRefusal{"Bitte zuerst das Datum korrigieren!", ColDate}));
  EXPECT_EQ(grid().row(1), before);

  struct Case {
    std::string rule;
    bool accepted;
  };
  // An empty rule is accepted; an incomplete one or one with a leading blank is not.
  for (const Case& c : {Case{"", true}, Case{"o+1", true}, Case{"/1", true}, Case{"x", false},
                        Case{"o+", false}, Case{" o", false}}) {
    grid().setCell(ColName, 2, c.rule);
    const auto refusal = checkLeavingRow(grid(), 2, dates.format);
    EXPECT_EQ(refusal.has_value(), !c.accepted) << c.rule;
    // Only a refusal has a text to compare; reading the value of an accepted row would be
    // undefined.
    if (refusal) {
      EXPECT_EQ(*refusal, (RowRefusal{"Bitte zuerst die Formel korrigieren!", ColName}));
    }
  }
  // The rule of a person's row is never evaluated.
  grid().setCell(ColName, 1, "x");
  grid().setCell(ColDate, 1, "17.12.1961");
  EXPECT_EQ(checkLeavingRow(grid(), 1, dates.format), std::nullopt);
}

TEST_F(TwoEntries, PendingBecomesModifiedOnCommit) {
  commitPending(table);
  EXPECT_EQ(table.state(), ModifiedState::Clean);
  // Passing false does not mean clean: it leaves a pending change, which the next commit turns
  // into a modified table. On a clean table the commit before had no effect.
  table.setModify(false);
  commitPending(table);
  EXPECT_EQ(table.state(), ModifiedState::Modified);
}

TEST_F(TwoEntries, UndoAfterCalendarClickRestoresDateAndKeepsTableModified) {
  // A calendar click on 5 March set the date; the table was clean before it.
  grid().setCell(ColInternalDate, 1, "05.03.2001");
  grid().setCell(ColDate, 1, "05.03.2001");
  table.setModify(false);

  // The internal date differs from the one at entry, so the undo really changes the row and the
  // table ends up modified.
  EXPECT_EQ(undoRowDate(table, 1, "17.12.1961", dates.format), dayNumber(1961, 12, 17));
  EXPECT_EQ(grid().cell(ColInternalDate, 1), "17.12.1961");
  EXPECT_EQ(grid().cell(ColDate, 1), "17.12.1961");
  EXPECT_EQ(table.state(), ModifiedState::Modified);
}

TEST_F(TwoEntries, UndoOfTypingOnlyReturnsToClean) {
  EXPECT_EQ(undoRowDate(table, 2, "01.01.0004", dates.format), dayNumber(2001, 1, 1));
  EXPECT_EQ(table.state(), ModifiedState::Clean) << "nothing changed, nothing to save";
  EXPECT_FALSE(table.markerShown());

  // Here the internal date still equals the one at entry, so the pending state falls back to
  // clean.
  table.setModify(false);
  EXPECT_EQ(undoRowDate(table, 2, "01.01.0004", dates.format), dayNumber(2001, 1, 1));
  EXPECT_EQ(table.state(), ModifiedState::Clean);
  EXPECT_FALSE(table.markerShown());
  EXPECT_EQ(grid().cell(ColDate, 2), "01.01.");

  // A table that was modified before must stay so, since other changes still wait to be saved.
  table.setModify(true); // modified stays
  EXPECT_EQ(undoRowDate(table, 2, "01.01.0004", dates.format), dayNumber(2001, 1, 1));
  EXPECT_EQ(table.state(), ModifiedState::Modified);
}

TEST_F(TwoEntries, UndoToNoDateEmptiesBothDateCells) {
  // Neither an empty text nor a day that does not exist can be restored, so the undo leaves no
  // date in either cell.
  for (std::string_view atEntry : {"", "31.02.2001"}) {
    grid().setCell(ColDate, 1, "17.12.1961");
    grid().setCell(ColInternalDate, 1, "17.12.1961");
    EXPECT_EQ(undoRowDate(table, 1, atEntry, dates.format), std::nullopt) << atEntry;
    EXPECT_EQ(grid().cell(ColDate, 1), "") << atEntry;
    EXPECT_EQ(grid().cell(ColInternalDate, 1), "") << atEntry;
  }
}

TEST(KeepsRowAfterDel, NameOrDateKeepsIt) {
  struct Case {
    Row row;
    bool onNewEntryRow;
    bool kept;
  };
  Row nameless = entry("", "G");
  Row withDate = nameless;
  // Three characters count as a date begun and keep the row; the two of the other row do not.
  // Typed dates follow the same limit.
  withDate[ColDate] = "1.2";
  Row shortDate = nameless;
  shortDate[ColDate] = "12";
  const Case cases[] = {
      {entry("Anna", "G"), false, true}, {entry("", "G", "", "Berg"), false, true},
      {withDate, false, true},           {nameless, true, true},
      {shortDate, false, false},         {nameless, false, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(keepsRowAfterDel(c.row, c.onNewEntryRow), c.kept)
        << c.row[ColFirstName] << "|" << c.row[ColDate] << "|" << c.onNewEntryRow;
}

TEST_F(TwoEntries, DeletingDataRowMovesTheRestUp) {
  EXPECT_TRUE(deleteRow(table, 1));
  // The row count drops from 4 to 3, so row 2 is now the new-entry row.
  EXPECT_EQ(grid().rowCount(), 3);
  EXPECT_EQ(grid().cell(ColFirstName, 1), "Neujahr");
  EXPECT_TRUE(table.isNewEntryRow(2));
  EXPECT_EQ(grid().row(2), Row{});
  EXPECT_EQ(table.state(), ModifiedState::Modified);
}

TEST_F(TwoEntries, DeletingNewEntryRowOnlyEmptiesIt) {
  grid().setCell(ColFirstName, 3, "Otto");
  grid().setCell(ColInternalDate, 3, "05.03.0004");
  // False tells that no row was removed: the last row is emptied but stays, and the table remains
  // clean.
  EXPECT_FALSE(deleteRow(table, 3));
  EXPECT_EQ(grid().rowCount(), 4);
  EXPECT_EQ(grid().row(3), Row{});
  EXPECT_EQ(table.state(), ModifiedState::Clean);
}

TEST(CellAfterEnter, NextColumnThenNextRow) {
  EXPECT_EQ(cellAfterEnter({1, 4}, false), (GridPos{2, 4}));
  EXPECT_EQ(cellAfterEnter({5, 4}, false), (GridPos{6, 4}));
  // Positions are column first, then row. After column 6 the cursor goes to column 1 of the next
  // row, or of the same row if the flag is set.
  EXPECT_EQ(cellAfterEnter({6, 4}, false), (GridPos{1, 5}));
  EXPECT_EQ(cellAfterEnter({6, 5}, true), (GridPos{1, 5}));
}

TEST(TopRowShowingLastRow, NewEntryRowAtTheBottom) {
  // The first number is the row count, so the last row is 29 and 29 - 10 + 1 = 20 puts it at the
  // bottom. Shorter tables give 1, because row 0 is the header.
  EXPECT_EQ(topRowShowingLastRow(30, 10), 20);
  EXPECT_EQ(topRowShowingLastRow(10, 10), 1);
  EXPECT_EQ(topRowShowingLastRow(4, 10), 1);
}
