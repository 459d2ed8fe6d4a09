/*
 * Drives a shown EntryTableView with synthetic mouse events and checks what it reports, selects,
 * resizes and paints. The view speaks in grid coordinates, where row 0 is the header and column 0
 * the marker column, while its Qt headers count sections from 0 without these two, so grid column
 * 3 is section 2. The helpers turn a grid cell or column border into a client position and send
 * the event to the child widget found there. Before each test init builds a table of eight entries
 * and a view on it, and tests that scroll or fill further start from that state.
 */
#include "tests/core/test_date_format.h"
#include "ui/entry_table_model.h"
#include "ui/entry_table_view.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QMenu>
#include <QSignalSpy>
#include <QToolTip>
#include <QtTest>

using festorin::ColCategory;
using festorin::ColFirstName;
using festorin::ColInternalDate;
using festorin::ColName;
using festorin::EntryTable;
using festorin::Row;
using festorin::TableBatch;
using festorin::ui::EntryTableView;
using festorin::ui::GridCell;
using festorin::ui::GridRect;

namespace {

// The third entry gets a much longer first name than the others, so that fitting the first-name
// column has a clear widest cell. No shown date is set, which is why the date field is empty in
// the clipboard test.
void fillTable(EntryTable& table, int entries) {
  for (int i = 0; i < entries; ++i) {
    Row row;
    row[ColFirstName] = i == 2 ? "Maximilian-Alexander" : "Anna";
    row[ColName] = "Berg";
    row[ColCategory] = "G";
    row[ColInternalDate] = "03.04.1970";
    table.appendEntry(row);
  }
}

// A mouse event at a position in the grid's client coordinates, delivered to the child widget
// that lies there, as the window system would.
void mouse(EntryTableView& grid, QEvent::Type type, QPoint client, Qt::MouseButton button,
           Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers = {}) {
  // Client coordinates start at the corner cell. Adding the headers' offsets skips the frame
  // around the grid, so that (0, 0) is the corner's first pixel.
  const QPoint inGrid = client + QPoint(grid.verticalHeader()->x(), grid.horizontalHeader()->y());
  QWidget* target = grid.childAt(inGrid);
  // A failure here returns from this helper alone; the calling test runs on but is marked as
  // failed.
  QVERIFY(target);
  const QPoint local = target->mapFrom(&grid, inGrid);
  QMouseEvent event(type, local, target->mapToGlobal(local), button, buttons, modifiers);
  QApplication::sendEvent(target, &event);
}

// The button is passed twice: as the one that caused the event and as the one held down
// afterwards. On release the second becomes NoButton, as Qt itself reports it.
void press(EntryTableView& grid, QPoint client, Qt::MouseButton button = Qt::LeftButton,
           Qt::KeyboardModifiers modifiers = {}) {
  mouse(grid, QEvent::MouseButtonPress, client, button, button, modifiers);
}

void release(EntryTableView& grid, QPoint client, Qt::MouseButton button = Qt::LeftButton) {
  mouse(grid, QEvent::MouseButtonRelease, client, button, Qt::NoButton);
}

void click(EntryTableView& grid, QPoint client, Qt::MouseButton button = Qt::LeftButton,
           Qt::KeyboardModifiers modifiers = {}) {
  press(grid, client, button, modifiers);
  release(grid, client, button);
}

// Qt delivers a double click as press, release, double click, release, so the grid handles a full
// single click first.
void doubleClick(EntryTableView& grid, QPoint client) {
  click(grid, client);
  mouse(grid, QEvent::MouseButtonDblClick, client, Qt::LeftButton, Qt::LeftButton);
  release(grid, client);
}

// Client positions: the middle of a cell, and points relative to a column's edges in the
// header row.
QPoint middleOf(const EntryTableView& grid, int col, int row) {
  const int rowPitch = grid.rowHeight() + EntryTableView::kGridLineWidth;
  return {grid.columnLeft(col) + grid.colWidth(col) / 2, row * rowPitch + rowPitch / 2};
}

// This is the x of the grid line after the column. The column's own last pixel is one to the left,
// and the next column starts one to the right.
int rightBorder(const EntryTableView& grid, int col) {
  return grid.columnLeft(col) + grid.colWidth(col);
}

} // namespace

class TestEntryTableView : public QObject {
  Q_OBJECT

  EntryTable* table = nullptr;
  EntryTableView* grid = nullptr;

private slots:
  // Runs before every test and every data row, so changed widths, selections and menus do not
  // carry over. Positions are looked up with childAt, so the window has to be shown and laid out
  // before any event is sent.
  void init() {
    table = new EntryTable;
    fillTable(*table, 8);
    grid = new EntryTableView;
    grid->setTable(table);
    grid->resize(640, 320);
    grid->show();
    QVERIFY(QTest::qWaitForWindowExposed(grid));
  }

  void cleanup() {
    // The grid goes first, while the table it was given still exists.
    delete grid;
    delete table;
  }

  void fixedSizesOfTheGrid() {
    QCOMPARE(grid->colCount(), 7);
    QCOMPARE(grid->model()->columnCount(), 6); // column 7 is never shown
    QCOMPARE(grid->rowHeight(), 22);
    QCOMPARE(grid->colWidth(3), 64);
    // Each row and column is followed by a grid line of one pixel.
    QCOMPARE(grid->verticalHeader()->sectionSize(4), 23);
    QCOMPARE(grid->horizontalHeader()->height(), 23);
    QCOMPARE(grid->horizontalHeader()->sectionSize(2), 65);
    QCOMPARE(grid->verticalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
    QCOMPARE(grid->cellAt(middleOf(*grid, 0, 0)), (GridCell{0, 0}));
    QCOMPARE(grid->cellAt(middleOf(*grid, 4, 3)), (GridCell{4, 3}));
    // Ten pixels beyond the last column there is no cell, and cellAt returns a default GridCell.
    // Header presses out there are treated differently: they count for column 6.
    QCOMPARE(grid->cellAt({rightBorder(*grid, 6) + 10, 30}), GridCell{});
  }

  void headerPressesAreReportedWithTheirColumn_data() {
    QTest::addColumn<int>("where"); // 0 middle, 1 just inside the right border, 2 just inside
                                    // the left border, 3 far right of the column
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("pressCol");
    QTest::addColumn<bool>("headerClicked");
    QTest::addColumn<int>("sizeCol");
    // sizeCol is the column that a drag would resize, -1 for none. A press just inside a left
    // border belongs to the column under the pointer but sizes its left neighbour: pressing at the
    // left of column 3 reports column 3 and sizes column 2.
    QTest::newRow("middle of Datum") << 0 << 3 << 3 << true << -1;
    QTest::newRow("right border of Name") << 1 << 2 << 2 << false << 2;
    QTest::newRow("left border of Datum") << 2 << 3 << 3 << false << 2;
    QTest::newRow("left border of Vorname") << 2 << 1 << 1 << false << 0;
    // Forty pixels out is beyond the border zone, so this is a plain header click on the last
    // column. The double-click test uses two pixels, which still counts as the border.
    QTest::newRow("right of the last column") << 3 << 6 << 6 << true << -1;
    QTest::newRow("corner") << 0 << 0 << 0 << true << -1;
  }

  void headerPressesAreReportedWithTheirColumn() {
    QFETCH(int, where);
    QFETCH(int, column);
    QFETCH(int, pressCol);
    QFETCH(bool, headerClicked);
    QFETCH(int, sizeCol);
    const int left = grid->columnLeft(column);
    const int x = where == 0   ? left + grid->colWidth(column) / 2
                  : where == 1 ? rightBorder(*grid, column) - 1
                  : where == 2 ? left + 1
                               : rightBorder(*grid, column) + 40;
    QList<std::tuple<int, int, bool, bool>> atRelease; // press col, row, clicked, pressed look
    // The state is recorded inside the signal handler because that is the moment a receiver reads
    // it: pressed cell and headerClicked must still be valid, while the pressed look must already
    // be gone.
    connect(grid, &EntryTableView::gridMouseReleased, this, [&] {
      atRelease.append(
          {grid->pressedColumn(), grid->pressedRow(), grid->headerClicked(), grid->showPressed()});
    });

    press(*grid, {x, 10});
    // The pressed look goes with a header click; a press on a border shows none, since it starts a
    // resize.
    QCOMPARE(grid->showPressed(), headerClicked);
    QCOMPARE(grid->isDrawnPressed(pressCol, 0), headerClicked);
    QCOMPARE(grid->sizedColumn(), sizeCol);
    release(*grid, {x, 10});
    QCOMPARE(atRelease.size(), 1);
    QCOMPARE(atRelease[0], std::make_tuple(pressCol, 0, headerClicked, false));
    QCOMPARE(grid->popupMenu(), nullptr); // the header row has no popup menu
  }

  void dataCellPressIsNoHeaderClick() {
    QMenu cellMenu;
    grid->setCellMenu(&cellMenu);
    press(*grid, middleOf(*grid, 2, 3));
    QCOMPARE(grid->pressedColumn(), 2);
    QCOMPARE(grid->pressedRow(), 3);
    QVERIFY(!grid->headerClicked());
    QVERIFY(!grid->showPressed());
    QCOMPARE(grid->currentCell(), (GridCell{2, 3}));
    QCOMPARE(grid->popupMenu(), &cellMenu);
    release(*grid, middleOf(*grid, 2, 3));

    click(*grid, middleOf(*grid, 5, 6), Qt::RightButton); // the popup menu acts on this cell
    QCOMPARE(grid->currentCell(), (GridCell{5, 6}));
  }

  void markerColumnSelectsWholeRows() {
    QMenu cellMenu, rowMenu;
    grid->setCellMenu(&cellMenu);
    grid->setRowMenu(&rowMenu);
    grid->setToolTip("Zeile auswählen");

    // A press in column 0 switches the grid to whole rows at once, before the release: mode, popup
    // menu and tooltip have changed by now.
    press(*grid, middleOf(*grid, 0, 2));
    QCOMPARE(grid->mode(), EntryTableView::Mode::Row);
    QCOMPARE(grid->popupMenu(), &rowMenu);
    QVERIFY(grid->toolTip().isEmpty());
    QVERIFY(grid->isDrawnPressed(0, 2));
    release(*grid, middleOf(*grid, 0, 2));
    QVERIFY(!grid->showPressed());
    // GridRect lists left column, top row, right column and bottom row. A whole row runs from
    // column 1 to 6, without the marker column.
    QCOMPARE(grid->selection(), (GridRect{1, 2, 6, 2}));
    QCOMPARE(grid->selectionBehavior(), QAbstractItemView::SelectRows);
    QCOMPARE(grid->editTriggers(), QAbstractItemView::NoEditTriggers);

    // Shift extends from the row selected before: row 2 was selected and row 4 is clicked, so rows
    // 2 to 4 are now selected.
    click(*grid, middleOf(*grid, 0, 4), Qt::LeftButton, Qt::ShiftModifier);
    QCOMPARE(grid->selection(), (GridRect{1, 2, 6, 4}));
    QCOMPARE(grid->currentCell().row, 4);

    click(*grid, middleOf(*grid, 0, 3), Qt::RightButton); // inside: the selection stays
    QCOMPARE(grid->selection(), (GridRect{1, 2, 6, 4}));
    click(*grid, middleOf(*grid, 0, 6), Qt::RightButton); // outside: that row alone
    QCOMPARE(grid->selection(), (GridRect{1, 6, 6, 6}));
    QCOMPARE(grid->currentCell().row, 6);

    // A click on a data cell leads back from row mode, with that single cell as the selection and
    // the cell menu as the popup menu.
    click(*grid, middleOf(*grid, 3, 5));
    QCOMPARE(grid->mode(), EntryTableView::Mode::Cell);
    QCOMPARE(grid->popupMenu(), &cellMenu);
    QCOMPARE(grid->selection(), (GridRect{3, 5, 3, 5}));
  }

  void rightClickOpensTheMenuOfItsRegion_data() {
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("menu");
    QTest::newRow("data cell") << 2 << 3 << "cell";
    QTest::newRow("marker column") << 0 << 3 << "row";
    QTest::newRow("header row") << 2 << 0 << "";
  }

  void rightClickOpensTheMenuOfItsRegion() {
    QFETCH(int, col);
    QFETCH(int, row);
    QFETCH(QString, menu);
    QMenu cellMenu, rowMenu;
    cellMenu.addAction("Bearbeiten");
    rowMenu.addAction("Kopieren");
    grid->setCellMenu(&cellMenu);
    grid->setRowMenu(&rowMenu);
    const QPoint at = middleOf(*grid, col, row);
    // The click comes first because the press decides which menu is current. The context menu
    // event has to be sent separately, since synthetic mouse events do not bring one about.
    click(*grid, at, Qt::RightButton);
    const QPoint inGrid = at + QPoint(grid->verticalHeader()->x(), grid->horizontalHeader()->y());
    QWidget* target = grid->childAt(inGrid);
    const QPoint local = target->mapFrom(grid, inGrid);
    QContextMenuEvent event(QContextMenuEvent::Mouse, local, target->mapToGlobal(local));
    QApplication::sendEvent(target, &event);
    // The check follows directly on sendEvent, so the menu has to open without waiting for a
    // choice; a blocking menu would hold the test up here.
    QCOMPARE(cellMenu.isVisible(), menu == "cell");
    QCOMPARE(rowMenu.isVisible(), menu == "row");
  }

  // The hint the main window sets shows over every part of the grid.
  void hintShowsOverHeaderAndCells() {
    grid->setToolTip("Sortieren nach Name");
    // Qt sends the tooltip event to the widget under the pointer, and the header's viewport and
    // the cells' viewport are two separate widgets.
    for (QWidget* part : {grid->horizontalHeader()->viewport(), grid->viewport()}) {
      QToolTip::hideText();
      QHelpEvent event(QEvent::ToolTip, {30, 10}, part->mapToGlobal(QPoint(30, 10)));
      QApplication::sendEvent(part, &event);
      QTRY_COMPARE(QToolTip::text(), QString("Sortieren nach Name"));
    }
  }

  void draggingOverTheMarkerColumnGrowsTheSelection() {
    press(*grid, middleOf(*grid, 0, 3));
    // For a move no button caused the event, but the left one is held; that is what makes it a
    // drag.
    mouse(*grid, QEvent::MouseMove, middleOf(*grid, 0, 5), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(grid->selection(), (GridRect{1, 3, 6, 5}));
    // The current cell is placed in column 1, as the marker column has no index in the model.
    QCOMPARE(grid->currentCell(), (GridCell{1, 5}));
    QVERIFY(grid->isDrawnPressed(0, 5));
    // From rows 3 to 5, reaching row 1 widens the selection to 1 to 5. Moving back to row 4 leaves
    // it so and just takes the current and the pressed row along.
    mouse(*grid, QEvent::MouseMove, middleOf(*grid, 0, 1), Qt::NoButton, Qt::LeftButton);
    mouse(*grid, QEvent::MouseMove, middleOf(*grid, 0, 4), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(grid->selection(), (GridRect{1, 1, 6, 5})); // never shrinks
    QCOMPARE(grid->currentCell().row, 4);
    QCOMPARE(grid->pressedRow(), 4);
    release(*grid, middleOf(*grid, 0, 4));
    QVERIFY(!grid->showPressed());
  }

  void doubleClickOnABorderFitsTheColumn_data() {
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("fitted"); // -1: nothing fitted, the double-click event instead
    QTest::addColumn<QString>("widest");
    // Positions are worked out in the test from these codes: column * 10 + where, where 0
    // middle, 1 just inside the right border, 2 just inside the left border, 3 outside right.
    QTest::newRow("cells shorter than the header") << 51 << 10 << 5 << "Ereignis";
    QTest::newRow("a long first name") << 11 << 10 << 1 << "Maximilian-Alexander";
    QTest::newRow("right of the last column") << 63 << 10 << 6 << "Info";
    // The left neighbour of column 1 is the marker column, which is not fitted; the double click
    // is reported as an ordinary one.
    QTest::newRow("left edge of Vorname") << 12 << 10 << -1 << "";
    QTest::newRow("middle of a header cell") << 20 << 10 << -1 << "";
    // y = 40 lies in row 1, which covers 23 to 45, so the click meets a data cell and no header.
    QTest::newRow("data cell") << 20 << 40 << -1 << "";
  }

  void doubleClickOnABorderFitsTheColumn() {
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(int, fitted);
    QFETCH(QString, widest);
    const int col = x / 10, where = x % 10;
    const QPoint at{where == 0   ? grid->columnLeft(col) + grid->colWidth(col) / 2
                    : where == 1 ? rightBorder(*grid, col) - 1
                    : where == 2 ? grid->columnLeft(col) + 1
                                 : rightBorder(*grid, col) + 2,
                    y};
    QVector<int> widthsBefore;
    for (int c = 0; c < 7; ++c)
      widthsBefore << grid->colWidth(c);
    QSignalSpy dblClicked(grid, &EntryTableView::gridDblClicked);

    doubleClick(*grid, at);

    // Fitting one column must leave the other six as they were; with fitted at -1 all seven are
    // compared.
    for (int c = 0; c < 7; ++c)
      if (c != fitted)
        QCOMPARE(grid->colWidth(c), widthsBefore[c]);
    if (fitted >= 0) {
      // The expected width is measured in the grid's own font, with 5 pixels added, because the
      // font differs from system to system. The header section is one pixel wider still, for the
      // grid line.
      QCOMPARE(grid->colWidth(fitted), grid->fontMetrics().horizontalAdvance(widest) + 5);
      QCOMPARE(grid->horizontalHeader()->sectionSize(fitted - 1), grid->colWidth(fitted) + 1);
      QCOMPARE(dblClicked.count(), 0);
    } else {
      QCOMPARE(dblClicked.count(), 1);
    }
  }

  // The zone where a press is a border press is the zone where dragging resizes.
  void draggingABorderResizesTheColumn() {
    // The press hits the grid line itself. Dragging it 30 pixels to the right takes column 2 from
    // 64 to 94.
    const int border = rightBorder(*grid, 2);
    press(*grid, {border, 10});
    mouse(*grid, QEvent::MouseMove, {border + 30, 10}, Qt::NoButton, Qt::LeftButton);
    release(*grid, {border + 30, 10});
    QCOMPARE(grid->colWidth(2), 94);

    const int middle = grid->columnLeft(3) + 20;
    press(*grid, {middle, 10});
    mouse(*grid, QEvent::MouseMove, {middle + 30, 10}, Qt::NoButton, Qt::LeftButton);
    release(*grid, {middle + 30, 10});
    QCOMPARE(grid->colWidth(3), 64);

    // The press lies inside column 1, but near its left edge, so the marker column is sized: 30
    // less gives 34, and column 1 then starts at 34 + 1 = 35.
    const int markerBorder = grid->columnLeft(1) + 1; // the marker column's right border
    press(*grid, {markerBorder, 10});
    mouse(*grid, QEvent::MouseMove, {markerBorder - 30, 10}, Qt::NoButton, Qt::LeftButton);
    release(*grid, {markerBorder - 30, 10});
    QCOMPARE(grid->colWidth(0), 34);
    QCOMPARE(grid->columnLeft(1), 35);

    { TableBatch batch(*table); } // a reset keeps the widths
    QCOMPARE(grid->colWidth(2), 94);
    QCOMPARE(grid->horizontalHeader()->sectionSize(1), 95);
  }

  void sortTriangleMovesWithThePressedCell_data() {
    QTest::addColumn<bool>("ascending");
    QTest::newRow("ascending") << true;
    QTest::newRow("descending") << false;
  }

  void sortTriangleMovesWithThePressedCell() {
    QFETCH(bool, ascending);
    // Pure red and green are set for the two palette roles the triangle is drawn in, so that its
    // pixels can be told from the rest of the header by exact colour.
    const QColor shadow(255, 0, 0), background(0, 255, 0);
    QPalette palette = grid->palette();
    palette.setColor(QPalette::Dark, shadow);
    palette.setColor(QPalette::Base, background);
    grid->setPalette(palette);
    grid->setSortMark(3, ascending);
    QHeaderView* header = grid->horizontalHeader();
    // Grid column 3 is section 2. With a width of 64, x0 lies 52 pixels into the section, and y0
    // is 22 / 2 - 5 = 6.
    const int left = header->sectionViewportPosition(2);
    const int x0 = left + grid->colWidth(3) - 12, y0 = 22 / 2 - 5;

    // The triangle's pixels of shadow and background colour, relative to (x0, y0).
    auto triangle = [&](int shift) {
      const QImage image = header->viewport()->grab().toImage();
      QSet<QPair<int, int>> red, green;
      for (int dy = -2; dy <= 10; ++dy)
        for (int dx = -1; dx <= 9; ++dx) {
          const QColor c = image.pixelColor(x0 + shift + dx, y0 + shift + dy);
          if (c == shadow)
            red.insert({dx, dy});
          else if (c == background)
            green.insert({dx, dy});
        }
      return std::make_pair(red, green);
    };
    const auto normal = triangle(0);
    if (ascending) {
      // Ascending has shadow at both upper corners and at the lower tip, so the triangle points
      // down; descending has its tip at the top.
      QVERIFY(normal.first.contains({0, 0}) && normal.first.contains({8, 0}) &&
              normal.first.contains({4, 9}));
    } else {
      QVERIFY(normal.first.contains({4, -1}) && normal.first.contains({0, 8}));
      QVERIFY(normal.second.contains({4, 8}) && normal.second.contains({6, 8}));
    }
    QVERIFY(!normal.second.isEmpty());

    press(*grid, {grid->columnLeft(3) + 20, 10});
    QVERIFY(grid->isDrawnPressed(3, 0));
    QCOMPARE(triangle(1), normal);
    // The pressed cell's shadow runs down its left edge and along its top.
    const QImage pressed = header->viewport()->grab().toImage();
    QCOMPARE(pressed.pixelColor(left, 12), shadow);
    QCOMPARE(pressed.pixelColor(left + 20, 0), shadow);
    release(*grid, {grid->columnLeft(3) + 20, 10});
    QCOMPARE(triangle(0), normal);

    // Column -1 takes the sort mark away, after which no shadow pixel may be left in the area.
    grid->setSortMark(-1, ascending);
    QVERIFY(triangle(0).first.isEmpty());
  }

  void copiesRowsToTheClipboard() {
    const festorin::test::GermanDates dates;
    table->visible().setCell(ColFirstName, 1, "Jürgen");
    grid->copyRowsToClipboard(1, 2, dates.format);
    // A row gives five fields split by tabs and ends with a carriage return and line feed, the
    // last row too. The "G" that fillTable puts into the category is not among the fields.
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QString("Jürgen\tBerg\t\t\t\r\nAnna\tBerg\t\t\t\r\n"));
    // A first row after the last one is an empty range; it empties the clipboard text instead of
    // leaving the old rows there.
    grid->copyRowsToClipboard(5, 4, dates.format);
    QCOMPARE(QGuiApplication::clipboard()->text(), QString());
  }

  void topRowAndVisibleRows() {
    fillTable(*table, 100);
    // 23 is the row pitch. Integer division leaves out a row that is cut off at the bottom.
    const int fitting = grid->viewport()->height() / 23;
    QCOMPARE(grid->topRow(), 1);
    QCOMPARE(grid->visibleRowCount(), fitting);
    grid->setTopRow(50);
    QCOMPARE(grid->topRow(), 50);
    // y = 28 is five pixels below the header, in the first row under it. After scrolling, cellAt
    // must name the row shown there, 50, and not row 1.
    QCOMPARE(grid->cellAt({5, 23 + 5}).row, 50);
    grid->setTopRow(grid->rowCount()); // as far as it goes: the last row at the bottom
    // rowCount includes the header, so the last row is rowCount - 1. With 8 + 100 entries, the
    // header and the new-entry row there are 110 rows; if 10 fit, the top row is 100 and the last
    // shown is 109.
    QCOMPARE(grid->topRow() + grid->visibleRowCount(), grid->rowCount());
  }
};

QTEST_MAIN(TestEntryTableView)
#include "tst_entry_table_view.moc"
