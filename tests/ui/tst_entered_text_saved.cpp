// Text with control characters typed and pasted into the window's table, saved and read at the
// next start: a Ctrl-Z in a cell must not cut the group file short.

#include "tests/ui/find_widget.h"
#include "tests/ui/test_program_folder.h"
#include "ui/dialogs.h"
#include "ui/entry_table_view.h"
#include "ui/main_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QtTest>

using namespace festorin;
using festorin::test::shownColumn;
using festorin::test::StartedWindow;
using festorin::test::widget;
using festorin::ui::Dialogs;
using festorin::ui::EntryTableView;
using festorin::ui::MainWindow;

namespace {

const QString kCutting = QString("X") + QChar(26) + "Y";

int rowOf(MainWindow& form, const QString& firstName) {
  return static_cast<int>(shownColumn(form).indexOf(firstName)) + 1;
}

// Opens the cell's editor with F2, as the user would, and returns it.
QLineEdit* openEditor(MainWindow& form, int col, int row) {
  widget<EntryTableView>(form, "entryView")->setCurrentCell(col, row);
  QTest::keyClick(widget<EntryTableView>(form, "entryView"), Qt::Key_F2);
  return qobject_cast<QLineEdit*>(QApplication::focusWidget());
}

} // namespace

class TestEnteredTextSaved : public QObject {
  Q_OBJECT
private slots:
  void init() { Dialogs::reset(); }

  void controlCharactersNeverReachTheGroupFile() {
    StartedWindow started;
    QVERIFY(started.start());
    MainWindow& form = *started.form;
    QTest::keyClick(&form, Qt::Key_F4);
    QGuiApplication::clipboard()->setText(kCutting);

    // Pasted into the cell's editor with Ctrl+V.
    const int clara = rowOf(form, "Clara");
    QLineEdit* editor = openEditor(form, ColEvent, clara);
    QVERIFY(editor);
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_Return);
    QCOMPARE(form.entries().visible().cell(ColEvent, clara), std::string("X?Y"));

    // Typed: an input method commits the text into the editor.
    const int anna = rowOf(form, "Anna");
    editor = openEditor(form, ColInfo, anna);
    QVERIFY(editor);
    QInputMethodEvent typed;
    typed.setCommitString(kCutting);
    QApplication::sendEvent(editor, &typed);
    QTest::keyClick(editor, Qt::Key_Return);
    QCOMPARE(form.entries().visible().cell(ColInfo, anna), std::string("X?Y"));

    // Pasted as a row with "Einfügen".
    QGuiApplication::clipboard()->setText("Neu\t" + kCutting + "\t1.2.70\r\n");
    widget<QAction>(form, "pasteAction")->trigger();
    QCOMPARE(form.entries().visible().cell(ColName, rowOf(form, "Neu")), std::string("X?Y"));

    widget<QAction>(form, "saveAction")->trigger();
    QVERIFY(Dialogs::shownMessages().empty());
    QVERIFY(!started.folder.read(started.folder.groupFile()).contains(char(26)));
    started.form.reset();

    // Every entry and holiday is there at the next start.
    const std::unique_ptr<MainWindow> again = started.folder.start();
    QVERIFY(again);
    QTest::keyClick(again.get(), Qt::Key_F4);
    QCOMPARE(shownColumn(*again).size(), 5);
    QCOMPARE(again->entries().visible().cell(ColEvent, rowOf(*again, "Clara")), std::string("X?Y"));
    QCOMPARE(again->entries().visible().cell(ColInfo, rowOf(*again, "Anna")), std::string("X?Y"));
    QCOMPARE(again->entries().visible().cell(ColName, rowOf(*again, "Neu")), std::string("X?Y"));
    int holidays = 0;
    const Grid& parked = again->entries().parked();
    for (int r = 0; r < parked.rowCount() - 1; ++r)
      holidays += parked.cell(ColCategory, r) == "F";
    QCOMPARE(holidays, 2);
    QVERIFY(Dialogs::shownMessages().empty());
  }
};

QTEST_MAIN(TestEnteredTextSaved)
#include "tst_entered_text_saved.moc"
