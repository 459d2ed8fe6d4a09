/*
 * Turns a font height and a page size into margins and line positions, and from these deals table
 * rows out to the sheets of a print job. The metrics come first, since the page count, column
 * starts and sheets are derived from them. Nothing is drawn here and no state is kept between
 * calls.
 */
#include "core/print_layout.h"

#include <algorithm>
#include <cmath>

namespace festorin {

int PrintMetrics::linesPerPage() const {
  return lineStep > 0 ? std::max(1, (bottom - top) / lineStep) : 1;
}

PrintMetrics printMetrics(int textHeight, int pageWidth, int pageHeight) {
  PrintMetrics m;
  m.textHeight = textHeight;
  m.left = 5 * textHeight;
  m.right = pageWidth - m.left / 2;
  m.top = 2 * textHeight;
  m.bottom = pageHeight - 2 * textHeight;
  // A height of 15 gives 22 here and for boxHeight too. Because the two agree, the division in
  // linesPerPage ends a page at the same row as the loop in printSheets, so change them together.
  m.lineStep = textHeight + textHeight / 2;
  m.boxHeight = textHeight * 3 / 2;
  return m;
}

float printScale(int printerWidth, int screenWidth) {
  return screenWidth > 0 ? static_cast<float>(printerWidth) / static_cast<float>(screenWidth)
                         : 1.0F;
}

int pageCount(const PrintMetrics& metrics, int entryRows) {
  if (entryRows <= 0)
    return 0;
  const int lines = metrics.linesPerPage();
  // Rounds up: 31 rows at 30 lines a page give (31 + 29) / 30 = 2.
  return (entryRows + lines - 1) / lines;
}

std::array<int, kPrintedColumns> columnLefts(const PrintMetrics& metrics,
                                             const std::array<int, kPrintedColumns>& screenWidths,
                                             float scale, int gapWidth) {
  std::array<int, kPrintedColumns> lefts{};
  int left = metrics.left;
  for (int c = 0; c < kPrintedColumns; ++c) {
    lefts[c] = left;
    left +=
        static_cast<int>(std::nearbyint(static_cast<float>(screenWidths[c]) * scale)) + gapWidth;
  }
  return lefts;
}

// Without rows, or with fromPage past the last page, each copy still yields one sheet with no
// lines.
std::vector<PrintedSheet> printSheets(const PrintMetrics& metrics, int entryRows, int fromPage,
                                      int toPage, int copies) {
  std::vector<PrintedSheet> sheets;
  for (int copy = 0; copy < copies; ++copy) {
    int page = 1;
    int y = metrics.top;
    sheets.push_back({fromPage, {}}); // the job, or the break after the last copy, opens it
    for (int r = 1; r <= entryRows; ++r) {
      // A page too small for one line still takes one.
      if (y + metrics.boxHeight > metrics.bottom && y > metrics.top) {
        // Sheets are started only between pages of the range; the others are only counted.
        if (fromPage <= page && page < toPage)
          sheets.push_back({page + 1, {}});
        y = metrics.top;
        ++page;
      }
      // While page is in the range, the last sheet is the one for page: the first was opened for
      // fromPage, and each break inside the range has just pushed the next.
      if (fromPage <= page && page <= toPage)
        sheets.back().lines.push_back({r, y});
      y += metrics.lineStep;
    }
  }
  return sheets;
}

} // namespace festorin
