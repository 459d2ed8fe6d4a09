// Editing the table of the started window as a user does it: clicks and keys go through the
// window, so that Qt tells single from double clicks by their times and the keys reach the
// widget with the focus.

#include "tests/ui/find_widget.h"
#include "tests/ui/test_program_folder.h"
#include "tests/ui/unanswered_box_watch.h"
#include "tests/ui/window_input.h"
#include "ui/dialogs.h"
#include "ui/entry_table_model.h"
#include "ui/entry_table_view.h"
#include "ui/main_window.h"

#include <QApplication>
#include <QHeaderView>
#include <QTreeWidget>
#include <QtTest>

using festorin::ColDate;
using festorin::ColFirstName;
using festorin::ColInfo;
using festorin::ColInternalDate;
using festorin::test::at;
using festorin::test::clickCell;
using festorin::test::doubleClickAt;
using festorin::test::key;
using festorin::test::ProgramFolder;
using festorin::test::shownColumn;
using festorin::test::sourceData;
using festorin::test::type;
using festorin::test::widget;
using festorin::ui::Dialogs;
using festorin::ui::EntryTableView;
using festorin::ui::GridCell;
using festorin::ui::MainWindow;

namespace QTest {
template <> char* toString(const GridCell& cell) {
  return qstrdup(QByteArray::number(cell.col) + ", " + QByteArray::number(cell.row));
}
} // namespace QTest

class TestMainWindowEditing : public QObject {
  Q_OBJECT

  std::unique_ptr<ProgramFolder> folder;
  std::unique_ptr<MainWindow> form;
  EntryTableView* grid = nullptr;
  festorin::test::UnansweredBoxWatch boxWatch;

  // The fixture files with Lea's entry added, on 17 December 2001; the private file may take
  // further option lines.
  bool start(const QByteArray& optionLines = {}) {
    folder = std::make_unique<ProgramFolder>(at(2001, 12, 17, 10));
    folder->useFixtures(at(2001, 12, 16, 9), optionLines);
    folder->write(
        folder->groupFile(),
        sourceData("window_group.ini").replace("Anna\t", "Lea\tZiegler\t03.03.1940\r\nAnna\t"));
    form = folder->start();
    if (!form || !festorin::test::showActive(*form))
      return false;
    grid = widget<EntryTableView>(*form, "entryView");
    key(form.get(), Qt::Key_F4);
    return grid->isVisible() && grid->hasFocus();
  }

  int rowOf(const char* firstName) { return shownColumn(*form).indexOf(firstName) + 1; }
  std::string cell(int col, int row) { return form->entries().visible().cell(col, row); }

private slots:
  void init() { boxWatch.start(); }

  void cleanup() {
    QVERIFY(!boxWatch.stop());
    QCOMPARE(Dialogs::pendingAnswers(), 0);
    form.reset();
    folder.reset();
  }

  // A second click on the current cell opens its editor only after the double-click time;
  // keys typed before must neither search the table nor get lost.
  void typingRightAfterClickingTheCurrentCellGoesIntoIt() {
    QVERIFY(start());
    const QStringList before = shownColumn(*form);
    const int newRow = form->entries().newEntryRow();
    clickCell(grid, ColFirstName, newRow);
    QTest::qWait(QApplication::doubleClickInterval() + 100);
    clickCell(grid, ColFirstName, newRow);
    type(form.get(), "Lqz");

    QCOMPARE(grid->currentCell(), (GridCell{ColFirstName, newRow}));
    QCOMPARE(cell(ColFirstName, newRow), "Lqz");
    QVERIFY(form->cellEditorOpen());
    QTest::qWait(QApplication::doubleClickInterval() + 100); // no editor opens later elsewhere
    QCOMPARE(grid->currentCell(), (GridCell{ColFirstName, newRow}));
    key(form.get(), Qt::Key_Return);
    QCOMPARE(cell(ColFirstName, newRow), "Lqz");
    QCOMPARE(shownColumn(*form), before);
  }

  void escAfterARefusedDateBringsBackTheRowsDate() {
    QVERIFY(start());
    const int anna = rowOf("Anna");
    clickCell(grid, ColDate, anna);
    type(form.get(), "31.02.1961");
    key(form.get(), Qt::Key_Return); // on to the category, same row
    Dialogs::pushAnswer(QMessageBox::Ok);
    key(form.get(), Qt::Key_Down);
    QCOMPARE(Dialogs::shownMessages().size(), std::size_t(1));
    QCOMPARE(Dialogs::shownMessages()[0].text, QString("Bitte zuerst das Datum korrigieren!"));
    QCOMPARE(grid->currentCell(), (GridCell{ColDate, anna}));

    key(form.get(), Qt::Key_Escape);
    QCOMPARE(cell(ColInternalDate, anna), "15.12.1961");
    QCOMPARE(cell(ColDate, anna), "15.12.1961");
    key(form.get(), Qt::Key_Down);
    QCOMPARE(grid->currentCell(), (GridCell{ColDate, anna + 1}));
    QCOMPARE(Dialogs::shownMessages().size(), std::size_t(1));
    key(form.get(), Qt::Key_S, Qt::ControlModifier);
    QVERIFY(folder->read(folder->groupFile()).contains("Anna\tBeispiel\t15.12.1961\r\n"));
  }

  // A view switch or a sort in between must neither wipe the typed text nor make the
  // rejected text the row's date for Esc.
  void aRejectedDateOutlivesViewSwitchesAndSorts_data() {
    QTest::addColumn<QString>("between");
    QTest::newRow("view switch") << "F4";
    QTest::newRow("sort by name") << "header";
  }

  void aRejectedDateOutlivesViewSwitchesAndSorts() {
    QFETCH(QString, between);
    QVERIFY(start());
    clickCell(grid, ColDate, rowOf("Anna"));
    type(form.get(), "31.02.1961");
    key(form.get(), Qt::Key_Return);
    if (between == "F4") {
      key(form.get(), Qt::Key_F4);
      key(form.get(), Qt::Key_F4);
    } else {
      QHeaderView* header = grid->horizontalHeader();
      const int name = header->sectionViewportPosition(festorin::ColName - 1) +
                       header->sectionSize(festorin::ColName - 1) / 2;
      festorin::test::clickAt(header->viewport(), {name, header->height() / 2});
      QTRY_COMPARE(form->sortOrder(), festorin::SortOrder::ascending(festorin::ColName));
    }
    const int anna = rowOf("Anna");
    QCOMPARE(grid->currentCell().row, anna);
    QCOMPARE(cell(ColDate, anna), "31.02.1961");
    QCOMPARE(cell(ColInternalDate, anna), "");

    Dialogs::pushAnswer(QMessageBox::Ok);
    key(form.get(), Qt::Key_Down);
    QCOMPARE(Dialogs::shownMessages().size(), std::size_t(1));
    QCOMPARE(grid->currentCell(), (GridCell{ColDate, anna}));
    key(form.get(), Qt::Key_Escape);
    QCOMPARE(cell(ColInternalDate, anna), "15.12.1961");
    QCOMPARE(cell(ColDate, anna), "15.12.1961");
  }

  // A tree click leaves the row as a cursor move does: it is refused while the row's date is to
  // be corrected, and the tree stays on the view shown.
  void aRejectedDateRefusesATreeSwitch() {
    QVERIFY(start());
    const int anna = rowOf("Anna");
    clickCell(grid, ColDate, anna);
    type(form.get(), "31.02.1961");
    key(form.get(), Qt::Key_Return);
    QTreeWidget* tree = widget<QTreeWidget>(*form, "categoryTree");
    QTreeWidgetItem* all = tree->topLevelItem(0);
    QTreeWidgetItem* group = all->child(0);
    Dialogs::pushAnswer(QMessageBox::Ok);
    festorin::test::clickAt(tree->viewport(), tree->visualItemRect(group).center());
    QCOMPARE(Dialogs::shownMessages().size(), std::size_t(1));
    QCOMPARE(Dialogs::shownMessages()[0].text, QString("Bitte zuerst das Datum korrigieren!"));
    QTRY_COMPARE(tree->currentItem(), all);
    QVERIFY(grid->hasFocus());
    QVERIFY(tree->selectedItems() == QList<QTreeWidgetItem*>{all});
    QCOMPARE(form->shownView(), festorin::CategoryView::All);
    QCOMPARE(rowOf("Anna"), anna);
    festorin::test::clickAt(tree->viewport(), tree->visualItemRect(all).center());
    QCOMPARE(Dialogs::shownMessages().size(), std::size_t(1));
    QCOMPARE(cell(ColDate, anna), "31.02.1961");

    key(form.get(), Qt::Key_Escape);
    QCOMPARE(cell(ColInternalDate, anna), "15.12.1961");
    QCOMPARE(cell(ColDate, anna), "15.12.1961");
    festorin::test::clickAt(tree->viewport(), tree->visualItemRect(group).center());
    QTRY_COMPARE(form->shownView(), festorin::CategoryView::Group);
    QCOMPARE(Dialogs::shownMessages().size(), std::size_t(1));
  }

  // Esc puts back the text of the cell, which in a two-digit-year format does not tell the
  // century: the row's stored date must come back, not one read from that text.
  void escInTheDateCellKeepsTheStoredDate() {
    QVERIFY(start("UserDateFormat=dd.MM.yy\r\n"));
    const int lea = rowOf("Lea");
    QCOMPARE(cell(ColDate, lea), "03.03.40");
    clickCell(grid, ColDate, lea);
    type(form.get(), "1");
    key(form.get(), Qt::Key_Escape);
    QCOMPARE(cell(ColDate, lea), "03.03.40");
    QCOMPARE(cell(ColInternalDate, lea), "03.03.1940");
    QVERIFY(!form->entries().markerShown());
  }

  void aViewSwitchKeepsTheCursorWhereItWas_data() {
    QTest::addColumn<QString>("where");
    QTest::newRow("last column of an entry") << "entry";
    QTest::newRow("last column of the new-entry row") << "new";
    QTest::newRow("entry with a date still to correct") << "bad date";
  }

  void aViewSwitchKeepsTheCursorWhereItWas() {
    QFETCH(QString, where);
    QVERIFY(start());
    const int anna = rowOf("Anna");
    if (where == "entry") {
      clickCell(grid, ColInfo, anna);
    } else if (where == "new") {
      key(form.get(), Qt::Key_Insert);
      for (int i = 0; i < 5; ++i)
        key(form.get(), Qt::Key_Right);
    } else {
      clickCell(grid, ColDate, anna);
      type(form.get(), "31.02.");
      for (int i = 0; i < 3; ++i)
        key(form.get(), Qt::Key_Tab);
    }
    const GridCell before = grid->currentCell();
    QCOMPARE(before.col, ColInfo);
    const std::string entry = cell(ColFirstName, before.row);

    key(form.get(), Qt::Key_F4);
    QVERIFY(form->evaluationMode());
    key(form.get(), Qt::Key_F4);
    QVERIFY(!form->evaluationMode());
    // The same cell of the same entry, which the month order may have moved (a date that is
    // no date sorts first).
    QCOMPARE(grid->currentCell().col, ColInfo);
    QCOMPARE(cell(ColFirstName, grid->currentCell().row), entry);
    if (where != "bad date")
      QCOMPARE(grid->currentCell(), before);
    QVERIFY(Dialogs::shownMessages().empty());
  }

  // After the fit the second press of the double click no longer lies on the border; it must
  // not count as a click on the header, which sorts.
  void aDoubleClickOnAHeaderBorderFitsWithoutSorting() {
    QVERIFY(start("SpBreite=         150          64          64          64          64"
                  "          64\r\n"));
    QCOMPARE(grid->colWidth(ColFirstName), 150);
    const QStringList order = shownColumn(*form);
    const festorin::SortOrder sortOrder = form->sortOrder();
    QHeaderView* header = grid->horizontalHeader();
    const int border = header->sectionViewportPosition(ColFirstName - 1) + 150;

    doubleClickAt(header->viewport(), {border - 1, header->height() / 2});
    QTest::qWait(QApplication::doubleClickInterval() + 100);

    const int widest = grid->fontMetrics().horizontalAdvance("Vorname");
    QVERIFY(grid->colWidth(ColFirstName) < 150);
    QVERIFY(grid->colWidth(ColFirstName) >= widest + 5);
    QCOMPARE(form->sortOrder(), sortOrder);
    QCOMPARE(shownColumn(*form), order);
    QCOMPARE(grid->sortColumn(), -1);
  }
};

QTEST_MAIN(TestMainWindowEditing)
#include "tst_main_window_editing.moc"
