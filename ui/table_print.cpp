/*
 * Prints the visible entries in boxes whose widths follow the screen's columns. print counts the
 * pages, offers them in the dialog and, once it is accepted, calls printTable, which measures anew
 * and paints sheet by sheet. Both use metrics, so the page count and the drawing rest on the same
 * font and printer.
 */
#include "ui/table_print.h"

#include "platform/windows_fonts.h"
#include "ui/dialogs.h"
#include "ui/entry_table_view.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPrintDialog>
#include <algorithm>

namespace festorin::ui {
namespace {

QFont printFont() {
  QFont font = platform::windowsFont("Arial");
  font.setPointSize(10);
  return font;
}

} // namespace

TablePrint::TablePrint(QWidget& window, EntryTableView& grid, QObject* parent)
    : QObject(parent), window_(window), grid_(grid), printer_(QPrinter::HighResolution) {}

PrintMetrics TablePrint::metrics() {
  // Measured against the printer, so the font height is in the same device pixels as its width and
  // height.
  const QFontMetrics font(printFont(), &printer_);
  return printMetrics(font.height(), printer_.width(), printer_.height());
}

void TablePrint::print() {
  const int pages = pageCount(metrics(), grid_.table()->visibleEntryCount());
  if (pages == 0)
    return;
  QPrintDialog dialog(&printer_, &window_);
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
  dialog.setMinMax(1, pages);
  // printer_ is kept between jobs, so a range left from the last one is replaced by all pages.
  printer_.setFromTo(1, pages);
  if (!Dialogs::print(dialog))
    return;
  printTable();
}

void TablePrint::printTable() {
  const EntryTable& table = *grid_.table();
  const int entries = table.visibleEntryCount();
  // The printer may have changed in the dialog.
  const PrintMetrics m = metrics();
  const int pages = pageCount(m, entries);
  int from = 1;
  int to = pages;
  if (printer_.printRange() == QPrinter::PageRange && printer_.fromPage() > 0) {
    from = printer_.fromPage();
    // A range from 5 to 3 prints page 5 alone.
    to = std::max(from, printer_.toPage());
  }
  // Copies are laid out here, each after a page break, so every printer gives them.
  const int copies = std::max(1, printer_.copyCount());
  // Left at 3, the printer could repeat a job that already holds three copies.
  printer_.setCopyCount(1);
  printer_.setDocName(window_.windowTitle());

  QPainter painter;
  if (!painter.begin(&printer_))
    return;
  painter.setFont(printFont());
  const QFontMetrics printerFont = painter.fontMetrics();
  const QFontMetrics screenFont(grid_.font());
  std::array<int, kPrintedColumns> screenWidths{};
  for (int c = 0; c < kPrintedColumns; ++c)
    screenWidths[static_cast<std::size_t>(c)] = grid_.colWidth(c);
  const float scale =
      printScale(printerFont.horizontalAdvance("nnnnn"), screenFont.horizontalAdvance("nnnnn"));
  const auto lefts = columnLefts(m, screenWidths, scale, printerFont.horizontalAdvance("."));

  const Grid& grid = table.visible();
  bool firstSheet = true;
  for (const PrintedSheet& sheet : printSheets(m, entries, from, to, copies)) {
    // begin has already opened the first page, so a break before the first sheet would print a
    // blank one.
    if (!firstSheet)
      printer_.newPage();
    firstSheet = false;
    for (const PrintedLine& line : sheet.lines) {
      for (int c = 0; c < kPrintedColumns; ++c) {
        // Each box reaches to the right edge; the next column's box covers what runs over.
        const QRect box(QPoint(lefts[static_cast<std::size_t>(c)], line.top),
                        QPoint(m.right - 1, line.top + m.boxHeight - 1));
        // The box is m.right minus its left edge wide, so a column starting at or beyond the right
        // edge ends the line.
        if (box.width() <= 0)
          break;
        painter.setClipRect(box);
        painter.fillRect(box, Qt::white);
        const QString text = c == ColMarker ? QString::number(line.row)
                                            : QString::fromStdString(grid.cell(c, line.row));
        // drawText takes the baseline, so the ascent is added to put the top of the text at
        // line.top.
        painter.drawText(box.left(), line.top + printerFont.ascent(), text);
      }
    }
  }
  painter.end();
}

} // namespace festorin::ui
