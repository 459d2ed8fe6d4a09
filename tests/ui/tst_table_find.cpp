/*
 * Checks the search over the entry table: which cell it stops at, what is selected in the editor
 * it opens there, and what the user sees when there is no hit. The tests set the text, direction
 * and case option in the find dialog and then call findNext, or click the dialog's own button. The
 * search starts from the grid's current cell, so tests that depend on the start place that cell
 * first.
 */
#include "ui/table_find.h"

#include "tests/ui/test_table_host.h"
#include "ui/dialogs.h"
#include "ui/find_dialog.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace festorin;
using festorin::test::EditWindow;
using festorin::test::person;
using festorin::ui::Dialogs;
using festorin::ui::EntryTableView;
using festorin::ui::GridCell;
using festorin::ui::TableFind;

namespace {

// The editor open on the grid's current cell.
QLineEdit* openEditor(EntryTableView& grid) {
  // Closed editors can still exist as hidden children. isHidden looks at the editor's own state,
  // so this also works while the window is not on screen, where isVisible would be false for each
  // of them.
  for (QLineEdit* editor : grid.viewport()->findChildren<QLineEdit*>())
    if (!editor->isHidden())
      return editor;
  return nullptr;
}

struct FindWindow : EditWindow {
  TableFind find{form, grid()};

  FindWindow() {
    // The names fill grid rows 1 to 3, and row 4 is the new-entry row. Oberg contains "berg" in
    // small letters and Berg has a capital B, which lets the tests tell the two kinds of
    // comparison apart.
    show(CategoryView::Group,
         {person("Anna", "Oberg", ""), person("Bodo", "Berg", ""), person("Carl", "Stein", "")});
  }
  void search(const QString& text, bool down = true, bool matchCase = false) {
    find.findDialog->setFindText(text);
    find.findDialog->setSearchDown(down);
    find.findDialog->setMatchCase(matchCase);
    find.findNext();
  }
};

} // namespace

class TestTableFind : public QObject {
  Q_OBJECT
private slots:
  void init() { Dialogs::reset(); }
  // A message nobody answered would wait for a click.
  void cleanup() { QCOMPARE(Dialogs::pendingAnswers(), 0); }

  void aHitOpensTheEditorWithTheTextSelected() {
    FindWindow w;
    w.search("berg");
    QCOMPARE(w.grid().currentCell(), (GridCell{ColName, 1}));
    QLineEdit* editor = openEditor(w.grid());
    QVERIFY(editor);
    QCOMPARE(editor->text(), QString("Oberg"));
    QCOMPARE(editor->selectedText(), QString("berg"));
    QCOMPARE(editor->selectionStart(), 1);

    w.find.findNext(); // F3 from the open editor
    QCOMPARE(w.grid().currentCell(), (GridCell{ColName, 2}));
    QCOMPARE(openEditor(w.grid())->selectedText(), QString("Berg"));
  }

  void matchCaseFindsOnlyTheSameLetters() {
    FindWindow w;
    // The hit lies in the start cell itself. Berg in row 2 does not count here because of its
    // capital B.
    w.grid().setCurrentCell(ColName, 1);
    w.search("berg", true, true);
    QCOMPARE(w.grid().currentCell(), (GridCell{ColName, 1}));
    QCOMPARE(openEditor(w.grid())->selectedText(), QString("berg"));
    QVERIFY(Dialogs::shownMessages().empty());
  }

  void positionsCountCharactersNotBytes() {
    FindWindow w;
    // In UTF-8, ü and ß take two bytes each, so Jürgen starts at character 9 but at byte 11. A
    // selection made from the byte position would be two characters off.
    w.table().visible().setCell(ColInfo, 3, "Grüße an Jürgen");
    w.search("JÜRGEN", false);
    QCOMPARE(w.grid().currentCell(), (GridCell{ColInfo, 3}));
    QCOMPARE(openEditor(w.grid())->selectedText(), QString("Jürgen"));
  }

  void nothingFoundFromTheNewEntryRow() {
    FindWindow w;
    w.grid().setCurrentCell(ColFirstName, 4);
    Dialogs::pushAnswer(QMessageBox::Ok);
    w.search("Zora");
    QCOMPARE(Dialogs::shownMessages().size(), std::size_t(1));
    QCOMPARE(Dialogs::shownMessages()[0].text, QString("Der Text \"Zora\" wurde nicht gefunden."));
    QCOMPARE(Dialogs::shownMessages()[0].kind, ui::MessageKind::Information);
    // A search without a hit leaves the current cell where it was and opens no editor.
    QCOMPARE(w.grid().currentCell(), (GridCell{ColFirstName, 4}));
    QVERIFY(!openEditor(w.grid()));
  }

  void anEmptySearchTextShowsTheDialog() {
    FindWindow w;
    QVERIFY(!w.find.findDialog->isVisible());
    w.search("");
    QVERIFY(w.find.findDialog->isVisible());
    // The dialog is not modal, so the table can still be used while it is open.
    QVERIFY(!w.find.findDialog->isModal());
    QVERIFY(Dialogs::shownMessages().empty());
  }

  void theDialogsButtonSearchesAndRowModeEnds() {
    FindWindow w;
    w.selectRows(1, 3);
    w.find.find();
    w.find.findDialog->setFindText("stein");
    auto* button = w.find.findDialog->findChild<QPushButton*>("FindNext");
    // click() does nothing on a disabled button, so a disabled one is reported here and not as a
    // wrong cell below.
    QVERIFY(button && button->isEnabled());
    button->click();
    // A hit is a single cell, so the selection of rows 1 to 3 has to give way to cell mode.
    QCOMPARE(w.grid().mode(), EntryTableView::Mode::Cell);
    QCOMPARE(w.grid().currentCell(), (GridCell{ColName, 3}));
  }

  void aHitBelowTheViewIsScrolledIntoIt() {
    EditWindow w;
    std::vector<Row> rows;
    for (int i = 0; i < 200; ++i)
      rows.push_back(person(i == 150 ? "Ziel" : "Name", "", ""));
    w.show(CategoryView::Group, rows);
    TableFind find(w.form, w.grid());
    find.findDialog->setFindText("ziel");
    find.findNext();
    // Row 0 is the header, so the entry with index 150 is in grid row 151.
    QCOMPARE(w.grid().currentCell(), (GridCell{ColFirstName, 151}));
    const int top = w.grid().topRow();
    QVERIFY2(top <= 151 && 151 < top + w.grid().visibleRowCount(),
             qPrintable(QString("top row %1").arg(top)));
    // The grid scrolls only as far as needed, which makes the hit the last visible row: with 10
    // visible rows, the top row would be 142.
    QCOMPARE(top, 151 - w.grid().visibleRowCount() + 1);
  }
};

QTEST_MAIN(TestTableFind)
#include "tst_table_find.moc"
