// Switching between report and table, the category tree with its counts, and sorting by the
// header row and the popup menu.

#include "tests/ui/find_widget.h"
#include "tests/ui/test_program_folder.h"
#include "ui/dialogs.h"
#include "ui/entry_table_model.h"
#include "ui/entry_table_view.h"
#include "ui/main_window.h"

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTreeWidget>
#include <QtTest>

using festorin::ColFirstName;
using festorin::ColName;
using festorin::test::ProgramFolder;
using festorin::test::shownColumn;
using festorin::test::widget;
using festorin::ui::EntryTableView;
using festorin::ui::MainWindow;

namespace {

// The texts come in the order all persons, group, private, holidays, and selectNode() counts its
// index in the same order. The holidays are a top-level node of their own beside the persons'
// tree.
QStringList nodeTexts(const QTreeWidget* tree) {
  const QTreeWidgetItem* all = tree->topLevelItem(0);
  return {all->text(0), all->child(0)->text(0), all->child(1)->text(0),
          tree->topLevelItem(1)->text(0)};
}

QStringList headerTexts(MainWindow& form) {
  const festorin::ui::EntryTableModel* model =
      widget<EntryTableView>(form, "entryView")->tableModel();
  QStringList texts;
  // Model sections count from 0, whereas the view's own columns count from 1.
  for (int section = 0; section < model->columnCount(); ++section)
    texts << model->headerData(section, Qt::Horizontal, Qt::DisplayRole).toString();
  return texts;
}

// The marker column as shown, the new-entry row's "*" last.
QStringList rowNumbers(EntryTableView& grid) {
  QStringList texts;
  for (int row = 0; row < grid.tableModel()->rowCount(); ++row)
    texts << grid.tableModel()->headerData(row, Qt::Vertical, Qt::DisplayRole).toString();
  return texts;
}

// A click in the middle of a column's header cell.
void clickHeader(EntryTableView* grid, int column) {
  QHeaderView* header = grid->horizontalHeader();
  // Grid column 1 is header section 0, hence the subtraction. sectionViewportPosition() already
  // allows for horizontal scrolling, so adding half the column width gives the middle as seen in
  // the viewport.
  const int middle = header->sectionViewportPosition(column - 1) + grid->colWidth(column) / 2;
  // A header view takes its mouse events through its viewport, so the click is sent there and not
  // to the header itself.
  QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(middle, 10));
}

void selectNode(MainWindow& form, int index) {
  QTreeWidgetItem* all = widget<QTreeWidget>(form, "categoryTree")->topLevelItem(0);
  QTreeWidgetItem* nodes[] = {all, all->child(0), all->child(1),
                              widget<QTreeWidget>(form, "categoryTree")->topLevelItem(1)};
  widget<QTreeWidget>(form, "categoryTree")->setCurrentItem(nodes[index]);
}

} // namespace

// Each test gets a freshly started window on its own program folder. Most tests press F4 first,
// because the window opens with the report; helpers then act on the table and the tree as a user
// would, and the results are read back from the widgets.
class TestMainWindowViews : public QObject {
  Q_OBJECT

  std::unique_ptr<festorin::test::StartedWindow> started;
  // Both pointers are borrowed from the object that started owns, so they are valid only between
  // init() and cleanup().
  ProgramFolder* folder = nullptr;
  MainWindow* form = nullptr;

private slots:
  void init() {
    festorin::ui::Dialogs::reset();
    started = std::make_unique<festorin::test::StartedWindow>();
    // If the start fails, QVERIFY returns from here and QTest skips the test function, so no test
    // runs with unset pointers.
    QVERIFY(started->start());
    folder = &started->folder;
    form = started->form.get();
  }

  // QTest calls this after a failed test as well, so the window and its folder are gone before the
  // next init() builds new ones.
  void cleanup() { started.reset(); }

  void f4ShowsTheTableInMonthOrderWithTheCounts() {
    QTest::keyClick(form, Qt::Key_F4);
    QVERIFY(!form->evaluationMode());
    QVERIFY(widget<EntryTableView>(*form, "entryView")->isVisible() &&
            widget<QTreeWidget>(*form, "categoryTree")->isVisible());
    QVERIFY(widget<QPlainTextEdit>(*form, "reportView")->isHidden());
    QVERIFY(widget<QLabel>(*form, "pictureButton")->isHidden() &&
            widget<QLabel>(*form, "editPressedPicture")->isHidden() &&
            widget<QLabel>(*form, "exitPressedPicture")->isHidden());
    // The focus moves to the table with the switch, so the arrow keys work there without a click.
    QCOMPARE(QApplication::focusWidget(), widget<EntryTableView>(*form, "entryView"));
    // Month order goes by month and day and ignores the year: Clara's 2 January 1990 stands before
    // Anna's 15 December 1961.
    QCOMPARE(shownColumn(*form), (QStringList{"Clara", "Anna", "Bernd", "Dora"}));
    // The first entry not before today, Bernd's, stays current.
    QCOMPARE(widget<EntryTableView>(*form, "entryView")->currentCell(),
             (festorin::ui::GridCell{1, 3}));
    QCOMPARE(shownColumn(*form, festorin::ColDate),
             (QStringList{"02.01.1990", "15.12.1961", "17.12.", "24.12."}));
    // The first count is the sum of its two children, 3 + 1 = 4; the two holidays are not part of
    // it.
    QCOMPARE(nodeTexts(widget<QTreeWidget>(*form, "categoryTree")),
             (QStringList{"Alles (4)", "Gruppe (3)", "Privat (1)", "Feiertage (2)"}));
    // Column 0 is the marker column. It is as wide as two blanks and the entry count, here 4, in
    // the view's font.
    QCOMPARE(widget<EntryTableView>(*form, "entryView")->colWidth(0),
             widget<EntryTableView>(*form, "entryView")->fontMetrics().horizontalAdvance("  4"));
    // Month order belongs to no single column, and the view reports that as -1.
    QCOMPARE(widget<EntryTableView>(*form, "entryView")->sortColumn(), -1);
    QVERIFY(widget<QTreeWidget>(*form, "categoryTree")
                ->toolTip()
                .startsWith("Gruppe speichert in " + folder->groupFile()));

    QTest::keyClick(form, Qt::Key_F4);
    QVERIFY(form->evaluationMode());
    QVERIFY(widget<EntryTableView>(*form, "entryView")->isHidden() &&
            widget<QTreeWidget>(*form, "categoryTree")->isHidden());
    QVERIFY(widget<QLabel>(*form, "pictureButton")->isVisible());
    // One line for each of the four persons' entries.
    QCOMPARE(widget<QPlainTextEdit>(*form, "reportView")->document()->blockCount(), 4);
  }

  // The report sees all persons' entries; back in the table the tree's view shows again, in
  // the order it had.
  void theTableKeepsItsViewAndOrderAcrossTheReport() {
    QTest::keyClick(form, Qt::Key_F4);
    // Index 1 is the group, so Dora, the one private entry, drops out of the table.
    selectNode(*form, 1);
    clickHeader(widget<EntryTableView>(*form, "entryView"), 1);
    QCOMPARE(shownColumn(*form), (QStringList{"Anna", "Bernd", "Clara"}));
    QTest::keyClick(form, Qt::Key_F4);
    // The report works on the same table object, so switching to it lifts the group filter and
    // brings the count back from 3 to 4.
    QCOMPARE(form->entries().visibleEntryCount(), 4);
    QCOMPARE(widget<QPlainTextEdit>(*form, "reportView")->document()->blockCount(), 4);
    QTest::keyClick(form, Qt::Key_F4);
    // Filter and sort order must both return: a lost filter would add Dora, a lost order would put
    // Clara first.
    QCOMPARE(shownColumn(*form), (QStringList{"Anna", "Bernd", "Clara"}));
    QCOMPARE(widget<EntryTableView>(*form, "entryView")->sortColumn(), 1);
  }

  void headerClicksCycleAscendingDescendingMonthOrder() {
    QTest::keyClick(form, Qt::Key_F4);
    // The arguments are column and row, both counted from 1.
    widget<EntryTableView>(*form, "entryView")->setCurrentCell(2, 4); // Dora
    clickHeader(widget<EntryTableView>(*form, "entryView"), 1);
    QCOMPARE(shownColumn(*form), (QStringList{"Anna", "Bernd", "Clara", "Dora"}));
    QCOMPARE(form->sortOrder(), festorin::SortOrder::ascending(1));
    QVERIFY(widget<EntryTableView>(*form, "entryView")->sortColumn() == 1 &&
            widget<EntryTableView>(*form, "entryView")->sortAscending());
    // Dora is last by month and by first name, so the current row happens to stay 4; the
    // descending click below is what shows that the current cell follows the entry.
    QCOMPARE(widget<EntryTableView>(*form, "entryView")->currentCell(),
             (festorin::ui::GridCell{2, 4})); // still Dora
    // The view's click flag must be cleared once the sort is done, so that a later action is not
    // taken for a header click.
    QVERIFY(!widget<EntryTableView>(*form, "entryView")->headerClicked());

    clickHeader(widget<EntryTableView>(*form, "entryView"), 1);
    QCOMPARE(shownColumn(*form), (QStringList{"Dora", "Clara", "Bernd", "Anna"}));
    QVERIFY(widget<EntryTableView>(*form, "entryView")->sortColumn() == 1 &&
            !widget<EntryTableView>(*form, "entryView")->sortAscending());
    // Dora moves from row 4 to row 1, and the current cell goes with her.
    QCOMPARE(widget<EntryTableView>(*form, "entryView")->currentCell().row, 1);

    // The third click leaves column sorting altogether and does not start again with ascending
    // order.
    clickHeader(widget<EntryTableView>(*form, "entryView"), 1);
    QCOMPARE(shownColumn(*form), (QStringList{"Clara", "Anna", "Bernd", "Dora"}));
    QCOMPARE(form->sortOrder(), festorin::SortOrder::byMonth());
    QCOMPARE(widget<EntryTableView>(*form, "entryView")->sortColumn(), -1);
    // The numbers give the position in the table, not the entry, so they read 1 to 4 again after
    // any sort.
    QCOMPARE(rowNumbers(*widget<EntryTableView>(*form, "entryView")),
             (QStringList{"1", "2", "3", "4", "*"}));
  }

  // Unlike the header, the popup item has no third step on the name: it goes ascending,
  // descending, ascending. On the date column the third step is month order.
  void thePopupItemAlternatesExceptOnTheDate_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<QList<festorin::SortOrder>>("orders");
    using festorin::SortOrder;
    QTest::newRow("name") << 2
                          << QList<SortOrder>{SortOrder::ascending(2), SortOrder::descending(2),
                                              SortOrder::ascending(2)};
    QTest::newRow("date") << 3
                          << QList<SortOrder>{SortOrder::ascending(3), SortOrder::descending(3),
                                              SortOrder::byMonth()};
  }

  void thePopupItemAlternatesExceptOnTheDate() {
    QFETCH(int, column);
    QFETCH(QList<festorin::SortOrder>, orders);
    QTest::keyClick(form, Qt::Key_F4);
    QList<festorin::SortOrder> seen;
    for (int i = 0; i < orders.size(); ++i) {
      // The action sorts by the column of the current cell. The cell is set anew in each round
      // because sorting can move it to another row.
      widget<EntryTableView>(*form, "entryView")->setCurrentCell(column, 1);
      widget<QAction>(*form, "cellSortAction")->trigger();
      seen << form->sortOrder();
    }
    QCOMPARE(seen, orders);
  }

  void theTreeChoosesTheCategoryAndRemembersTheCell() {
    QTest::keyClick(form, Qt::Key_F4);
    selectNode(*form, 1);
    QCOMPARE(shownColumn(*form), (QStringList{"Clara", "Anna", "Bernd"}));
    // Row 3 in the group is Bernd's; the private view with its single entry has no such row.
    widget<EntryTableView>(*form, "entryView")->setCurrentCell(2, 3);

    selectNode(*form, 3);
    QCOMPARE(shownColumn(*form), (QStringList{"Neujahr", "Heiligabend"}));
    // The holidays bring their own column titles, and the private view below must switch back to
    // those of the persons.
    QCOMPARE(headerTexts(*form),
             (QStringList{"Feiertag", "Formel", "Datum", "Aktiv", "Farbe", "Info"}));
    QCOMPARE(form->shownView(), festorin::CategoryView::Holidays);

    selectNode(*form, 2);
    QCOMPARE(shownColumn(*form), QStringList{"Dora"});
    QCOMPARE(headerTexts(*form),
             (QStringList{"Vorname", "Name", "Datum", "Aktiv", "Ereignis", "Info"}));

    selectNode(*form, 1);
    // The cell was remembered for the group and found again after two other views.
    QCOMPARE(widget<EntryTableView>(*form, "entryView")->currentCell(),
             (festorin::ui::GridCell{2, 3}));
    // Choosing a view filters the table but must leave the counts in the tree alone.
    QCOMPARE(nodeTexts(widget<QTreeWidget>(*form, "categoryTree")),
             (QStringList{"Alles (4)", "Gruppe (3)", "Privat (1)", "Feiertage (2)"}));
  }

  void theTreeNeverCollapsesAndARightClickReturnsToTheReport() {
    QTest::keyClick(form, Qt::Key_F4);
    QTreeWidgetItem* all = widget<QTreeWidget>(*form, "categoryTree")->topLevelItem(0);
    // The collapse is asked for in code, so the check covers more than a blocked mouse click.
    widget<QTreeWidget>(*form, "categoryTree")->collapseItem(all);
    QVERIFY(all->isExpanded());

    QWidget* viewport = widget<QTreeWidget>(*form, "categoryTree")->viewport();
    // visualItemRect() is given in viewport coordinates, which is why the click goes to the
    // viewport and not to the tree.
    const QPoint onPrivat =
        widget<QTreeWidget>(*form, "categoryTree")->visualItemRect(all->child(1)).center();
    QTest::mouseClick(viewport, Qt::RightButton, {}, onPrivat);
    QVERIFY(form->evaluationMode());
    // A tree view normally makes the item under a right press current, so this check fails if the
    // click reaches the usual handling.
    QCOMPARE(widget<QTreeWidget>(*form, "categoryTree")->currentItem(),
             all); // the right click chose no view
  }
};

QTEST_MAIN(TestMainWindowViews)
#include "tst_main_window_views.moc"
