/*
 * Builds small tables and checks the text that rowsAsClipboardText makes of an inclusive row
 * range: five tab-separated fields per row, each row closed by CR LF.
 */
#include "core/clipboard_text.h"

#include "tests/core/test_date_format.h"

#include <gtest/gtest.h>

using namespace festorin;

namespace {

void fill(EntryTable& t, std::initializer_list<Row> rows) {
  for (const Row& r : rows)
    t.appendEntry(r);
}

} // namespace

TEST(ClipboardText, RowsGiveColumnsOneTwoThreeFiveSixWithCrLf) {
  const test::GermanDates dates;
  EntryTable t;
  fill(t, {
              {"", "Anna", "Berg", "03.04.1970", "G", "Hochzeit", "Info", "03.04.1970"},
              {"", "Bodo", "", "4.5.", "P", "", "", "04.05.0004"},
          });
  // Category and internal date are left out, and empty fields keep their tabs so that later fields
  // stay in their columns.
  EXPECT_EQ(rowsAsClipboardText(t.visible(), 1, 2, dates.format),
            "Anna\tBerg\t03.04.1970\tHochzeit\tInfo\r\n"
            "Bodo\t\t4.5.\t\t\r\n");
  EXPECT_EQ(rowsAsClipboardText(t.visible(), 2, 2, dates.format), "Bodo\t\t4.5.\t\t\r\n");
}

TEST(ClipboardText, LastBeforeFirstGivesEmptyText) {
  const test::GermanDates dates;
  EntryTable t;
  fill(t, {{"", "Anna", "", "", "G", "", "", ""}});
  EXPECT_EQ(rowsAsClipboardText(t.visible(), 5, 4, dates.format), "");
}

TEST(ClipboardText, RowsOutsideTheGridAreLeftOut) {
  const test::GermanDates dates;
  EntryTable t;
  fill(t, {{"", "Anna", "", "", "G", "", "", ""}});
  // The range is cut to the grid: -3 to 1 gives rows 0 and 1, and 2 to 9 gives just the empty
  // new-entry row 2.
  EXPECT_EQ(rowsAsClipboardText(t.visible(), -3, 1, dates.format), "\t\t\t\t\r\nAnna\t\t\t\t\r\n");
  EXPECT_EQ(rowsAsClipboardText(t.visible(), 2, 9, dates.format), "\t\t\t\t\r\n");
}
