/*
 * Checks the arithmetic that places a list on printed pages. The text height gives margins and
 * line step, these give the lines per page, and that number splits the 1-based rows into pages and
 * sheets. Column positions are checked apart from this, from screen widths scaled to the paper.
 */
#include "core/print_layout.h"

#include <gtest/gtest.h>

using namespace festorin;

namespace {

// A page with room for exactly `lines` lines of a 20 pixel font (line step 30).
PrintMetrics pageOfLines(int lines) {
  // The top and bottom margins take 40 pixels each, and the 29 extra are one short of another
  // line, so the line count has to round down.
  return printMetrics(20, 1000, 2 * 40 + 30 * lines + 29);
}

std::vector<int> rowsOf(const PrintedSheet& sheet) {
  std::vector<int> rows;
  for (const PrintedLine& line : sheet.lines)
    rows.push_back(line.row);
  return rows;
}

std::vector<int> range(int first, int last) {
  std::vector<int> rows;
  for (int r = first; r <= last; ++r)
    rows.push_back(r);
  return rows;
}

TEST(PrintLayout, MetricsFollowTheTextHeight) {
  const PrintMetrics even = printMetrics(20, 2480, 3508);
  EXPECT_EQ(even.left, 100);
  EXPECT_EQ(even.right, 2430);
  EXPECT_EQ(even.top, 40);
  EXPECT_EQ(even.bottom, 3468);
  EXPECT_EQ(even.lineStep, 30);
  EXPECT_EQ(even.boxHeight, 30);
  EXPECT_EQ(even.linesPerPage(), 114);

  // Halves are cut off: 2.5 * 21 = 52.5 takes 52 from the width of 1001, and 1.5 * 21 = 31.5 gives
  // a step of 31.
  const PrintMetrics odd = printMetrics(21, 1001, 1000);
  EXPECT_EQ(odd.left, 105);
  EXPECT_EQ(odd.right, 949);
  EXPECT_EQ(odd.lineStep, 31);
  EXPECT_EQ(odd.boxHeight, 31);
}

TEST(PrintLayout, PagesAreRoundedUp) {
  const PrintMetrics m = pageOfLines(40);
  ASSERT_EQ(m.linesPerPage(), 40);
  EXPECT_EQ(pageCount(m, 0), 0);
  EXPECT_EQ(pageCount(m, 1), 1);
  EXPECT_EQ(pageCount(m, 40), 1);
  EXPECT_EQ(pageCount(m, 41), 2);
  EXPECT_EQ(pageCount(m, 60), 2);
  EXPECT_EQ(pageCount(printMetrics(20, 100, 100), 3), 3) << "a tiny page still takes a line";
}

TEST(PrintLayout, SixtyEntriesAtFortyLinesAPage) {
  const PrintMetrics m = pageOfLines(40);
  const auto all = printSheets(m, 60, 1, 2, 1);
  ASSERT_EQ(all.size(), 2U);
  EXPECT_EQ(rowsOf(all[0]), range(1, 40));
  EXPECT_EQ(rowsOf(all[1]), range(41, 60));
  EXPECT_EQ(all[1].page, 2);
  EXPECT_EQ(all[0].lines[1].top, m.top + m.lineStep);
  EXPECT_EQ(all[1].lines[0].top, m.top);

  const auto second = printSheets(m, 60, 2, 2, 1);
  ASSERT_EQ(second.size(), 1U);
  EXPECT_EQ(rowsOf(second[0]), range(41, 60));
  EXPECT_EQ(second[0].lines[0].top, m.top);
}

TEST(PrintLayout, PagesOutsideTheRangeGetNoSheet) {
  const PrintMetrics m = pageOfLines(10);
  const auto sheets = printSheets(m, 45, 2, 3, 1); // five pages
  ASSERT_EQ(sheets.size(), 2U);
  EXPECT_EQ(rowsOf(sheets[0]), range(11, 20));
  EXPECT_EQ(rowsOf(sheets[1]), range(21, 30));
}

TEST(PrintLayout, CopiesRepeatTheRange) {
  // Copies come out as whole sets, pages 1, 2, 1, 2, so the third sheet is page 1 again.
  const auto sheets = printSheets(pageOfLines(10), 15, 1, 2, 2);
  ASSERT_EQ(sheets.size(), 4U);
  EXPECT_EQ(rowsOf(sheets[2]), range(1, 10));
  EXPECT_EQ(rowsOf(sheets[3]), range(11, 15));
  EXPECT_EQ(sheets[2].page, 1);
}

TEST(PrintLayout, ColumnsAreScaledFromTheScreenWithAGap) {
  // Each left edge is the one before plus the scaled width plus the gap of 7: 100 + 24 * 2.5 + 7 =
  // 167. A column of width 0 still takes its gap, 478 to 485, and the last width moves nothing.
  const PrintMetrics m = printMetrics(20, 2000, 3000);
  EXPECT_FLOAT_EQ(printScale(250, 100), 2.5F);
  // 13 * 2.5 = 32.5 rounds to the even 32; 3 * 2.5 = 7.5 to 8.
  const auto lefts = columnLefts(m, {24, 100, 13, 3, 0, 64, 64}, printScale(250, 100), 7);
  EXPECT_EQ(lefts, (std::array<int, 7>{100, 167, 424, 463, 478, 485, 652}));
}

} // namespace
