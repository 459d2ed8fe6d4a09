#include "core/sort_order.h"

#include "core/category_filter.h"
#include "tests/core/test_rows.h"

#include <gtest/gtest.h>

#include <random>

using namespace festorin;

namespace festorin {
// For failure messages: "month", or the column with its direction, "+2" or "-2".
std::ostream& operator<<(std::ostream& out, SortOrder order) {
  if (order.isByMonth())
    return out << "month";
  return out << (order.isAscending() ? '+' : '-') << order.column;
}
} // namespace festorin
using festorin::test::entry;
using festorin::test::fill;
using festorin::test::shownColumn;

namespace {

constexpr SortOrder byMonth = SortOrder::byMonth();
constexpr SortOrder up(int column) {
  return SortOrder::ascending(column);
}
constexpr SortOrder down(int column) {
  return SortOrder::descending(column);
}

Row dated(std::string first, std::string internalDate) {
  return entry(std::move(first), "G", std::move(internalDate));
}

// The exchange sort the order is defined by, kept literally: for each position the first row
// with the smallest (largest) key among the rest is exchanged into it, the tracked row
// following its entry. Keys travel with their rows, as reading them afresh gives the same.
int referenceSort(EntryTable& table, SortOrder order, int tracked) {
  std::vector<Row> rows = festorin::test::allRows(table.visible());
  const int n = table.visibleEntryCount();
  std::vector<std::string> keys(static_cast<std::size_t>(n + 1));
  for (int r = 1; r <= n; ++r)
    keys[r] = sortKey(rows[r], order);
  for (int p = 1; p <= n - 1; ++p) {
    int bestRow = p;
    for (int q = p + 1; q <= n; ++q) {
      if (order.isAscending() ? keys[q] < keys[bestRow] : keys[q] > keys[bestRow])
        bestRow = q;
    }
    if (bestRow != p) {
      std::swap(rows[p], rows[bestRow]);
      std::swap(keys[p], keys[bestRow]);
      if (tracked == bestRow)
        tracked = p;
      else if (tracked == p)
        tracked = bestRow;
    }
  }
  for (int r = 1; r <= n; ++r)
    table.visible().setRow(r, rows[r]);
  return tracked;
}

// Few distinct values per column, so most keys tie; case variants, umlauts, year-less, empty
// and malformed dates included.
// With `everyDatePacked` each date has the form "dd.MM.yyyy", which sorts as a number.
void fillRandom(EntryTable& table, int size, unsigned seed, int idColumn,
                bool everyDatePacked = false) {
  static const std::vector<std::string> names = {"anna", "Anna", "ANNA", "Bert",  "Ärger",
                                                 "Zora", "",     "zora", "Émile", "b"};
  static const std::vector<std::string> dates = {"24.12.1960", "24.12.0004", "25.12.1930",
                                                 "01.01.2000", "",           "1.2.1990",
                                                 "24.12.1930", "29.02.0004", "01.01.1999"};
  static const std::vector<std::string> packedDates = {"24.12.1960", "24.12.0004", "25.12.1930",
                                                       "01.01.2000", "29.02.0004"};
  static const std::vector<std::string> categories = {"G", "P", "F"};
  std::mt19937 random(seed);
  auto pick = [&](const std::vector<std::string>& pool) {
    return pool[std::uniform_int_distribution<std::size_t>(0, pool.size() - 1)(random)];
  };
  for (int i = 0; i < size; ++i) {
    Row r;
    for (int c = ColFirstName; c <= ColInfo; ++c)
      r[c] = pick(names);
    r[ColCategory] = pick(categories);
    r[ColInternalDate] = pick(everyDatePacked ? packedDates : dates);
    r[idColumn] = "#" + std::to_string(i);
    table.appendEntry(r);
  }
}

struct SortCase {
  std::vector<Row> rows;
  SortOrder order;
  std::vector<std::string> expected;
};

} // namespace

TEST(SortKey, ColumnsAndDates) {
  const Row r = [] {
    Row row = entry("anna Ärger", "p", "24.12.1960", "Zora-b");
    row[ColInfo] = "x\xE2\x82\xAC"; // the euro sign is byte 0x80 in Windows-1252
    return row;
  }();
  EXPECT_EQ(sortKey(r, up(1)), "ANNA \xC4RGER");
  EXPECT_EQ(sortKey(r, down(2)), "ZORA-B");
  EXPECT_EQ(sortKey(r, up(4)), "P");
  EXPECT_EQ(sortKey(r, up(6)), "X\x80");
  EXPECT_EQ(sortKey(r, byMonth), "12241960");
  EXPECT_EQ(sortKey(r, up(3)), "19601224");
  EXPECT_EQ(sortKey(r, down(3)), "19601224");
  EXPECT_EQ(sortKey(dated("a", "1.2.1990"), byMonth), "1.2.1990"); // too short to be a date
  EXPECT_EQ(sortKey(dated("a", ""), up(3)), "");
}

TEST(SortTable, OrdersAsTheExchangeSortDoes) {
  const std::vector<SortCase> cases = {
      // B1 and B2 tie: position 1 takes A from position 3, so B1 passes B2.
      {{entry("B1", "G", "", "B"), entry("B2", "G", "", "B"), entry("A", "G", "", "A")},
       up(2),
       {"A", "B2", "B1"}},
      {{dated("Zora", ""), dated("Ärger", ""), dated("anna", ""), dated("Anna", "")},
       up(1),
       {"anna", "Anna", "Zora", "Ärger"}},
      {{dated("25.12.1930", "25.12.1930"), dated("24.12.1960", "24.12.1960"),
        dated("jedes Jahr", "24.12.0004"), dated("ohne", "")},
       byMonth,
       {"ohne", "jedes Jahr", "24.12.1960", "25.12.1930"}},
      {{dated("1960", "24.12.1960"), dated("ohne", ""), dated("jedes Jahr", "01.01.0004")},
       up(3),
       {"ohne", "jedes Jahr", "1960"}},
      {{dated("ohne", ""), dated("1960", "24.12.1960"), dated("jedes Jahr", "01.01.0004")},
       down(3),
       {"1960", "jedes Jahr", "ohne"}},
  };
  for (const SortCase& c : cases) {
    EntryTable table;
    fill(table, c.rows);
    sortTable(table, c.order, {1, 1});
    EXPECT_EQ(shownColumn(table), c.expected) << "order " << c.order;
  }
}

TEST(SortTable, SmallTablesKeepTheirRows) {
  for (int size : {0, 1}) {
    EntryTable table;
    if (size == 1)
      table.appendEntry(dated("Anna", "01.02.1970"));
    sortTable(table, byMonth, {1, 1});
    ASSERT_EQ(table.visibleEntryCount(), size);
    if (size == 1) {
      EXPECT_EQ(table.visible().cell(ColFirstName, 1), "Anna");
    }
    EXPECT_EQ(table.visible().row(table.newEntryRow()), Row{});
  }
}

TEST(SortTable, MatchesTheExchangeSortOnRandomTables) {
  struct Run {
    std::vector<int> sizes;
    std::vector<SortOrder> orders;
    std::vector<unsigned> seeds;
  };
  const std::vector<Run> runs = {
      {{2, 3, 5, 17, 200, 1000},
       {byMonth, up(1), down(1), up(2), down(2), up(3), down(3), up(4), up(5), down(6)},
       {1, 2, 3, 4}},
      {{3000, 4000}, {byMonth, down(2), up(3)}, {7}},
  };
  for (const Run& run : runs) {
    for (int size : run.sizes) {
      for (SortOrder order : run.orders) {
        for (unsigned seed : run.seeds) {
          SCOPED_TRACE(testing::Message()
                       << "size " << size << " order " << order << " seed " << seed);
          const int idColumn = order.column == ColInfo ? ColEvent : ColInfo;
          EntryTable fast, reference;
          fillRandom(fast, size, seed, idColumn);
          fillRandom(reference, size, seed, idColumn);
          const int current = 1 + static_cast<int>(seed * 7919u % static_cast<unsigned>(size));
          const GridPosition after = sortTable(fast, order, {current, 1});
          const int expectedRow = referenceSort(reference, order, current);
          ASSERT_EQ(festorin::test::allRows(fast.visible()),
                    festorin::test::allRows(reference.visible()));
          EXPECT_EQ(after.row, expectedRow);
        }
      }
    }
  }
}

// Date texts of other lengths and with letters beyond ASCII, whose keys are not plain digits:
// bytes above 0x7F, a zero byte, keys that are prefixes of others, ten ASCII characters that
// are no digits, and (in the second pool) a nine-character text that is its own key. The third
// pool holds stored dates only, whose keys are all digits, with many ties.
TEST(SortTable, DateOrdersMatchTheExchangeSortForUnusualDateTexts) {
  const std::vector<std::string> shortKeys = {
      "24.12.1960", "24.12.0004", "",           std::string(1, '\0'), std::string("\0\0", 2),
      "1.2.1990",   "ä1.12.1990", "01.ä2.1990", "01.12.199ä",         "1.12.199",
      "ab",         "ÿÿ.12.1990", "z1.12.1990", "24.12.1960",         "ab.cd.efgh"};
  std::vector<std::string> withLongKeys = shortKeys;
  withLongKeys.insert(withLongKeys.end(), {"1.12.1991", "ää.1.1990", "1.12.1990"});
  const std::vector<std::string> storedDates = {"24.12.1960", "24.12.0004", "25.12.1930",
                                                "01.01.2000", "29.02.0004", "31.12.9999",
                                                "01.01.0001", "24.12.1961", "12.24.1960"};
  for (const std::vector<std::string>& pool : {shortKeys, withLongKeys, storedDates}) {
    for (const SortOrder order : {byMonth, up(3), down(3)}) {
      for (const unsigned seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(testing::Message()
                     << "pool " << pool.size() << " order " << order << " seed " << seed);
        std::mt19937 random(seed);
        std::vector<Row> rows;
        for (int i = 0; i < 300; ++i)
          rows.push_back(dated("#" + std::to_string(i), pool[random() % pool.size()]));
        EntryTable fast, reference;
        fill(fast, rows);
        fill(reference, rows);
        const GridPosition after = sortTable(fast, order, {150, 140});
        const int expectedRow = referenceSort(reference, order, 150);
        ASSERT_EQ(festorin::test::allRows(fast.visible()),
                  festorin::test::allRows(reference.visible()));
        EXPECT_EQ(after.row, expectedRow);
      }
    }
  }
}

TEST(SortTable, KeepsTheCurrentEntryAtItsHeight) {
  EntryTable table;
  fill(table, {dated("D", "04.01.2000"), dated("C", "03.01.2000"), dated("B", "02.01.2000"),
               dated("A", "01.01.2000"), dated("E", "05.01.2000")});
  // C is current in row 2, one row below the top row.
  GridPosition after = sortTable(table, byMonth, {2, 1});
  EXPECT_EQ(table.visible().cell(ColFirstName, after.row), "C");
  EXPECT_EQ(after.row, 3);
  EXPECT_EQ(after.topRow, 2);

  // D moves to row 4; three rows above the top row is beyond the first row.
  after = sortTable(table, down(1), {4, 1});
  EXPECT_EQ(table.visible().cell(ColFirstName, after.row), "D");
  EXPECT_EQ(after.row, 2);
  EXPECT_EQ(after.topRow, 1);

  // The new-entry row stays current.
  after = sortTable(table, up(1), {6, 4});
  EXPECT_EQ(after.row, 6);
  EXPECT_EQ(after.topRow, 4);
}

TEST(SortTable, ViewsHearOneReset) {
  EntryTable table;
  fill(table, {dated("B", ""), dated("A", "")});
  festorin::test::CountingObserver observer;
  table.setObserver(&observer);
  sortTable(table, up(1), {1, 1});
  EXPECT_EQ(observer.resetsStarted, 1);
  EXPECT_EQ(observer.resetsFinished, 1);
  EXPECT_EQ(observer.cells + observer.rowCounts, 0);
  EXPECT_EQ(table.observer(), &observer);
  EXPECT_EQ(shownColumn(table), (std::vector<std::string>{"A", "B"}));
}

TEST(SortOrder, HeaderAndMenuCycles) {
  using Orders = std::vector<SortOrder>;
  auto cycle = [](SortOrder (*next)(SortOrder, int), int column) {
    Orders orders;
    SortOrder order = byMonth;
    for (int i = 0; i < 4; ++i)
      orders.push_back(order = next(order, column));
    return orders;
  };
  EXPECT_EQ(cycle(nextOrderForHeader, 2), (Orders{up(2), down(2), byMonth, up(2)}));
  EXPECT_EQ(cycle(nextOrderForHeader, 3), (Orders{up(3), down(3), byMonth, up(3)}));
  EXPECT_EQ(cycle(nextOrderForMenu, 2), (Orders{up(2), down(2), up(2), down(2)}));
  EXPECT_EQ(cycle(nextOrderForMenu, 3), (Orders{up(3), down(3), byMonth, up(3)}));
  // Another column starts ascending, whatever the current order.
  EXPECT_EQ(nextOrderForHeader(down(2), 5), up(5));
  EXPECT_EQ(nextOrderForMenu(down(2), 5), up(5));
}

TEST(SortOrder, Mark) {
  EXPECT_EQ(sortMark(byMonth).column, -1);
  EXPECT_EQ(sortMark(up(4)).column, 4);
  EXPECT_TRUE(sortMark(up(4)).ascending);
  EXPECT_EQ(sortMark(down(4)).column, 4);
  EXPECT_FALSE(sortMark(down(4)).ascending);
}

// The order without moving rows is the one the view's filter and sort leave in the grid, ties
// included, also with parked rows coming back and rows without a category.
TEST(SortedRows, AreTheRowsFilterAndSortLeaveInTheGrid) {
  for (const int size : {0, 1, 17, 1000}) {
    for (const SortOrder order : {byMonth, up(2), down(3)}) {
      for (const auto& [seed, everyDatePacked] :
           {std::pair{1u, false}, std::pair{2u, false}, std::pair{3u, true}}) {
        SCOPED_TRACE(testing::Message() << "size " << size << " order " << order << " seed " << seed
                                        << " packed " << everyDatePacked);
        auto build = [&](EntryTable& table) {
          fillRandom(table, size, seed, ColInfo, everyDatePacked);
          filterView(table,
                     CategoryView::Group); // P rows parked, to come back before the shown ones
          Row uncategorised = entry("ohne Kategorie", "", "24.12.1960");
          uncategorised[ColInfo] = "#ohne";
          table.appendEntry(uncategorised);
        };
        EntryTable table, filtered;
        build(table);
        build(filtered);
        filterAndSort(filtered, CategoryView::All, order, {1, 1});
        const std::vector<const Entry*> rows = viewEntries(table, CategoryView::All);
        const std::vector<int> positions = sortPositions(table, rows, order);
        std::vector<std::string> ids(rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i)
          ids.at(std::size_t(positions[i])) = table.cellText(*rows[i], ColInfo);
        EXPECT_EQ(ids, shownColumn(filtered, ColInfo));

        // Asked for some entries only, their places are the same: a random fifth, whose first
        // and last in key order stand anywhere, and some of the first third of the order, as a
        // report asks for a stretch of the year.
        std::mt19937 random(seed);
        for (const bool firstThird : {false, true}) {
          Wanted wanted(rows.size());
          for (std::size_t i = 0; i < rows.size(); ++i)
            wanted[i] = firstThird ? positions[i] * 3 < int(rows.size()) && random() % 2
                                   : random() % 5 == 0;
          const std::vector<int> some = sortPositions(table, rows, order, &wanted);
          for (std::size_t i = 0; i < rows.size(); ++i) {
            if (wanted[i]) {
              EXPECT_EQ(some[i], positions[i]) << i << " first third " << firstThird;
            }
          }
        }
      }
    }
  }
}
