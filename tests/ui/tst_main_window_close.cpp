// Saving from the window and closing it with the question whether to save.

#include "core/writer_lock.h"
#include "tests/ui/find_widget.h"
#include "tests/ui/test_program_folder.h"
#include "tests/ui/window_input.h"
#include "ui/dialogs.h"
#include "ui/entry_table_model.h"
#include "ui/entry_table_view.h"
#include "ui/main_window.h"

#include <QAction>
#include <QDir>
#include <QHeaderView>
#include <QSignalSpy>
#include <QtTest>

using festorin::ColDate;
using festorin::ColEvent;
using festorin::ColFirstName;
using festorin::ColInfo;
using festorin::ModifiedState;
using festorin::test::at;
using festorin::test::clickCell;
using festorin::test::clickRowMarker;
using festorin::test::key;
using festorin::test::ProgramFolder;
using festorin::test::sourceData;
using festorin::test::type;
using festorin::test::widget;
using festorin::ui::Dialogs;
using festorin::ui::EntryTableView;
using festorin::ui::MainWindow;
using festorin::ui::MessageKind;

// Each test gets a freshly started window on its own program folder, makes a change, and queues
// the answers before closing or saving, since the questions come up inside those calls. The files
// are then read back and compared with their bytes from the start or with a stored sample.
class TestMainWindowClose : public QObject {
  Q_OBJECT

  std::unique_ptr<festorin::test::StartedWindow> started;
  // This pointer and form are borrowed from the object that started owns. They are valid from
  // init() until cleanup() and must not be deleted.
  ProgramFolder* folder = nullptr;
  MainWindow* form = nullptr;
  // The file contents right after the start; an unchanged file later proves that nothing was
  // written.
  QByteArray groupBefore;
  QByteArray privateBefore;

  // In the table, Anna's event typed in but not yet committed by leaving the cell: a pending
  // change.
  void typeAnnasEvent() {
    // F4 switches from the report to the table. The value then goes in through the model, with no
    // editor involved, and setModify(false) leaves the table in the Pending state that the cancel
    // test checks for.
    QTest::keyClick(form, Qt::Key_F4);
    festorin::ui::EntryTableModel* model = widget<EntryTableView>(*form, "entryView")->tableModel();
    QVERIFY(model->setData(model->indexOf(ColEvent, 2), "Jubiläum", Qt::EditRole));
    form->entries().setModify(false);
  }

  // Collects only the yes-no-cancel questions and leaves out warnings and errors. Because the
  // texts are joined, comparing with a single text also proves that the question came exactly
  // once.
  QString questionsAsked() const {
    QStringList texts;
    for (const auto& box : Dialogs::shownMessages())
      if (box.kind == MessageKind::Confirmation)
        texts << box.text;
    return texts.join("|");
  }

  // The list counts from 0 and the table's entries from 1, below the header. A name that isn't
  // shown gives -1 + 1 = 0, the header row.
  int rowOf(const char* firstName) const {
    return festorin::test::shownColumn(*form).indexOf(firstName) + 1;
  }
  std::string cell(int col, int row) const { return form->entries().visible().cell(col, row); }

  // In the table, "abc" typed into Clara's empty Info cell; the editor is still open.
  int typeIntoClarasInfo() {
    // F4 toggles the view, so this expects the report to be showing. The row is returned because
    // the tests check the same cell again later.
    key(form, Qt::Key_F4);
    const int clara = rowOf("Clara");
    clickCell(widget<EntryTableView>(*form, "entryView"), ColInfo, clara);
    type(form, "abc");
    return clara;
  }

  // The stored sample holds a fixed program path, while the test folder has its own. The path is
  // swapped in as file-system bytes so that the whole file can be compared byte for byte.
  QByteArray expectedPrivateFile() const {
    return sourceData("window_private.ini")
        .replace("ProgLoc=/opt/festorin/festorin",
                 "ProgLoc=" + QFile::encodeName(folder->path("festorin")));
  }

private slots:
  void init() {
    Dialogs::reset();
    started = std::make_unique<festorin::test::StartedWindow>();
    QVERIFY(started->start());
    folder = &started->folder;
    form = started->form.get();
    // Read after the start, so anything written while starting doesn't count as a change made by a
    // test.
    groupBefore = folder->read(folder->groupFile());
    privateBefore = folder->read(folder->privateFile());
  }

  // Destroys the window together with its folder object, so the next test begins with nothing left
  // from this one.
  void cleanup() { started.reset(); }

  void closingWithoutChangesAsksNothing() {
    QVERIFY(form->close());
    QVERIFY(Dialogs::shownMessages().empty());
    QCOMPARE(folder->read(folder->groupFile()), groupBefore);
  }

  void yesSavesBothFilesAndCloses() {
    typeAnnasEvent();
    // The question is asked inside close(), so the answer has to be queued beforehand.
    Dialogs::pushAnswer(QMessageBox::Yes);
    QVERIFY(form->close());
    QCOMPARE(questionsAsked(), QString("Möchten Sie die geänderten Daten speichern?"));
    QCOMPARE(folder->read(folder->groupFile()), sourceData("window_group_saved.ini"));
    QCOMPARE(folder->read(folder->privateFile()), expectedPrivateFile());
    QVERIFY(!form->entries().markerShown());
  }

  void noClosesWithoutSaving() {
    typeAnnasEvent();
    Dialogs::pushAnswer(QMessageBox::No);
    QVERIFY(form->close());
    QCOMPARE(folder->read(folder->groupFile()), groupBefore);
    QCOMPARE(folder->read(folder->privateFile()), privateBefore);
  }

  void cancelKeepsTheWindowAndTheChange() {
    typeAnnasEvent();
    Dialogs::pushAnswer(QMessageBox::Cancel);
    // close() returns false when the window refuses the close event, which is how Cancel shows
    // here.
    QVERIFY(!form->close());
    QVERIFY(form->isVisible());
    QCOMPARE(form->entries().visible().cell(ColEvent, 2), std::string("Jubiläum"));
    QVERIFY(form->entries().markerShown());
    // The change must still be Pending and neither saved nor dropped, or the next attempt to close
    // would not ask about it.
    QCOMPARE(form->entries().state(), ModifiedState::Pending);
    QCOMPARE(folder->read(folder->groupFile()), groupBefore);
  }

  void escClosesTheReportButNotTheTable() {
    QTest::keyClick(form, Qt::Key_F4);
    // In the table Esc must not end the program, as it is used there to take back typing. After
    // the second F4 the report is showing again, and the same key closes the window.
    QTest::keyClick(widget<EntryTableView>(*form, "entryView"), Qt::Key_Escape);
    QVERIFY(form->isVisible());
    QCOMPARE(widget<QAction>(*form, "quitAction")->shortcut(), QKeySequence("Ctrl+Q"));
    QTest::keyClick(form, Qt::Key_F4);
    QTest::keyClick(form, Qt::Key_Escape);
    QVERIFY(!form->isVisible());
  }

  // The table is showing here, the view in which Esc doesn't close the window, so leaving it by
  // keyboard depends on this shortcut.
  void ctrlQClosesInBothModes() {
    QTest::keyClick(form, Qt::Key_F4);
    QTest::keyClick(form, Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(!form->isVisible());
  }

  void theCornerCellSavesOnlyWhenMarked() {
    QTest::keyClick(form, Qt::Key_F4);
    // The corner cell is found by its position at the top left of the grid, not by a name.
    QWidget* corner = widget<EntryTableView>(*form, "entryView")->childAt(2, 2);
    QVERIFY(corner);
    QTest::mouseClick(corner, Qt::LeftButton, {}, QPoint(5, 5));
    // Nothing has been changed yet, so the click must leave the file alone. The same click after
    // the change below writes it.
    QCOMPARE(folder->read(folder->groupFile()), groupBefore);

    festorin::ui::EntryTableModel* model = widget<EntryTableView>(*form, "entryView")->tableModel();
    QVERIFY(model->setData(model->indexOf(ColEvent, 2), "Jubiläum", Qt::EditRole));
    form->entries().setModify(true);
    QTest::mouseClick(corner, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(folder->read(folder->groupFile()), sourceData("window_group_saved.ini"));
    QVERIFY(!form->entries().markerShown());
    // The save has cleared the change, so closing needs no question and no answer is queued.
    QVERIFY(form->close());
    QVERIFY(Dialogs::shownMessages().empty());
  }

  // Another user saved the group file meanwhile: this save keeps the private file, warns,
  // reads both files anew and still closes.
  void aConflictWarnsReloadsAndStillCloses() {
    typeAnnasEvent();
    // The first line names the user who saved, and the warning has to repeat that name. The file
    // has a single entry and no holidays, so a reload is easy to tell from the old table.
    const QByteArray other = QByteArray(";Erika\r\n[Festorin-Liste]\r\nEmil\tProbe\t01.01.1952\r\n"
                                        "\r\n[Feiertage]\r\n");
    folder->write(folder->groupFile(), other);
    // The file's time is set explicitly, so the test doesn't depend on how soon after the start
    // the write happens.
    ProgramFolder::setWritten(folder->groupFile(), at(2001, 12, 17, 9, 30));
    // The answers are used in the order of the boxes: Yes for the question, then Ok for the
    // warning, which is therefore message number 1.
    Dialogs::pushAnswer(QMessageBox::Yes);
    Dialogs::pushAnswer(QMessageBox::Ok);
    QVERIFY(form->close());
    QCOMPARE(Dialogs::shownMessages().size(), std::size_t(2));
    const auto& warning = Dialogs::shownMessages()[1];
    QCOMPARE(warning.kind, MessageKind::Warning);
    QVERIFY(warning.text.startsWith(
        "Änderungen konnten nicht gespeichert werden, statt dessen wurde die von Erika "));
    // The other user's file must stay as it is; the change typed here is not written over it.
    QCOMPARE(folder->read(folder->groupFile()), other);
    QCOMPARE(folder->read(folder->privateFile()), expectedPrivateFile());
    // Emil comes from the new group file. Dora isn't in that file, so she comes from the private
    // one.
    QCOMPARE(festorin::test::shownColumn(*form), (QStringList{"Emil", "Dora"}));
  }

  // Abbrechen leaves the editor open with its text: Esc still takes the typing back, and then
  // nothing is left to save.
  void cancellingTheQuestionLeavesTheEditAsItWas() {
    const int clara = typeIntoClarasInfo();
    Dialogs::pushAnswer(QMessageBox::Cancel);
    key(form, Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(form->isVisible());
    QCOMPARE(questionsAsked(), QString("Möchten Sie die geänderten Daten speichern?"));
    QVERIFY(form->cellEditorOpen());
    // The text is already in the table while the editor is open, so typing is written through as
    // it happens. Esc below therefore has to put back the empty value, not merely close the
    // editor.
    QCOMPARE(cell(ColInfo, clara), "abc");
    QCOMPARE(form->entries().state(), ModifiedState::Pending);

    key(form, Qt::Key_Escape);
    QCOMPARE(cell(ColInfo, clara), "");
    QVERIFY(!form->entries().markerShown());
    // No answer is queued this time, because with the typing taken back the window has nothing to
    // ask about.
    key(form, Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(!form->isVisible());
    QCOMPARE(folder->read(folder->groupFile()), groupBefore);
  }

  void cancellingTheQuestionLeavesAHalfTypedNewEntry() {
    key(form, Qt::Key_F4);
    // The number is noted before typing. If the question had turned the row into an entry, the
    // new-entry row would have moved on and the comparison below would fail.
    const int newRow = form->entries().newEntryRow();
    clickCell(widget<EntryTableView>(*form, "entryView"), ColDate, newRow);
    type(form, "05.03.1970");
    // Return commits the date, while the first name typed next stays in its open editor. The row
    // is one step from becoming an entry, which is the state that Cancel must not disturb.
    key(form, Qt::Key_Return);
    clickCell(widget<EntryTableView>(*form, "entryView"), ColFirstName, newRow);
    type(form, "Ida");
    // Recorded instead of spelled out: what counts is that Cancel leaves the state as it was.
    const ModifiedState state = form->entries().state();

    Dialogs::pushAnswer(QMessageBox::Cancel);
    key(form, Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(form->isVisible());
    QCOMPARE(form->entries().newEntryRow(), newRow);
    QVERIFY(form->entries().isNewEntryRow(newRow));
    QCOMPARE(cell(ColFirstName, newRow), "Ida");
    QVERIFY(form->cellEditorOpen());
    QCOMPARE(form->entries().state(), state);
  }

  void anEditorClosedWithoutACellMoveLeavesTheTableModified_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("a click on the row's marker") << "marker";
    QTest::newRow("a view switch and back") << "F4";
  }

  void anEditorClosedWithoutACellMoveLeavesTheTableModified() {
    QFETCH(QString, how);
    const int clara = typeIntoClarasInfo();
    if (how == "marker") {
      // Clicking the marker closes the editor without moving to another cell; the other row does
      // the same by switching the view twice.
      clickRowMarker(widget<EntryTableView>(*form, "entryView"), clara);
    } else {
      key(form, Qt::Key_F4);
      key(form, Qt::Key_F4);
    }
    QVERIFY(!form->cellEditorOpen());
    // Once the editor is closed, Esc must no longer take the text back. This differs from the open
    // editor in cancellingTheQuestionLeavesTheEditAsItWas.
    key(form, Qt::Key_Escape);
    // The row is looked up by name again, so the check holds wherever Clara's entry stands by now.
    QCOMPARE(cell(ColInfo, rowOf("Clara")), "abc");
    QCOMPARE(form->entries().state(), ModifiedState::Modified);
    QVERIFY(form->entries().markerShown());

    Dialogs::pushAnswer(QMessageBox::Yes);
    key(form, Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(!form->isVisible());
    QVERIFY(folder->read(folder->groupFile())
                .contains("Clara\tProbe\t02.01.1990\tHochzeitstag\tabc\r\n"));
  }

  // The user can remove the cause and save again: nothing typed is lost, and closing asks
  // until the changes are saved or given up.
  void aFailedSaveKeepsTheProgramTheTableAndTheMarker_data() {
    // Two causes that the test can remove again, each with the part of the error text that tells
    // it apart.
    QTest::addColumn<QString>("cause");
    QTest::addColumn<QString>("message");
    QTest::newRow("another saver holds the lock")
        << "lock"
        << "konnte aufgrund eines Zugriffsfehlers (-32) nicht geöffnet werden";
    QTest::newRow("the program folder is gone") << "folder"
                                                << "konnte nicht geschrieben werden";
  }

  void aFailedSaveKeepsTheProgramTheTableAndTheMarker() {
    QFETCH(QString, cause);
    QFETCH(QString, message);
    // Watches for the signal that would end the program. The count is compared with 0 after the
    // failed saves and the final close.
    QSignalSpy ends(form, &MainWindow::programEnds);
    const int clara = typeIntoClarasInfo();
    // Tab leaves the cell and commits the text, so the state checked after the failed save is
    // Modified and not Pending.
    key(form, Qt::Key_Tab);
    std::unique_ptr<festorin::WriterLock> lock;
    if (cause == "lock") {
      // The test itself plays the other saver. The pointer is declared outside the branch, so the
      // lock is held until release() further down.
      lock = std::make_unique<festorin::WriterLock>(folder->groupFile().toStdString());
      // If the lock were not really taken, the save would go through and the failure below would
      // be misleading.
      QCOMPARE(lock->tryTake(), festorin::WriterLock::Outcome::Taken);
    } else {
      QVERIFY(QDir(folder->dir.path()).removeRecursively());
    }

    Dialogs::pushAnswer(QMessageBox::Ok);
    key(form, Qt::Key_S, Qt::ControlModifier);
    // A save by Ctrl+S asks nothing; the error is the only message so far.
    QCOMPARE(Dialogs::shownMessages().size(), std::size_t(1));
    QCOMPARE(Dialogs::shownMessages()[0].kind, MessageKind::Error);
    QVERIFY(Dialogs::shownMessages()[0].text.startsWith("Die Datei "));
    QVERIFY2(Dialogs::shownMessages()[0].text.contains(message),
             qPrintable(Dialogs::shownMessages()[0].text));
    QVERIFY(form->isVisible());
    QCOMPARE(cell(ColInfo, clara), "abc");
    QVERIFY(form->entries().markerShown());
    QCOMPARE(form->entries().state(), ModifiedState::Modified);

    // Closing asks again; a save that fails again keeps the window.
    Dialogs::pushAnswer(QMessageBox::Yes);
    // Two boxes follow in a row: the question, answered with Yes, and the error from the save that
    // fails again.
    Dialogs::pushAnswer(QMessageBox::Ok);
    key(form, Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(form->isVisible());
    QCOMPARE(questionsAsked(), QString("Möchten Sie die geänderten Daten speichern?"));
    QVERIFY(form->entries().markerShown());

    // Removes the cause that was set up above. The folder comes back empty, so the next save has
    // to write the file from the table alone.
    if (lock)
      lock->release();
    else
      QVERIFY(QDir().mkpath(folder->dir.path()));
    key(form, Qt::Key_S, Qt::ControlModifier);
    QVERIFY(folder->read(folder->groupFile()).contains("\tHochzeitstag\tabc\r\n"));
    QVERIFY(!form->entries().markerShown());
    // The three are the first error, the question and the second error. The successful save adds
    // none, and the close after it asks nothing.
    QCOMPARE(Dialogs::shownMessages().size(), std::size_t(3));
    key(form, Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(!form->isVisible());
    QCOMPARE(ends.size(), 0);
  }
};

QTEST_MAIN(TestMainWindowClose)
#include "tst_main_window_close.moc"
