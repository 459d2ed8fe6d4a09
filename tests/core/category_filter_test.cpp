/*
 * Tests how entries move between the visible grid and the parked one when the category view
 * changes. filterView() is checked with small tables and, on random ones, against
 * referenceFilter(), a slower version that works slot by slot; both must give the same rows in the
 * same order. Further tests cover sorting under a single observer reset, the cell switchView()
 * remembers for each view, and the counts shown in the view nodes. In the visible grid row 0 is
 * the header and the last row is for new entries; the parked grid ends in one blank row.
 */
#include "core/category_filter.h"

#include "tests/core/test_rows.h"

#include <gtest/gtest.h>

#include <random>

using namespace festorin;
using festorin::test::entry;
using festorin::test::fill;
using festorin::test::parkedColumn;
using festorin::test::shownColumn;
using Names = std::vector<std::string>;

namespace {

// The filter step by step with a free-slot mark, kept literally to compare the orders with.
void referenceFilter(EntryTable& table, CategoryView view) {
  Grid& shown = table.visible();
  Grid& parked = table.parked();
  // The blank last row of the parked grid is the first free slot.
  const int firstFree = parked.rowCount() - 1;
  // Header and new-entry row stay behind, so text half typed into the latter is not carried along.
  const int moving = shown.rowCount() - 2;
  // Makes room for the shown rows plus a blank one: with 2 parked and 4 shown entries, 2 + 4 + 1 =
  // 7 rows.
  parked.setRowCount(firstFree + moving + 1);
  for (int i = 0; i < moving; ++i)
    for (int c = ColFirstName; c < kColumnCount; ++c)
      parked.setCell(c, firstFree + i, shown.cell(c, 1 + i));
  // The category is searched for inside this text, so view All takes P, G and also PG, but no
  // holidays.
  const std::string match = view == CategoryView::All ? "PG" : categoryText(view);
  int next = 1;
  for (int r = 0; r <= parked.rowCount() - 2; ++r) {
    const std::string category = parked.cell(ColCategory, r);
    // The test for empty must come first: an empty string is found in any text, and free slots
    // would be shown as entries.
    if (category.empty() || match.find(category) == std::string::npos)
      continue;
    // The shown grid still has its old size here, so it grows by a row only when the new view
    // needs more.
    if (next >= shown.rowCount())
      shown.setRowCount(next + 1);
    for (int c = ColFirstName; c < kColumnCount; ++c)
      shown.setCell(c, next, parked.cell(c, r));
    ++next;
    // An empty category marks the slot as free; the loop further down closes these gaps.
    parked.setCell(ColCategory, r, "");
  }
  // Cuts off rows left from a longer view and leaves row next as the new-entry row, which is then
  // emptied.
  shown.setRowCount(next + 1);
  for (int c = ColFirstName; c < kColumnCount; ++c)
    shown.setCell(c, next, "");
  // Closes the gaps in order. With Ostern, Neujahr, Paul, a gap, Petra, a gap, Petra moves up to
  // slot 3 and slot 4 becomes free; nothing follows it, so the grid is cut to 5 rows, the last one
  // blank.
  for (int r = 0; r < parked.rowCount() - 1; ++r) {
    if (!parked.cell(ColCategory, r).empty())
      continue;
    int below = r + 1;
    while (below <= parked.rowCount() - 2 && parked.cell(ColCategory, below).empty())
      ++below;
    // No entry is left below, so this free slot becomes the closing blank row.
    if (below > parked.rowCount() - 2) {
      parked.setRowCount(r + 1);
      parked.setRow(r, Row{});
      break;
    }
    for (int c = ColFirstName; c < kColumnCount; ++c)
      parked.setCell(c, r, parked.cell(c, below));
    // The row has moved up, so its old slot is now free and is filled in a later round.
    parked.setCell(ColCategory, below, "");
  }
}

// Person entries and holidays as they are read: private file first, then the group file.
void fillMixed(EntryTable& table) {
  // The categories alternate, so that a filter which changed the order within a category would be
  // noticed.
  fill(table, {entry("Paul", "P"), entry("Gerd", "G"), entry("Ostern", "F"), entry("Petra", "P"),
               entry("Neujahr", "F"), entry("Gabi", "G")});
}

} // namespace

TEST(FilterView, ViewsShowTheirCategoriesAndParkTheRestInOrder) {
  EntryTable table;
  fillMixed(table);
  filterView(table, CategoryView::All);
  EXPECT_EQ(shownColumn(table), (Names{"Paul", "Gerd", "Petra", "Gabi"}));
  EXPECT_EQ(parkedColumn(table), (Names{"Ostern", "Neujahr"}));

  // Parked rows come first, then those that were shown.
  filterView(table, CategoryView::Group);
  EXPECT_EQ(shownColumn(table), (Names{"Gerd", "Gabi"}));
  EXPECT_EQ(parkedColumn(table), (Names{"Ostern", "Neujahr", "Paul", "Petra"}));
  filterView(table, CategoryView::Private);
  EXPECT_EQ(shownColumn(table), (Names{"Paul", "Petra"}));
  EXPECT_EQ(parkedColumn(table), (Names{"Ostern", "Neujahr", "Gerd", "Gabi"}));
  filterView(table, CategoryView::Group);
  EXPECT_EQ(shownColumn(table), (Names{"Gerd", "Gabi"}));
  EXPECT_EQ(parkedColumn(table), (Names{"Ostern", "Neujahr", "Paul", "Petra"}));

  filterView(table, CategoryView::Holidays);
  EXPECT_EQ(shownColumn(table), (Names{"Ostern", "Neujahr"}));
  // The loop starts at column 0, so the closing row must be blank in the marker column as well.
  for (int c = 0; c < kColumnCount; ++c)
    EXPECT_EQ(table.parked().cell(c, table.parked().rowCount() - 1), "") << c;
}

TEST(FilterView, HeadersFollowTheView) {
  EntryTable table;
  fill(table, {entry("Anna", "G")});
  filterView(table, CategoryView::Holidays); // no holidays: only the new-entry row
  EXPECT_EQ(table.visibleEntryCount(), 0);
  EXPECT_EQ(table.visible().cell(ColFirstName, 1), "");
  // Reads the table's view at each call, so the same lambda checks the headers before and after
  // the switch.
  const auto headers = [&] {
    Names texts;
    for (int c = ColFirstName; c <= ColInfo; ++c)
      texts.emplace_back(headerText(c, table.view()));
    return texts;
  };
  EXPECT_EQ(headers(), (Names{"Feiertag", "Formel", "Datum", "Aktiv", "Farbe", "Info"}));
  filterView(table, CategoryView::Private);
  EXPECT_EQ(headers(), (Names{"Vorname", "Name", "Datum", "Aktiv", "Ereignis", "Info"}));
}

TEST(FilterView, KeepsTheModifiedMarkerAndTheNewEntryRowEmpty) {
  EntryTable table;
  fillMixed(table);
  table.setModify(true);
  table.visible().setCell(ColFirstName, table.newEntryRow(), "halb getippt");
  filterView(table, CategoryView::Holidays);
  EXPECT_TRUE(table.markerShown());
  EXPECT_EQ(table.visible().cell(ColFirstName, table.newEntryRow()), "");
}

TEST(FilterView, AChangedCategoryMovesAtTheNextViewChange) {
  EntryTable table;
  fillMixed(table);
  filterView(table, CategoryView::Group);
  // Changing the cell alone filters nothing: Gerd stays in sight until the next call, then follows
  // Paul and Petra, who were already parked.
  table.visible().setCell(ColCategory, 1, "P"); // Gerd
  EXPECT_EQ(shownColumn(table), (Names{"Gerd", "Gabi"}));
  filterView(table, CategoryView::Private);
  EXPECT_EQ(shownColumn(table), (Names{"Paul", "Petra", "Gerd"}));
}

TEST(FilterView, NoRowIsLost) {
  EntryTable table;
  fill(table, {entry("ohne", ""), entry("klein", "g"), entry("fremd", "x"), entry("Gerd", "G")});
  // A row without a category takes the view's default category and stays in sight.
  EXPECT_EQ(filterView(table, CategoryView::Group), 1);
  EXPECT_EQ(shownColumn(table), (Names{"ohne", "Gerd"}));
  EXPECT_EQ(table.visible().cell(ColCategory, 1), "G");
  // Other unknown categories wait, parked, and count nowhere.
  EXPECT_EQ(parkedColumn(table), (Names{"klein", "fremd"}));
  table.visible().setCell(ColCategory, 1, "");
  EXPECT_EQ(filterView(table, CategoryView::All), 1);
  EXPECT_EQ(shownColumn(table), (Names{"ohne", "Gerd"}));
  EXPECT_EQ(table.visible().cell(ColCategory, 1), "P");
  const ViewCounts counts = viewCounts(table);
  // Only the P and the G entry are counted; the two parked rows with unknown categories add
  // nothing.
  EXPECT_EQ(counts.group + counts.privateEntries + counts.holidays, 2);
  // Two shown entries and two parked ones make up all four, the blank parked row being subtracted.
  EXPECT_EQ(table.visibleEntryCount() + table.parked().rowCount() - 1, 4);
}

TEST(FilterView, MatchesTheSlotWalkOnRandomTables) {
  // Besides the real categories, g fits no view and PG fits only the view of all entries.
  const std::vector<std::string> categories = {"G", "P", "F", "g", "PG"};
  for (unsigned seed = 1; seed <= 5; ++seed) {
    // A fixed seed repeats the same rows and steps in each run, so a failure can be reproduced
    // from the trace.
    std::mt19937 random(seed);
    EntryTable fast, reference;
    for (int i = 0; i < 300; ++i) {
      const Row r = entry("#" + std::to_string(i), categories[random() % categories.size()]);
      fast.appendEntry(r);
      reference.appendEntry(r);
    }
    for (int step = 0; step < 12; ++step) {
      const CategoryView view = viewOfNode(static_cast<int>(random() % 4));
      SCOPED_TRACE(testing::Message() << "seed " << seed << " step " << step << " view '"
                                      << categoryText(view) << "'");
      filterView(fast, view);
      referenceFilter(reference, view);
      // Stops at the first difference, since later steps would start from unequal tables.
      ASSERT_EQ(shownColumn(fast), shownColumn(reference));
      ASSERT_EQ(parkedColumn(fast), parkedColumn(reference));
      // Some rows change their category while shown.
      if (fast.visibleEntryCount() > 0) {
        // Row 0 is the header, hence the 1. The number comes from one table but fits both, as they
        // were just found equal.
        const int r = 1 + static_cast<int>(random() % fast.visibleEntryCount());
        // Only the first three categories are drawn here: G, P and F.
        const std::string category = categories[random() % 3];
        fast.visible().setCell(ColCategory, r, category);
        reference.visible().setCell(ColCategory, r, category);
      }
    }
  }
}

TEST(FilterView, ViewsHearOneReset) {
  EntryTable table;
  fillMixed(table);
  festorin::test::CountingObserver observer;
  // Attached after filling, so that the appended entries are not counted.
  table.setObserver(&observer);
  filterAndSort(table, CategoryView::Holidays, SortOrder::ascending(1), {1, 1});
  EXPECT_EQ(observer.resetsStarted, 1);
  EXPECT_EQ(observer.resetsFinished, 1);
  // Filtering and sorting change many cells, yet an observer hears of no single one, only of the
  // reset around them all.
  EXPECT_EQ(observer.cells + observer.rowCounts, 0);
  EXPECT_EQ(shownColumn(table), (Names{"Neujahr", "Ostern"}));
}

TEST(SwitchView, RestoresTheCellOfEachView) {
  constexpr SortOrder byFirstName = SortOrder::ascending(ColFirstName);
  EntryTable table;
  fillMixed(table);
  CategoryViews views;
  // A ViewCell is column first, then row.
  views.rememberedFor(CategoryView::All) = {1, 3};
  switchView(table, views, byFirstName, 0, {1, 3}, 1);

  ViewSwitch moved = switchView(table, views, byFirstName, 1, {1, 3}, 1); // to Gruppe
  EXPECT_EQ(views.shown, CategoryView::Group);
  EXPECT_EQ(moved.cell, (ViewCell{1, 1}));
  // The cell passed in belongs to the view being left and is stored for it. Sorted by first name,
  // row 2 of the group view is Gerd, after Gabi.
  moved = switchView(table, views, byFirstName, 2, {5, 2}, 1); // Gruppe's cursor on Gerd, to Privat
  EXPECT_EQ(views.shown, CategoryView::Private);
  EXPECT_EQ(moved.cell, (ViewCell{1, 1}));
  moved = switchView(table, views, byFirstName, 1, {2, 1}, 1); // back to Gruppe
  EXPECT_EQ(moved.cell, (ViewCell{5, 2}));
  EXPECT_EQ(table.visible().cell(ColFirstName, moved.cell.row), "Gerd");

  // A remembered row the view no longer has becomes its new-entry row.
  views.rememberedFor(CategoryView::Holidays) = {2, 9};
  moved = switchView(table, views, byFirstName, 3, {1, 1}, 1);
  EXPECT_EQ(moved.cell, (ViewCell{2, table.newEntryRow()}));
  EXPECT_EQ(views.rememberedFor(CategoryView::Group), (ViewCell{1, 1}));
}

TEST(viewCounts, CountsBothGridsAndSizesTheMarkerColumn) {
  EntryTable table;
  ViewCounts counts = viewCounts(table);
  EXPECT_EQ(counts.markerColumnText, " * ");
  EXPECT_FALSE(counts.printEnabled);
  EXPECT_EQ(counts.ofNode(0), 0);

  fillMixed(table);
  table.appendEntry(entry("Gisela", "G"));
  filterView(table, CategoryView::Private);
  counts = viewCounts(table);
  EXPECT_EQ(counts.group, 3);
  // Counted from the visible grid, while group and holidays are parked at this point; the counts
  // do not depend on the view.
  EXPECT_EQ(counts.privateEntries, 2);
  EXPECT_EQ(counts.holidays, 2);
  EXPECT_EQ(counts.markerColumnText, "  2");
  EXPECT_TRUE(counts.printEnabled);

  Names texts;
  for (int node = 0; node < kViewCount; ++node)
    texts.push_back(countedNodeText(kViewNodeTexts[node], counts.ofNode(node)));
  // The node for all entries gives 3 + 2 = 5, since holidays are not part of that view.
  EXPECT_EQ(texts, (Names{"Alles (5)", "Gruppe (3)", "Privat (2)", "Feiertage (2)"}));
  // A number already in the text is replaced, so counting repeatedly does not lengthen it.
  EXPECT_EQ(countedNodeText("Gruppe (3)", 12), "Gruppe (12)");
  EXPECT_EQ(countedNodeText("ohne", 1), "ohne(1)");
}

TEST(CategoryViews, LettersNodesAndDefaults) {
  for (int node = 0; node < kViewCount; ++node)
    EXPECT_EQ(nodeOfView(viewOfNode(node)), node);
  EXPECT_EQ(viewOfNode(2), CategoryView::Private);
  EXPECT_EQ(defaultCategory(CategoryView::All), "P");
  EXPECT_EQ(defaultCategory(CategoryView::Group), "G");
  EXPECT_EQ(defaultCategory(CategoryView::Holidays), "F");
}
