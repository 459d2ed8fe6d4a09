/*
 * Checks the table that keeps the entries in two grids, visible and parked. The visible grid has a
 * header in row 0 and an empty new-entry row at its end, so entries lie between the two and an
 * appended one goes in before the last row. Changes reach an observer as an announcement followed
 * by a completion, and a TableBatch replaces those of single changes by one reset. Other tests
 * follow the modified state and read cell texts back.
 */
#include "core/entry_table.h"

#include "core/clock.h"
#include "core/date_format.h"
#include "core/day_number.h"
#include "core/display_dates.h"
#include "tests/core/test_rows.h"

#include <gtest/gtest.h>

using namespace festorin;

namespace {

Row entry(std::string first, std::string internalDate, std::string category = "G") {
  Row r;
  r[ColFirstName] = std::move(first);
  r[ColInternalDate] = std::move(internalDate);
  r[ColCategory] = std::move(category);
  return r;
}

// Records what the observer hears, to check that views are told of every change.
struct RecordingObserver : TableObserver {
  // open goes up with each announcement and down with its completion, so it must be 0 once a
  // change is over. A missing half would leave another number.
  int cells = 0, countChanges = 0, removals = 0, resets = 0, open = 0;
  void cellChanged(int, int) override { ++cells; }
  void rowCountAboutToChange(int, int) override { ++open; }
  void rowCountChanged(int, int) override {
    --open;
    ++countChanges;
  }
  void rowAboutToBeRemoved(int) override { ++open; }
  void rowRemoved(int) override {
    --open;
    ++removals;
  }
  void resetAboutToStart() override { ++open; }
  void resetFinished() override {
    --open;
    ++resets;
  }
};

} // namespace

TEST(EntryTable, EmptyTableHasHeaderAndNewEntryRow) {
  EntryTable t;
  EXPECT_EQ(t.visible().rowCount(), 2);
  EXPECT_EQ(t.parked().rowCount(), 1);
  EXPECT_EQ(t.visibleEntryCount(), 0);
  EXPECT_TRUE(t.isNewEntryRow(1));
  EXPECT_FALSE(t.markerShown());
}

TEST(EntryTable, AppendAndDelete) {
  EntryTable t;
  t.appendEntry(entry("Anna", "01.02.1970"));
  t.appendEntry(entry("Bert", "03.04.0004"));
  t.appendEntry(entry("Cora", "05.06.1980"));
  ASSERT_EQ(t.visibleEntryCount(), 3);
  EXPECT_FALSE(t.isNewEntryRow(3));
  EXPECT_TRUE(t.isNewEntryRow(4));
  EXPECT_EQ(t.visible().cell(ColFirstName, 4), "");

  t.deleteEntry(2);
  ASSERT_EQ(t.visibleEntryCount(), 2);
  // The entry of row 3 has moved up to row 2, and the new-entry row has followed from 4 to 3.
  EXPECT_EQ(t.visible().cell(ColFirstName, 2), "Cora");
  EXPECT_EQ(t.visible().cell(ColInternalDate, 2), "05.06.1980");
  EXPECT_TRUE(t.isNewEntryRow(3));
  EXPECT_EQ(t.visible().cell(ColFirstName, 3), "");

  t.deleteEntry(3); // the new-entry row is not an entry
  t.deleteEntry(0);
  EXPECT_EQ(t.visibleEntryCount(), 2);
}

TEST(EntryTable, ShrinkThenGrowGivesAnEmptyRow) {
  EntryTable t;
  t.appendEntry(entry("Anna", "01.02.1970"));
  // Cuts off the new-entry row, which leaves Anna's row as the last. The row added next has to
  // come up empty, without texts from a row that was there before.
  t.visible().setRowCount(2);
  t.visible().setRowCount(3);
  EXPECT_TRUE(t.isNewEntryRow(2)); // the last row is the new-entry row
  for (int c = ColFirstName; c < kColumnCount; ++c)
    EXPECT_EQ(t.visible().cell(c, 2), "") << c;
}

TEST(EntryTable, ClearKeepsTheViewAndEmptiesEverythingElse) {
  EntryTable t;
  t.setView(CategoryView::Holidays);
  t.appendEntry(entry("Anna", "01.02.1970"));
  t.parked().setCell(ColFirstName, 0, "Parked");
  // Both grids are now longer than in a new table, so the counts below show that clear shrinks
  // each of them.
  t.parked().setRowCount(3);
  t.clear();
  EXPECT_EQ(t.visible().rowCount(), 2);
  EXPECT_EQ(t.parked().rowCount(), 1);
  EXPECT_EQ(t.view(), CategoryView::Holidays);
  EXPECT_EQ(t.visible().cell(ColFirstName, 1), "");
  EXPECT_EQ(t.parked().cell(ColFirstName, 0), "");
}

TEST(EntryTable, ModifiedStateFollowsSetModify) {
  EntryTable t;
  // Even false has an effect on a clean table: it becomes Pending, which already shows the marker.
  // The way back to Clean is clearModified.
  t.setModify(false);
  EXPECT_EQ(t.state(), ModifiedState::Pending);
  EXPECT_TRUE(t.markerShown());
  t.setModify(true);
  EXPECT_EQ(t.state(), ModifiedState::Modified);
  t.setModify(false); // a modified table stays modified
  EXPECT_EQ(t.state(), ModifiedState::Modified);
  t.clearModified();
  EXPECT_EQ(t.state(), ModifiedState::Clean);
  EXPECT_FALSE(t.markerShown());
}

TEST(EntryTable, AFilledEntryIsAppendedAsAnEntryWould) {
  for (const bool observed : {false, true}) {
    SCOPED_TRACE(observed ? "observed" : "not observed");
    EntryTable filled, appended;
    RecordingObserver o;
    if (observed)
      filled.setObserver(&o);
    for (const Row& r : {entry("Anna", "01.02.1970"), entry("Bert", "03.04.0004", "P")}) {
      appended.appendEntry(r);
      Entry cells;
      // The texts go into the store of filled first, and the Entry carries what append returned.
      // It therefore belongs to this table and could not be handed to the other one.
      for (int c = ColFirstName; c < kColumnCount; ++c)
        cells.text(c) = filled.texts().append(r[c]);
      filled.appendEntry(cells);
    }
    EXPECT_EQ(test::allRows(filled.visible()), test::allRows(appended.visible()));
    // Each of the two entries makes one count change, and an observer that was not set hears
    // nothing.
    EXPECT_EQ(o.countChanges, observed ? 2 : 0);
    EXPECT_EQ(o.cells > 0, observed);
    EXPECT_EQ(o.open, 0);
  }
}

TEST(EntryTable, ObserverHearsChangesAndBatchesSilenceSingleNotifications) {
  EntryTable t;
  RecordingObserver o;
  t.setObserver(&o);
  t.appendEntry(entry("Anna", "01.02.1970"));
  EXPECT_GT(o.cells, 0);
  EXPECT_EQ(o.countChanges, 1);
  t.appendEntry(entry("Bert", "02.02.1970"));
  t.deleteEntry(1);
  EXPECT_EQ(o.removals, 1);
  EXPECT_EQ(o.open, 0);
  const int cellsBefore = o.cells;
  {
    // Batches nest. The inner one is destroyed first and must stay quiet, and the end of the outer
    // one brings the single reset counted below.
    TableBatch batch(t);
    TableBatch nested(t);
    t.visible().setCell(ColFirstName, 1, "Berta");
    t.visible().setRowCount(5);
  }
  EXPECT_EQ(o.cells, cellsBefore);
  EXPECT_EQ(o.resets, 1);
  EXPECT_EQ(o.open, 0);
  // The batches must leave the observer registered, or later changes would go unheard.
  EXPECT_EQ(t.observer(), &o);
}

// Values with a typed form and those without read back byte for byte.
TEST(EntryTable, EveryCellReadsBackAsWritten) {
  // 31.02.2000 and 00.00.0000 have the form of a date but name no day, and a single NUL byte is
  // not the same as an empty category. Each has to come back unchanged. The 70000 characters are
  // more than a 16-bit length could count.
  const struct {
    int column;
    std::string value;
  } cases[] = {
      {ColCategory, "G"},
      {ColCategory, "g"},
      {ColCategory, "GP"},
      {ColCategory, ""},
      {ColCategory, std::string(1, '\0')},
      {ColCategory, "\xC3\xA4"},
      {ColInternalDate, "24.12.1960"},
      {ColInternalDate, "31.02.2000"},
      {ColInternalDate, "00.00.0000"},
      {ColInternalDate, "1.2.1990"},
      {ColInternalDate, "ab.cd.efgh"},
      {ColInternalDate, ""},
      {ColDate, "24.12."},
      {ColFirstName, std::string(70000, 'x')},
  };
  EntryTable table;
  table.appendEntry(Row{});
  for (const auto& c : cases) {
    // The cases share row 1, so a value also has to replace the one written to its column before,
    // as when GP gives way to an empty text.
    table.visible().setCell(c.column, 1, c.value);
    EXPECT_EQ(table.visible().cell(c.column, 1), c.value) << c.column << " " << c.value.size();
  }
}

// A shown date made from the stored date keeps its picture when the stored date changes, as a
// typed text would.
TEST(EntryTable, ADerivedShownDateKeepsItsPictureWhenTheDateChanges) {
  FixedClock clock(dayNumber(2024, 3, 1));
  DateFormat format(clock, DateNames{});
  // Shown dates get four-digit years although this pattern says yy, as in 24.12.1960 below.
  format.initDateFormat("dd.MM.yy", ".");
  EntryTable table;
  table.appendEntry(entry("Anna", "24.12.1960"));
  rebuildDisplayDates(table, format);
  EXPECT_EQ(table.visible().cell(ColDate, 1), "24.12.1960");
  // A caller that wants the new date to be seen has to rebuild afterwards.
  table.visible().setCell(ColInternalDate, 1, "01.01.2000");
  EXPECT_EQ(table.visible().cell(ColDate, 1), "24.12.1960");
  rebuildDisplayDates(table, format);
  EXPECT_EQ(table.visible().cell(ColDate, 1), "01.01.2000");
}
