/*
 * Copies, cuts and pastes table rows through TableClipboard and compares the clipboard text, the
 * entry table, the grid's selection and the host's counters. A test shows entries in an
 * EditWindow, puts a TableClipboard on its grid and host, and selects rows before copyRows or
 * cutRows, which work on that selection. The application's clipboard is shared by the tests, so
 * init() empties it before each one.
 */
#include "ui/table_clipboard.h"

#include "tests/ui/test_table_host.h"

#include <QApplication>
#include <QClipboard>
#include <QtTest>

using namespace festorin;
using festorin::test::EditWindow;
using festorin::test::person;
using festorin::ui::EntryTableView;
using festorin::ui::GridCell;
using festorin::ui::GridRect;
using festorin::ui::TableClipboard;

namespace {

QString clipboardText() {
  return QGuiApplication::clipboard()->text();
}

void setClipboard(const QString& text) {
  QGuiApplication::clipboard()->setText(text);
}

std::vector<Row> threeGroupEntries() {
  return {person("Anna", "Berg", "03.05.1970", "G", "Hochzeit"),
          person("Jürgen", "Groß", "17.08.0004"), person("Eva", "", "")};
}

} // namespace

class TestTableClipboard : public QObject {
  Q_OBJECT
private slots:
  void init() { setClipboard(QString()); }

  void copiedRowsPasteIntoAnotherView() {
    EditWindow w;
    w.show(CategoryView::Group, threeGroupEntries());
    // Petra is private and must stay out of the copied rows; she is row 1 of the Private view
    // later.
    w.table().appendEntry(person("Petra", "Privat", "", "P"));
    w.showView(CategoryView::Group);
    TableClipboard clipboard(w.grid(), w.host);
    w.selectRows(1, 3);
    clipboard.copyRows();
    // Five fields a row, empty ones included, and a line end after the last row too. The category
    // is not among them, and 17.08.0004 is written as 17.08. without its year.
    const QString copied = "Anna\tBerg\t03.05.1970\tHochzeit\t\r\n"
                           "Jürgen\tGroß\t17.08.\t\t\r\n"
                           "Eva\t\t\t\t\r\n";
    QCOMPARE(clipboardText(), copied);

    w.showView(CategoryView::Private);
    // With `true` the call just counts: three records could be pasted, while the view still holds
    // Petra alone.
    QCOMPARE(clipboard.pasteText(true), 3);
    QCOMPARE(w.table().visibleEntryCount(), 1);

    clipboard.paste();
    QCOMPARE(w.table().visibleEntryCount(), 4);
    // The pasted rows take the category of the view shown, P, though they were copied from the
    // Group view.
    for (int r = 2; r <= 4; ++r)
      QCOMPARE(w.table().visible().cell(ColCategory, r), std::string("P"));
    // The text held 17.08. alone; pasting gives the year 0004 back.
    QCOMPARE(w.table().visible().cell(ColInternalDate, 3), std::string("17.08.0004"));
    QCOMPARE(w.grid().mode(), EntryTableView::Mode::Row);
    QCOMPARE(w.grid().selection(), (GridRect{1, 2, 6, 4}));
    QCOMPARE(w.grid().currentCell(), (GridCell{1, 4}));
    QCOMPARE(w.host.counts, 1);
    QCOMPARE(w.table().state(), ModifiedState::Modified);

    // What was pasted copies back to the same text.
    clipboard.copyRows();
    QCOMPARE(clipboardText(), copied);
  }

  void aSecondLineWithABadDatePastesOneRecord() {
    EditWindow w;
    w.show(CategoryView::All);
    TableClipboard clipboard(w.grid(), w.host);
    // 31.02.1970 does not exist, so pasting stops at the second line: Carl on the third is not
    // taken either. The first line's 3.5.70 becomes 03.05.1970.
    setClipboard("Anna\tBerg\t3.5.70\r\nBodo\tStein\t31.02.1970\r\nCarl\r\n");
    QCOMPARE(clipboard.pasteText(true), 1);
    QCOMPARE(clipboard.pasteText(false), 1);
    QCOMPARE(w.table().visible().row(1),
             (Row{"", "Anna", "Berg", "03.05.1970", "G", "", "", "03.05.1970"}));
    QCOMPARE(w.table().visible().row(2), Row{});
  }

  void unicodeTextComesAndGoes() {
    EditWindow w;
    w.show(CategoryView::Private);
    TableClipboard clipboard(w.grid(), w.host);
    // Two fields without a line end still make a record. Ł turns into a question mark on pasting,
    // while ë comes back unchanged.
    setClipboard("Zoë\tŁukasz");
    clipboard.paste();
    QCOMPARE(w.table().visible().cell(ColName, 1), std::string("?ukasz"));
    clipboard.copyAll();
    QCOMPARE(clipboardText(), QString("Zoë\t?ukasz\t\t\t\r\n"));
  }

  void cutRemovesTheSelectedRows() {
    EditWindow w;
    w.show(CategoryView::Group, threeGroupEntries());
    TableClipboard clipboard(w.grid(), w.host);
    w.selectRows(2, 4); // into the new-entry row
    clipboard.cutRows();
    QCOMPARE(clipboardText(), QString("Jürgen\tGroß\t17.08.\t\t\r\nEva\t\t\t\t\r\n"));
    QCOMPARE(w.table().visibleEntryCount(), 1);
    QCOMPARE(w.grid().currentCell(), (GridCell{1, 1}));
    QCOMPARE(w.host.commits, 1);
    QCOMPARE(w.table().state(), ModifiedState::Modified);
  }

  void onlyTheNewEntryRowSelected() {
    EditWindow w;
    w.show(CategoryView::Group, threeGroupEntries());
    TableClipboard clipboard(w.grid(), w.host);
    setClipboard("vorher");
    w.selectRows(4, 4);
    clipboard.cutRows();
    // The new-entry row gives no text, but the cut still replaces `vorher` with an empty
    // clipboard.
    QCOMPARE(clipboardText(), QString());
    QCOMPARE(w.table().visibleEntryCount(), 3);
    QCOMPARE(w.host.commits, 0);
    QCOMPARE(w.table().state(), ModifiedState::Clean);
  }

  void selectAllAndWholeRow() {
    EditWindow w;
    w.show(CategoryView::Group);
    TableClipboard clipboard(w.grid(), w.host);
    clipboard.selectAll();
    QCOMPARE(w.grid().mode(), EntryTableView::Mode::Cell); // nothing to select

    w.show(CategoryView::Group, threeGroupEntries());
    w.grid().setCurrentCell(3, 2);
    clipboard.selectRows();
    QCOMPARE(w.grid().mode(), EntryTableView::Mode::Row);
    // Row 2 comes from the current cell, column 3 of row 2; the selection spans columns 1 to 6.
    QCOMPARE(w.grid().selection(), (GridRect{1, 2, 6, 2}));
    clipboard.selectAll();
    QCOMPARE(w.grid().selection(), (GridRect{1, 1, 6, 3}));
  }

  void anEmptyClipboardPastesNothing() {
    EditWindow w;
    w.show(CategoryView::Group, threeGroupEntries());
    TableClipboard clipboard(w.grid(), w.host);
    QCOMPARE(clipboard.pasteText(true), 0);
    QCOMPARE(clipboard.pasteText(false), 0);
    QCOMPARE(w.table().visibleEntryCount(), 3);
    QCOMPARE(w.table().state(), ModifiedState::Clean);
  }
};

QTEST_MAIN(TestTableClipboard)
#include "tst_table_clipboard.moc"
