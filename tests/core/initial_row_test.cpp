#include "core/initial_row.h"

#include "tests/core/test_rows.h"

#include <gtest/gtest.h>

using namespace festorin;
using festorin::test::entry;
using festorin::test::fill;

TEST(InitialRow, FirstEntryNotBeforeToday) {
  EntryTable table;
  fill(table, {entry("a", "G", "01.01.1970"), entry("b", "G", "14.06.0004"),
               entry("c", "G", "15.06.1990"), entry("d", "G", "20.12.1960")});
  EXPECT_EQ(initialRow(table, "15.06.2024"), 3); // the same day counts
  EXPECT_EQ(initialRow(table, "16.06.2024"), 4);
  EXPECT_EQ(initialRow(table, "01.01.2024"), 1);
  // Every entry lies before today: the new-entry row.
  EXPECT_EQ(initialRow(table, "21.12.2024"), 5);
}

TEST(InitialRow, RowsWithoutADateStopTheSearch) {
  EntryTable table;
  fill(table,
       {entry("a", "G", "01.01.1970"), entry("ohne", "G", ""), entry("c", "G", "15.06.1990")});
  EXPECT_EQ(initialRow(table, "02.01.2024"), 2);
  EntryTable empty;
  EXPECT_EQ(initialRow(empty, "02.01.2024"), 1);
}

// A date text that is no stored date is compared as its Windows-1252 bytes: "ü" is one byte
// there, two in the cell.
TEST(InitialRow, OtherDateTextsCompareInWindows1252) {
  EntryTable table;
  fill(table, {entry("a", "G", "01.01.1970"), entry("umlaut", "G", "ü1.06.1990")});
  EXPECT_EQ(initialRow(table, "15.06.2024"), 2);
}

TEST(InitialRow, TopRowShowsTheCurrentRowLast) {
  EXPECT_EQ(initialTopRow(30, 10), 21);
  EXPECT_EQ(initialTopRow(10, 10), 1);
  EXPECT_EQ(initialTopRow(3, 10), 1);
}
