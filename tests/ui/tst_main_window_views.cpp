// Switching between report and table, the category tree with its counts, and sorting by the
// header row and the popup menu.

#include "tests/ui/test_program_folder.h"
#include "ui/dialogs.h"
#include "ui/tform1.h"
#include "ui/tstringgridx.h"

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QTextEdit>
#include <QTreeWidget>
#include <QtTest>

using festorin::ColFirstName;
using festorin::ColName;
using festorin::test::ProgramFolder;
using festorin::test::shownColumn;
using festorin::ui::TForm1;
using festorin::ui::TStringGridX;

namespace {

QStringList nodeTexts(const QTreeWidget* tree) {
  const QTreeWidgetItem* all = tree->topLevelItem(0);
  return {all->text(0), all->child(0)->text(0), all->child(1)->text(0),
          tree->topLevelItem(1)->text(0)};
}

QStringList headerTexts(TForm1& form) {
  QStringList texts;
  for (int col = 1; col <= 6; ++col)
    texts << QString::fromStdString(form.entries().visible().cell(col, 0));
  return texts;
}

// A click in the middle of a column's header cell.
void clickHeader(TStringGridX* grid, int column) {
  QHeaderView* header = grid->horizontalHeader();
  const int middle = header->sectionViewportPosition(column - 1) + grid->colWidth(column) / 2;
  QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(middle, 10));
}

void selectNode(TForm1& form, int index) {
  QTreeWidgetItem* all = form.TreeView1->topLevelItem(0);
  QTreeWidgetItem* nodes[] = {all, all->child(0), all->child(1), form.TreeView1->topLevelItem(1)};
  form.TreeView1->setCurrentItem(nodes[index]);
}

} // namespace

class TestMainWindowViews : public QObject {
  Q_OBJECT

  std::unique_ptr<festorin::test::StartedWindow> started;
  ProgramFolder* folder = nullptr;
  TForm1* form = nullptr;

private slots:
  void init() {
    festorin::ui::Dialogs::reset();
    started = std::make_unique<festorin::test::StartedWindow>();
    QVERIFY(started->start());
    folder = &started->folder;
    form = started->form.get();
  }

  void cleanup() { started.reset(); }

  void f4ShowsTheTableInMonthOrderWithTheCounts() {
    QTest::keyClick(form, Qt::Key_F4);
    QVERIFY(!form->evaluationMode());
    QVERIFY(form->StringGrid1->isVisible() && form->TreeView1->isVisible());
    QVERIFY(form->RichEdit1->isHidden());
    QVERIFY(form->Image1->isHidden() && form->Image2->isHidden() && form->Image3->isHidden());
    QCOMPARE(QApplication::focusWidget(), form->StringGrid1);
    QCOMPARE(shownColumn(*form), (QStringList{"Clara", "Anna", "Bernd", "Dora"}));
    // The first entry not before today, Bernd's, stays current.
    QCOMPARE(form->StringGrid1->currentCell(), (festorin::ui::GridCell{1, 3}));
    QCOMPARE(shownColumn(*form, festorin::ColDate),
             (QStringList{"02.01.1990", "15.12.1961", "17.12.", "24.12."}));
    QCOMPARE(nodeTexts(form->TreeView1),
             (QStringList{"Alles (4)", "Gruppe (3)", "Privat (1)", "Feiertage (2)"}));
    QCOMPARE(form->StringGrid1->colWidth(0),
             form->StringGrid1->fontMetrics().horizontalAdvance("  4"));
    QCOMPARE(form->StringGrid1->SortCol(), -1);
    QVERIFY(form->TreeView1->toolTip().startsWith("Gruppe speichert in " + folder->groupFile()));

    QTest::keyClick(form, Qt::Key_F4);
    QVERIFY(form->evaluationMode());
    QVERIFY(form->StringGrid1->isHidden() && form->TreeView1->isHidden());
    QVERIFY(form->Image1->isVisible());
    QCOMPARE(form->RichEdit1->document()->blockCount(), 4);
  }

  // The report sees all persons' entries; back in the table the tree's view shows again, in
  // the order it had.
  void theTableKeepsItsViewAndOrderAcrossTheReport() {
    QTest::keyClick(form, Qt::Key_F4);
    selectNode(*form, 1);
    clickHeader(form->StringGrid1, 1);
    QCOMPARE(shownColumn(*form), (QStringList{"Anna", "Bernd", "Clara"}));
    QTest::keyClick(form, Qt::Key_F4);
    QCOMPARE(form->entries().visibleEntryCount(), 4);
    QCOMPARE(form->RichEdit1->document()->blockCount(), 4);
    QTest::keyClick(form, Qt::Key_F4);
    QCOMPARE(shownColumn(*form), (QStringList{"Anna", "Bernd", "Clara"}));
    QCOMPARE(form->StringGrid1->SortCol(), 1);
  }

  void headerClicksCycleAscendingDescendingMonthOrder() {
    QTest::keyClick(form, Qt::Key_F4);
    form->StringGrid1->setCurrentCell(2, 4); // Dora
    clickHeader(form->StringGrid1, 1);
    QCOMPARE(shownColumn(*form), (QStringList{"Anna", "Bernd", "Clara", "Dora"}));
    QCOMPARE(form->sortCode(), 1);
    QVERIFY(form->StringGrid1->SortCol() == 1 && form->StringGrid1->SortAscending());
    QCOMPARE(form->StringGrid1->currentCell(), (festorin::ui::GridCell{2, 4})); // still Dora
    QVERIFY(!form->StringGrid1->HeaderClicked());

    clickHeader(form->StringGrid1, 1);
    QCOMPARE(shownColumn(*form), (QStringList{"Dora", "Clara", "Bernd", "Anna"}));
    QVERIFY(form->StringGrid1->SortCol() == 1 && !form->StringGrid1->SortAscending());
    QCOMPARE(form->StringGrid1->currentCell().row, 1);

    clickHeader(form->StringGrid1, 1);
    QCOMPARE(shownColumn(*form), (QStringList{"Clara", "Anna", "Bernd", "Dora"}));
    QCOMPARE(form->sortCode(), 0);
    QCOMPARE(form->StringGrid1->SortCol(), -1);
    QCOMPARE(shownColumn(*form, festorin::ColMarker), (QStringList{"1", "2", "3", "4"}));
  }

  void thePopupItemAlternatesExceptOnTheDate_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<QList<int>>("codes");
    QTest::newRow("name") << 2 << QList<int>{2, -2, 2};
    QTest::newRow("date") << 3 << QList<int>{3, -3, 0};
  }

  void thePopupItemAlternatesExceptOnTheDate() {
    QFETCH(int, column);
    QFETCH(QList<int>, codes);
    QTest::keyClick(form, Qt::Key_F4);
    QList<int> seen;
    for (int i = 0; i < codes.size(); ++i) {
      form->StringGrid1->setCurrentCell(column, 1);
      form->Sortieren1->trigger();
      seen << form->sortCode();
    }
    QCOMPARE(seen, codes);
  }

  void theTreeChoosesTheCategoryAndRemembersTheCell() {
    QTest::keyClick(form, Qt::Key_F4);
    selectNode(*form, 1);
    QCOMPARE(shownColumn(*form), (QStringList{"Clara", "Anna", "Bernd"}));
    form->StringGrid1->setCurrentCell(2, 3);

    selectNode(*form, 3);
    QCOMPARE(shownColumn(*form), (QStringList{"Neujahr", "Heiligabend"}));
    QCOMPARE(headerTexts(*form),
             (QStringList{"Feiertag", "Formel", "Datum", "Aktiv", "Farbe", "Info"}));
    QCOMPARE(form->viewLetter(), 'F');

    selectNode(*form, 2);
    QCOMPARE(shownColumn(*form), QStringList{"Dora"});
    QCOMPARE(headerTexts(*form),
             (QStringList{"Vorname", "Name", "Datum", "Aktiv", "Ereignis", "Info"}));

    selectNode(*form, 1);
    QCOMPARE(form->StringGrid1->currentCell(), (festorin::ui::GridCell{2, 3}));
    QCOMPARE(nodeTexts(form->TreeView1),
             (QStringList{"Alles (4)", "Gruppe (3)", "Privat (1)", "Feiertage (2)"}));
  }

  void theTreeNeverCollapsesAndARightClickReturnsToTheReport() {
    QTest::keyClick(form, Qt::Key_F4);
    QTreeWidgetItem* all = form->TreeView1->topLevelItem(0);
    form->TreeView1->collapseItem(all);
    QVERIFY(all->isExpanded());

    QWidget* viewport = form->TreeView1->viewport();
    const QPoint onPrivat = form->TreeView1->visualItemRect(all->child(1)).center();
    QTest::mouseClick(viewport, Qt::RightButton, {}, onPrivat);
    QVERIFY(form->evaluationMode());
    QCOMPARE(form->TreeView1->currentItem(), all); // the right click chose no view
  }
};

QTEST_MAIN(TestMainWindowViews)
#include "tst_main_window_views.moc"
