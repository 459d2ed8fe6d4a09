#pragma once
// The layout of a printed table, in printer pixels: margins and line step from the height of
// the printer font, pages of as many lines as fit, the columns' widths scaled from the screen.
// Every page is laid out; only those in the chosen range are printed.

#include <array>
#include <vector>

namespace festorin {

struct PrintMetrics {
  int textHeight = 0; // h: the height of "Bg" in the printer font
  int left = 0;       // 5 h
  int right = 0;      // page width - (left div 2)
  int top = 0;        // 2 h
  int bottom = 0;     // page height - 2 h
  int lineStep = 0;   // h + h div 2
  int boxHeight = 0;  // 1.5 h, fraction cut off

  // At least one line, however small the page.
  int linesPerPage() const;
};

PrintMetrics printMetrics(int textHeight, int pageWidth, int pageHeight);

// The printer's width of "nnnnn" over the screen's, as the scale of the column widths.
float printScale(int printerWidth, int screenWidth);

// The number of pages for the entries, the last one perhaps partly filled; 0 without entries.
int pageCount(const PrintMetrics& metrics, int entryRows);

// The printed columns 0 to 6.
inline constexpr int kPrintedColumns = 7;

// Where each column's box starts: after the previous one, its screen width scaled (to the
// nearest whole number) plus the printer width of "." as a gap. A box reaches to the right
// edge, so a long text runs on until the next column's box paints over it.
std::array<int, kPrintedColumns> columnLefts(const PrintMetrics& metrics,
                                             const std::array<int, kPrintedColumns>& screenWidths,
                                             float scale, int gapWidth);

// One data row on a sheet: its number in the table and the top of its box.
struct PrintedLine {
  int row = 0;
  int top = 0;
};

struct PrintedSheet {
  int page = 0; // the page of the layout this sheet shows
  std::vector<PrintedLine> lines;
};

// The sheets a print job gives: for each copy the pages fromPage to toPage of the layout of
// rows 1 to entryRows.
std::vector<PrintedSheet> printSheets(const PrintMetrics& metrics, int entryRows, int fromPage,
                                      int toPage, int copies);

} // namespace festorin
