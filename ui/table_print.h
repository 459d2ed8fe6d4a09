#pragma once
// Printing the entry table as it is shown: the current view in its order, the screen's column
// widths scaled to the printer, with the page range and copies of the print dialog.

#include "core/print_layout.h"

#include <QObject>
#include <QPrinter>

class QWidget;

namespace festorin::ui {

class EntryTableView;

class TablePrint : public QObject {
  Q_OBJECT
public:
  TablePrint(QWidget& window, EntryTableView& grid, QObject* parent = nullptr);

  // The printer the dialog sets up and the table is printed on; kept between print jobs.
  QPrinter& printer() { return printer_; }

  // The layout measures on the printer's surface in "Arial" 10 points.
  PrintMetrics metrics();
  // Prints the pages and copies the printer is set to: all pages, or its page range.
  void printTable();

public slots:
  void print();

private:
  QWidget& window_;
  EntryTableView& grid_;
  QPrinter printer_;
};

} // namespace festorin::ui
