/*
 * Types keys and clicks into a real entry table and checks what cell editing makes of them in
 * cells, row markers, modified state and cursor. EditingWindow joins table, view, controller and
 * key preview in one window and is itself the controller's host, recording each request. Keys go
 * to whichever widget has the focus, the grid or an open cell editor. Message boxes take their
 * answers from a queue, so a test must push an answer before the action that brings the box.
 * cleanup fails a test that leaves an answer unused or a box unanswered.
 */
#include "core/day_number.h"
#include "tests/core/test_date_format.h"
#include "tests/core/test_rows.h"
#include "tests/ui/unanswered_box_watch.h"
#include "ui/cell_editing_controller.h"
#include "ui/dialogs.h"
#include "ui/entry_table_model.h"
#include "ui/entry_table_view.h"
#include "ui/window_key_preview.h"

#include <QApplication>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QtTest>

using namespace festorin;
using festorin::test::entry;
using festorin::ui::CellEditingController;
using festorin::ui::Dialogs;
using festorin::ui::EntryTableView;
using festorin::ui::MessageKind;
using festorin::ui::WindowKeyPreview;

// Cells are std::string: print them when a comparison fails.
namespace QTest {
// QTest frees the returned text with delete[], so it has to be a copy made by qstrdup and not a
// pointer into the string.
template <> char* toString(const std::string& text) {
  return qstrdup(text.c_str());
}
} // namespace QTest

namespace {

// The table's editing over a small table in a window of its own, with the calendar, the counts
// and the clipboard replaced by records of what editing asked of them.
struct EditingWindow : ui::CellEditingHost {
  // Takes the rows by value because it fills in their display date. The view is given the table
  // before the rows are added, so they arrive while it is already showing the table.
  explicit EditingWindow(std::vector<Row> rows, CategoryView view = CategoryView::Group)
      : view(view) {
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(entryView);
    entryView->setTable(&table);
    for (Row& r : rows) {
      r[ColDate] = dates.format.internalToDisplay(r[ColInternalDate]);
      table.appendEntry(r);
    }
    editing = new CellEditingController(table, *entryView, *this, &window);
    editing->rememberCurrentCell(); // the cursor stayed on row 1 while the rows came in
    QObject::connect(new WindowKeyPreview(window), &WindowKeyPreview::keyPressPreview, editing,
                     &CellEditingController::previewKey);
    window.show();
    QApplication::setActiveWindow(&window);
    // Without an active window the grid gets no focus, and checks that look for the focus widget
    // fail instead of sending keys elsewhere.
    if (QTest::qWaitForWindowActive(&window))
      entryView->setFocus();
  }
  ~EditingWindow() override {
    entryView->setTable(nullptr);
  } // the model must not outlive the table

  CategoryView shownView() const override { return view; }
  const DateFormat& dateFormat() const override { return dates.format; }
  int today() const override { return dates.clock.today(); }
  bool evaluationMode() const override { return false; }
  void showDateInCalendar(int day) override { calendarDays.push_back(day); }
  void showRowInCalendar(int row) override { calendarRows.push_back(row); }
  void showCounts() override { ++counts; }
  void cutSelectedRows() override { ++cuts; }

  EntryTableView& grid() { return *entryView; }
  std::string cell(int col, int row) { return table.visible().cell(col, row); }
  ModifiedState state() { return table.state(); }
  // The marker column and the corner as the view shows them.
  std::string marker(int row) {
    // Table rows count from 1 and the model's header sections from 0, hence the shift by one.
    return grid()
        .tableModel()
        ->headerData(row - 1, Qt::Vertical, Qt::DisplayRole)
        .toString()
        .toStdString();
  }
  std::string corner() { return grid().cornerText().toStdString(); }
  int rowCount() { return table.visible().rowCount(); }
  // Null while the grid or another widget has the focus, so the tests also use it to ask whether
  // typing goes into a cell.
  QLineEdit* editor() { return qobject_cast<QLineEdit*>(QApplication::focusWidget()); }

  // Keys go where the user's would: to the widget with the focus.
  void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focus = QApplication::focusWidget();
    // A failed check leaves just this helper. The test is marked as failed, but its next lines
    // still run.
    QVERIFY(focus);
    QTest::keyClick(focus, k, modifiers);
  }
  void type(const QString& text) {
    // The focus widget is looked up again for each character, because the first one may hand the
    // focus from the grid to a new editor.
    for (QChar c : text) {
      QWidget* focus = QApplication::focusWidget();
      QVERIFY(focus);
      QTest::keyClicks(focus, QString(c)); // the first key opens the editor, which takes the rest
    }
  }
  void typeInto(int col, int row, const QString& text) {
    grid().setCurrentCell(col, row);
    type(text);
  }
  void click(int col, int row) {
    const QModelIndex index = grid().tableModel()->indexOf(col, row);
    // The row must be in view, as nothing is scrolled here.
    QTest::mouseClick(grid().viewport(), Qt::LeftButton, {}, grid().visualRect(index).center());
  }
  ui::GridCell current() { return grid().currentCell(); }

  test::GermanDates dates; // today is 15 June 2001
  EntryTable table;
  // Declared after the table, so it is destroyed first and takes its child widgets along while the
  // table still exists. It also has to stand before entryView, which is created as its child.
  QWidget window;
  EntryTableView* entryView = new EntryTableView(&window);
  CellEditingController* editing = nullptr;
  CategoryView view;
  // Requests to the calendar are kept in order. Building the window may already add some, so tests
  // look at the last one or clear the list first.
  std::vector<int> calendarDays;
  std::vector<int> calendarRows;
  int counts = 0;
  int cuts = 0;
};

// Row 1 is a full entry, row 2 has neither surname nor date, and row 3 has a date without a year.
// Row 4 is then the new-entry row, and rowCount() is 5 because row 0 counts too.
std::vector<Row> persons() {
  return {entry("Anna", "G", "17.12.1961", "Berg"), entry("Otto", "P"),
          entry("Udo", "G", "01.02.0004", "Ast")};
}

} // namespace

class TestCellEditing : public QObject {
  Q_OBJECT
  festorin::test::UnansweredBoxWatch boxWatch;

private slots:
  void init() { boxWatch.start(); }

  void cleanup() {
    QVERIFY(!boxWatch.stop());
    // An answer still in the queue means that an expected box did not come, and it would answer a
    // box in the next test.
    QCOMPARE(Dialogs::pendingAnswers(), 0);
  }

  void dateAndNamePromoteNewEntryRow_data() {
    QTest::addColumn<CategoryView>("view");
    QTest::addColumn<QString>("category");
    // The typed row gets no category from the user, so the letter must come from the view shown.
    QTest::newRow("Gruppe") << CategoryView::Group << "G";
    QTest::newRow("Alles") << CategoryView::All << "P";
  }

  void dateAndNamePromoteNewEntryRow() {
    QFETCH(CategoryView, view);
    QFETCH(QString, category);
    EditingWindow w(persons(), view);
    QCOMPARE(QApplication::focusWidget(), &w.grid());
    QCOMPARE(w.state(), ModifiedState::Clean);

    w.typeInto(ColDate, 4, "5.3.");
    QVERIFY(w.editor());
    QCOMPARE(w.cell(ColDate, 4), "5.3."); // the cell follows the typing
    QCOMPARE(w.state(), ModifiedState::Pending);
    QCOMPARE(w.corner(), "*");
    w.key(Qt::Key_Return);
    // Leaving the cell tidies the raw text: "5.3." becomes "05.03." for display and 05.03.0004
    // inside. The calendar cannot show year 4 and goes to 5 March of the current year, 2001.
    QCOMPARE(w.cell(ColDate, 4), "05.03.");
    QCOMPARE(w.cell(ColInternalDate, 4), "05.03.0004");
    QCOMPARE(w.calendarDays.back(), dayNumber(2001, 3, 5));
    QCOMPARE(w.current(), (ui::GridCell{ColCategory, 4}));
    QVERIFY(w.editor()); // typing goes on in the next cell
    QCOMPARE(w.rowCount(), 5);
    // Closes the editor that Return opened on the category cell, so that the next typing starts
    // from the grid.
    w.key(Qt::Key_Escape);

    w.typeInto(ColFirstName, 4, "Eva");
    QCOMPARE(w.rowCount(), 5); // promoted only when the name is committed
    w.key(Qt::Key_Return);
    QCOMPARE(w.rowCount(), 6);
    // The promoted row trades its star for its number, and the star moves to a new empty row 5.
    QCOMPARE(w.marker(4), "4");
    QCOMPARE(w.cell(ColCategory, 4), category.toStdString());
    QCOMPARE(w.marker(5), "*");
    QCOMPARE(w.state(), ModifiedState::Modified);
    QVERIFY(w.counts > 0);
  }

  void badDateRefusesLeavingRow() {
    EditingWindow w(persons());
    w.typeInto(ColDate, 1, "31.02.");
    w.key(Qt::Key_Return); // to column 4 of the same row: no check yet
    QCOMPARE(w.cell(ColDate, 1), "31.02.");
    // The text the user typed stays for correction, but the internal date is emptied because 31
    // February does not exist.
    QCOMPARE(w.cell(ColInternalDate, 1), "");

    Dialogs::pushAnswer(QMessageBox::Ok);
    w.click(ColFirstName, 2);
    // The click on row 2 is taken back: cursor and selection return to the bad date, with no part
    // of the other row selected.
    QCOMPARE(w.current(), (ui::GridCell{ColDate, 1}));
    QCOMPARE(w.grid().selection(), (ui::GridRect{ColDate, 1, ColDate, 1}));
    QCOMPARE(Dialogs::shownMessages().size(), std::size_t{1});
    const ui::ShownMessage& shown = Dialogs::shownMessages().front();
    QCOMPARE(shown.kind, MessageKind::Error);
    QCOMPARE(shown.text, "Bitte zuerst das Datum korrigieren!");
    QCOMPARE(shown.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));

    // Leaving by key meets the same check as leaving by mouse, and each attempt asks for one
    // answer.
    Dialogs::pushAnswer(QMessageBox::Ok);
    w.key(Qt::Key_Down);
    QCOMPARE(w.current(), (ui::GridCell{ColDate, 1}));

    w.type("1.2.70");
    w.key(Qt::Key_Down);
    QCOMPARE(w.current(), (ui::GridCell{ColDate, 2}));
    // The two-digit year 70 is read as 1970, given that today is in 2001.
    QCOMPARE(w.cell(ColDate, 1), "01.02.1970");
    QCOMPARE(w.cell(ColInternalDate, 1), "01.02.1970");
    // Still the two boxes from before, so the corrected date let the cursor go without a third.
    QCOMPARE(Dialogs::shownMessages().size(), std::size_t{2});
  }

  void clearedDateAndNewEntryRowMayBeLeft() {
    EditingWindow w(persons());
    w.grid().setCurrentCell(ColDate, 1);
    w.key(Qt::Key_Delete); // Anna keeps her row, the editor opens on the empty date
    QVERIFY(w.editor());
    // An empty date counts as no date, not as a wrong one, so the row may be left.
    w.key(Qt::Key_Down);
    QCOMPARE(w.current().row, 2);
    QCOMPARE(w.cell(ColInternalDate, 1), "");

    // On the new-entry row even an impossible date does not hold the cursor, since the row is no
    // entry yet.
    w.typeInto(ColDate, 4, "99.99.");
    w.key(Qt::Key_Up);
    QCOMPARE(w.current().row, 3);
    QVERIFY(Dialogs::shownMessages().empty());
  }

  void badRuleRefusesLeavingHolidayRow() {
    // In the holiday view the name column holds the rule that yields the date, such as "o" in the
    // second row. The first row has a fixed date and no rule.
    EditingWindow w({entry("Neujahr", "F", "01.01.0004"), entry("Ostern", "F", "", "o")},
                    CategoryView::Holidays);
    w.typeInto(ColName, 1, "x");
    // Takes back the trial rule, so the row is unchanged before the bad one is typed.
    w.key(Qt::Key_Escape);
    QCOMPARE(w.cell(ColName, 1), "");
    w.typeInto(ColName, 1, "/9x");
    Dialogs::pushAnswer(QMessageBox::Ok);
    w.key(Qt::Key_Down);
    QCOMPARE(w.current(), (ui::GridCell{ColName, 1}));
    QCOMPARE(Dialogs::shownMessages().back().text, "Bitte zuerst die Formel korrigieren!");
    QVERIFY(w.editor()); // the rule can be corrected at once
    // The refused text is still in the editor. Without selecting it, the new rule would be added
    // to it instead of replacing it.
    w.editor()->selectAll();
    w.type("o+1");
    w.key(Qt::Key_Down);
    QCOMPARE(w.current().row, 2);
  }

  void escUndoesTypingAndMarker() {
    EditingWindow w(persons());
    w.typeInto(ColFirstName, 1, "Xy");
    // The cell already holds the typed text, so Escape has to restore the old value and not merely
    // close the editor.
    QCOMPARE(w.cell(ColFirstName, 1), "Xy");
    QCOMPARE(w.corner(), "*");
    w.key(Qt::Key_Escape);
    QVERIFY(!w.editing->cellEditorOpen());
    QCOMPARE(w.cell(ColFirstName, 1), "Anna");
    QCOMPARE(w.state(), ModifiedState::Clean);
    QCOMPARE(w.corner(), "");
    // Undoing also sends the calendar back to the row's date.
    QCOMPARE(w.calendarDays.back(), dayNumber(1961, 12, 17));

    // Leaving the cell commits: Esc no longer cleans.
    w.typeInto(ColFirstName, 1, "Ann");
    w.key(Qt::Key_Tab);
    QCOMPARE(w.current(), (ui::GridCell{ColName, 1}));
    // Tab commits and moves on but leaves the next cell closed, whereas Return opens an editor
    // there.
    QVERIFY(!w.editing->cellEditorOpen());
    QCOMPARE(w.state(), ModifiedState::Modified);
    w.key(Qt::Key_Escape);
    QCOMPARE(w.state(), ModifiedState::Modified);
    QCOMPARE(w.cell(ColFirstName, 1), "Ann");
  }

  void escRestoresDateAtEntry() {
    EditingWindow w(persons());
    // Entering the cell is the moment whose date Escape later brings back, so it must come before
    // the writes below.
    w.grid().setCurrentCell(ColInfo, 1);
    // A calendar click writes a date into the row, as the calendar coupling does.
    w.table.visible().setCell(ColInternalDate, 1, "05.03.2001");
    w.table.visible().setCell(ColDate, 1, "05.03.2001");
    w.editing->setModified(false);
    w.key(Qt::Key_Escape);
    QCOMPARE(w.cell(ColInternalDate, 1), "17.12.1961");
    QCOMPARE(w.cell(ColDate, 1), "17.12.1961");
    // No typing is undone here, and the state ends as Modified, not Clean as after an undone edit.
    QCOMPARE(w.state(), ModifiedState::Modified);
    QCOMPARE(w.corner(), "*");
  }

  void categoryColumnTakesOneLetter_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    // A letter that is no category becomes P in this view, F is accepted, and a digit does not
    // reach the cell, which keeps its G.
    QTest::newRow("other letter") << "x"
                                  << "P";
    QTest::newRow("holiday") << "f"
                             << "F";
    QTest::newRow("digit refused by the mask") << "7"
                                               << "G";
  }

  void categoryColumnTakesOneLetter() {
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    EditingWindow w(persons(), CategoryView::Private);
    w.typeInto(ColCategory, 1, typed);
    // The mask turns letters into capitals, accepts a single letter and shows an underscore while
    // the place is empty.
    QCOMPARE(w.editor()->inputMask(), ">A;_");
    w.key(Qt::Key_Return);
    QCOMPARE(w.cell(ColCategory, 1), stored.toStdString());
  }

  void categoryNeverStaysBlank() {
    EditingWindow w(persons());
    w.typeInto(ColCategory, 1, "p");
    QCOMPARE(w.cell(ColCategory, 1), "P");
    // Empties the editor after P has already reached the cell. The commit then writes G and not a
    // blank.
    w.key(Qt::Key_Backspace);
    w.key(Qt::Key_Return);
    QCOMPARE(w.cell(ColCategory, 1), "G");
  }

  void spaceTogglesGroupAndPrivate() {
    EditingWindow w(persons());
    w.grid().setCurrentCell(ColCategory, 1);
    // Setting up the window may already have asked for counts, so the test compares with the
    // number at this point.
    const int counts = w.counts;
    w.key(Qt::Key_Space);
    // On the category cell the space bar changes the letter directly, without opening an editor.
    QVERIFY(!w.editing->cellEditorOpen());
    QCOMPARE(w.cell(ColCategory, 1), "P");
    QCOMPARE(w.state(), ModifiedState::Modified);
    QVERIFY(w.counts > counts);
    w.key(Qt::Key_Space);
    QCOMPARE(w.cell(ColCategory, 1), "G");

    w.grid().setCurrentCell(ColFirstName, 1);
    w.key(Qt::Key_Space); // elsewhere it starts typing
    QVERIFY(w.editor());
  }

  void delEmptiesCellOrDeletesRow() {
    EditingWindow w(persons());
    w.grid().setCurrentCell(ColFirstName, 1);
    w.key(Qt::Key_Delete);
    QCOMPARE(w.cell(ColFirstName, 1), ""); // Berg still names the row
    QVERIFY(w.editor());
    QCOMPARE(w.state(), ModifiedState::Pending);
    QCOMPARE(w.rowCount(), 5);
    w.key(Qt::Key_Escape);
    QCOMPARE(w.cell(ColFirstName, 1), "Anna");

    w.grid().setCurrentCell(ColFirstName, 2); // Otto has neither surname nor date
    // Drops the requests made while the cursor was moving, so that the list holds just what Delete
    // causes.
    w.calendarRows.clear();
    w.key(Qt::Key_Delete);
    // Emptying the last text that identified the row removes the whole row. Udo moves up from row
    // 3 to row 2, and the calendar is asked to show the row now under the cursor.
    QCOMPARE(w.rowCount(), 4);
    QCOMPARE(w.cell(ColFirstName, 2), "Udo");
    QCOMPARE(w.marker(3), "*");
    QCOMPARE(w.state(), ModifiedState::Modified);
    QCOMPARE(w.calendarRows, std::vector<int>{2});
  }

  void f8DeletesRowsWithoutQuestion() {
    EditingWindow w(persons());
    w.typeInto(ColFirstName, 4, "Ev");
    w.editing->deleteRows(); // the new-entry row is only emptied
    QCOMPARE(w.rowCount(), 5);
    QCOMPARE(w.cell(ColFirstName, 4), "");
    QVERIFY(!w.editing->cellEditorOpen());

    w.grid().setCurrentCell(ColName, 1);
    w.editing->deleteRows();
    QCOMPARE(w.rowCount(), 4);
    QCOMPARE(w.cell(ColFirstName, 1), "Otto");
    QCOMPARE(w.marker(1), "1");
    QCOMPARE(w.state(), ModifiedState::Modified);
    // The cursor keeps its place, which now belongs to Otto, and the markers are numbered anew
    // from 1.
    QCOMPARE(w.current(), (ui::GridCell{ColName, 1}));

    w.grid().setMode(EntryTableView::Mode::Row);
    // With whole rows selected the deletion is passed to the host as a cut. The host here just
    // counts it, so the table keeps its rows.
    w.editing->deleteRows();
    QCOMPARE(w.cuts, 1);
    QVERIFY(Dialogs::shownMessages().empty());
  }

  void enterInLastColumnGoesToNextRow() {
    EditingWindow w(persons());
    w.typeInto(ColInfo, 3, "Chor");
    w.key(Qt::Key_Enter);
    QCOMPARE(w.cell(ColInfo, 3), "Chor");
    // Past the last column, editing goes on in the first column of the next row, here the
    // new-entry row.
    QCOMPARE(w.current(), (ui::GridCell{ColFirstName, 4}));
    QVERIFY(w.editor());
    w.type("Ida");
    // Takes back the name before it is committed; otherwise row 4 would be promoted and no longer
    // be the last row.
    w.key(Qt::Key_Escape);

    w.typeInto(ColInfo, 4, "neu");
    w.key(Qt::Key_Enter);
    // There is no row after the new-entry row, so Enter wraps to the first column of the same row.
    QCOMPARE(w.current(), (ui::GridCell{ColFirstName, 4}));

    w.key(Qt::Key_Escape);
    w.grid().setCurrentCell(ColName, 2);
    w.key(Qt::Key_Return); // without an editor Enter opens one
    QVERIFY(w.editor());
  }

  void insertShowsNewEntryRowAtBottom() {
    std::vector<Row> many;
    for (int i = 0; i < 40; ++i)
      many.push_back(entry("Person " + std::to_string(i), "G", "01.01.1980"));
    EditingWindow w(many);
    w.window.resize(640, 300);
    // Lets waiting events run, so the view knows its new height before its visible rows are
    // counted.
    QTest::qWait(0);
    w.key(Qt::Key_Insert);
    QCOMPARE(w.current(), (ui::GridCell{ColFirstName, 41}));
    // With 40 entries the new-entry row is 41 and must be the lowest one in view. If ten rows fit,
    // the top row is 42 - 10 = 32 and rows 32 to 41 are shown.
    QCOMPARE(w.grid().topRow(), 42 - w.grid().visibleRowCount());
    QVERIFY(w.grid().topRow() > 1);
  }

  void leftAndRightLeaveRowMode() {
    EditingWindow w(persons());
    w.typeInto(ColInfo, 2, "Chor");
    w.grid().setMode(EntryTableView::Mode::Row); // closes the editor, keeping its text
    QVERIFY(!w.editing->cellEditorOpen());
    QCOMPARE(w.cell(ColInfo, 2), "Chor");
    w.grid().setCurrentCell(ColFirstName, 2);
    w.key(Qt::Key_Right);
    // The arrow key does two things at once: it switches back to single cells and moves one
    // column, so no press is lost on the change of mode.
    QCOMPARE(w.grid().mode(), EntryTableView::Mode::Cell);
    QCOMPARE(w.current(), (ui::GridCell{ColName, 2}));
    w.grid().setMode(EntryTableView::Mode::Row);
    w.key(Qt::Key_Left);
    QCOMPARE(w.grid().mode(), EntryTableView::Mode::Cell);
    QCOMPARE(w.current(), (ui::GridCell{ColFirstName, 2}));
  }

  void commitValuesCommitsPending() {
    EditingWindow w(persons());
    w.grid().setCurrentCell(ColName, 3);
    // Passing false does not mean unchanged: the commit that follows turns the state to Modified,
    // although no cell was edited.
    w.editing->setModified(false);
    // Cleared so that the one request left is the commit's own, for the row under the cursor.
    w.calendarRows.clear();
    w.editing->commitValues();
    QCOMPARE(w.state(), ModifiedState::Modified);
    QCOMPARE(w.calendarRows, std::vector<int>{3});
  }

  void closingWhileEditingIsSafe() {
    auto* w = new EditingWindow(persons());
    w->typeInto(ColFirstName, 1, "Zz");
    // There is nothing to compare afterwards. The destructor takes the table from the view while
    // the editor is still open, and the test passes if that runs through.
    delete w;
  }
};

QTEST_MAIN(TestCellEditing)
#include "tst_cell_editing.moc"
