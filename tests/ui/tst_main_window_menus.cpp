// The menus of the main window in both view modes, the captions set as a menu opens, the
// header hints, the picture button and the focus rules.

#include "tests/ui/find_widget.h"
#include "tests/ui/test_program_folder.h"
#include "ui/dialogs.h"
#include "ui/entry_table_view.h"
#include "ui/help_window.h"
#include "ui/main_window.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextEdit>
#include <QTimer>
#include <QToolTip>
#include <QTreeWidget>
#include <QWidget>
#include <QtTest>

using festorin::test::ProgramFolder;
using festorin::test::widget;
using festorin::ui::CalendarControl;
using festorin::ui::EntryTableView;
using festorin::ui::MainWindow;

namespace {

// What a view switch may change in an action, held as one value. The defaulted comparison lets a
// single QCOMPARE check caption, shortcut and enabled state together.
struct ItemState {
  QString caption;
  QKeySequence keys;
  bool enabled;
  bool operator==(const ItemState&) const = default;
};

// Looks the action up by object name. An unknown name gives the caption "missing", so a misspelt
// or removed action fails the comparison with a readable text instead of dereferencing null.
ItemState stateOf(const MainWindow& form, const char* name) {
  const auto* action = form.findChild<QAction*>(name);
  if (!action)
    return {"missing", {}, false};
  return {action->text(), action->shortcut(), action->isEnabled()};
}

} // namespace

namespace QTest {
// QCOMPARE prints a mismatch through this, e.g. "&Speichern [Ctrl+S] on". QTest releases the text
// with delete[], hence the qstrdup copy.
template <> char* toString(const ItemState& s) {
  return qstrdup(qPrintable(
      QString("%1 [%2] %3").arg(s.caption, s.keys.toString(), s.enabled ? "on" : "off")));
}
} // namespace QTest

// Every test, and every data row, gets a window of its own, which starts in the report; F4 leads
// to the table and back. Most tests emit a menu's aboutToShow or trigger an action directly, then
// read the captions, hints and widgets that result.
class TestMainWindowMenus : public QObject {
  Q_OBJECT

  std::unique_ptr<festorin::test::StartedWindow> started;
  // Both pointers are borrowed from started: init sets them, and they dangle once cleanup has
  // destroyed it. Nothing may use them outside a test function.
  ProgramFolder* folder = nullptr;
  MainWindow* form = nullptr;

  // Runs what is bound to the menu's opening without a popup on the screen, which would take the
  // keys and clicks that follow.
  void openEditMenu() { emit widget<QMenu>(*form, "editMenu")->aboutToShow(); }

  // Both bounds are included and rows count from 1, so (2, 4) selects three rows. The selection
  // reaches over columns 1 to 6.
  void selectRows(int top, int bottom) {
    EntryTableView* grid = widget<EntryTableView>(*form, "entryView");
    grid->setMode(EntryTableView::Mode::Row);
    grid->setCurrentCell(1, top);
    grid->setSelection({1, top, 6, bottom});
  }

  // x is in the coordinates of the header's viewport, as sectionViewportPosition gives it.
  void moveOverHeader(int x) {
    QHeaderView* header = widget<EntryTableView>(*form, "entryView")->horizontalHeader();
    QTest::mouseMove(header->viewport(), QPoint(x, 10));
  }

private slots:
  // Queued answers, recorded messages and the clipboard outlive a window, so they are emptied
  // before the next one starts. If the start fails, QVERIFY marks init as failed and QTest skips
  // the test function, so the null pointers are not used.
  void init() {
    festorin::ui::Dialogs::reset();
    QGuiApplication::clipboard()->clear();
    started = std::make_unique<festorin::test::StartedWindow>();
    QVERIFY(started->start());
    folder = &started->folder;
    form = started->form.get();
  }

  void cleanup() { started.reset(); }

  // Each row holds the state expected at the start, after the first F4 and after the second. The
  // third column is needed because coming back to the report does not restore every shortcut.
  void itemsFollowTheViewMode_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<ItemState>("report");
    QTest::addColumn<ItemState>("table");
    QTest::addColumn<ItemState>("reportAgain");
    // The caption is the same in all three states. With keysStay the table's shortcut is expected
    // to remain after the return to the report; otherwise the first report state must come back
    // whole.
    const auto row = [](const char* name, const char* caption, QKeySequence inReport,
                        QKeySequence inTable, bool onInReport, bool onInTable,
                        bool keysStay = false) {
      const QString text = QString::fromUtf8(caption);
      QTest::newRow(name) << QString(name) << ItemState{text, inReport, onInReport}
                          << ItemState{text, inTable, onInTable}
                          << ItemState{text, keysStay ? inTable : inReport, onInReport};
    };
    const QKeySequence none;
    row("saveAction", "&Speichern", QKeySequence("Ctrl+S"), QKeySequence("Ctrl+S"), true, true);
    row("printAction", "&Drucken...", none, none, false, true);
    row("importAction", "&Importieren...", none, none, false, true);
    row("exportAction", "&Exportieren...", none, none, false, true);
    row("vcardImportAction", "&vCard importieren...", none, none, false, true);
    row("calendarExportAction", "Als i&Calendar exportieren...", none, none, false, true);
    row("optionsAction", "&Optionen...", none, none, true, true);
    // Escape belongs to this action only in the report: in the table it takes back what was typed
    // into a cell, so the shortcut there is Ctrl+Q.
    row("quitAction", "&Beenden", Qt::Key_Escape, QKeySequence("Ctrl+Q"), true, true);
    row("newEntryAction", "&Neuer Eintrag...", none, none, true, true);
    row("editEntryAction", "Eintrag &bearbeiten...", none, none, false, true);
    row("deleteRowAction", "&Zeile löschen", Qt::Key_F8, Qt::Key_F8, false, true);
    // The one action with keysStay: no shortcut at the start, Shift+Space in the table, and still
    // Shift+Space back in the report, although it is disabled there.
    row("selectRowsAction", "&Ganze Zeile markieren", none, QKeySequence("Shift+Space"), false,
        true, true);
    row("selectAllAction", "Alles markieren", QKeySequence("Ctrl+A"), QKeySequence("Ctrl+A"), false,
        true);
    row("cutAction", "Aus&schneiden", none, none, false, true);
    row("copyAction", "&Kopieren", none, none, false, true);
    row("copyAllAction", "&Alles kopieren", none, none, false, true);
    row("pasteAction", "&Einfügen", none, none, false, true);
    row("findAction", "&Suchen...", QKeySequence("Ctrl+F"), QKeySequence("Ctrl+F"), false, true);
    row("findNextAction", "&Weitersuchen", Qt::Key_F3, Qt::Key_F3, false, true);
    row("switchViewAction", "&Ansicht", Qt::Key_F4, Qt::Key_F4, true, true);
    row("exitAction", "E&xit", QKeySequence("Ctrl+Q"), QKeySequence("Ctrl+Q"), true, true);
    row("helpAction", "Hilfe", Qt::Key_F1, Qt::Key_F1, true, true);
    row("aboutAction", "I&nfo...", none, none, true, true);
    // The cell actions are enabled in both views, even where their namesakes above are not:
    // findAction is off in the report, cellFindAction is on.
    row("cellEditEntryAction", "&Bearbeiten...", none, none, true, true);
    row("cellNewEntryAction", "&Neu...", none, none, true, true);
    row("cellFindAction", "&Suchen", QKeySequence("Ctrl+F"), QKeySequence("Ctrl+F"), true, true);
    row("cellFindNextAction", "&Weitersuchen", Qt::Key_F3, Qt::Key_F3, true, true);
  }

  void itemsFollowTheViewMode() {
    QFETCH(QString, name);
    QFETCH(ItemState, report);
    QFETCH(ItemState, table);
    QFETCH(ItemState, reportAgain);
    // Kept in a variable because stateOf takes a plain char pointer, which is valid only as long
    // as this array lives.
    const QByteArray item = name.toLatin1();
    QCOMPARE(stateOf(*form, item), report);
    QTest::keyClick(form, Qt::Key_F4);
    QCOMPARE(stateOf(*form, item), table);
    QTest::keyClick(form, Qt::Key_F4);
    QCOMPARE(stateOf(*form, item), reportAgain);
  }

  void theEditMenuCountsTheClipboardAndTheSelection() {
    // One entry as a tab-separated line with its line end. The paste caption must count it as one
    // line, not take the end for a second, empty one.
    QGuiApplication::clipboard()->setText("Eva\tNeu\t01.05.1980\t\t\r\n");
    openEditMenu(); // nothing changes while the report is shown
    QVERIFY(!widget<QAction>(*form, "pasteAction")->isEnabled());

    QTest::keyClick(form, Qt::Key_F4);
    // Rows 2 to 4 give the "3 Zeilen" of the copy caption. The table has four entries, and "4
    // Zeilen" for copying all leaves out the new-entry row below them.
    selectRows(2, 4);
    openEditMenu();
    QCOMPARE(widget<QAction>(*form, "pasteAction")->text(), QString("&Einfügen (eine Zeile)"));
    QVERIFY(widget<QAction>(*form, "pasteAction")->isEnabled());
    QCOMPARE(widget<QAction>(*form, "copyAction")->text(), QString("&Kopieren (3 Zeilen)"));
    QCOMPARE(widget<QAction>(*form, "copyAllAction")->text(),
             QString("&Alles kopieren (4 Zeilen)"));
    QVERIFY(widget<QAction>(*form, "cutAction")->isEnabled());
    // The row menu shows the same items.
    QCOMPARE(widget<QMenu>(*form, "rowMenu")->actions(),
             (QList<QAction*>{
                 // The list compares pointers and order, so the row menu must hold the very same
                 // QAction objects; captions set for one menu then hold for the other.
                 widget<QAction>(*form, "cutAction"), widget<QAction>(*form, "copyAction"),
                 widget<QAction>(*form, "copyAllAction"), widget<QAction>(*form, "pasteAction")}));

    // The row menu opens with only the new-entry row selected and an empty clipboard.
    QGuiApplication::clipboard()->clear();
    // Row 5 follows the four entries and has nothing to copy or cut, while copying all does not
    // depend on the selection and stays enabled.
    selectRows(5, 5);
    emit widget<QMenu>(*form, "rowMenu")->aboutToShow();
    QVERIFY(!widget<QAction>(*form, "pasteAction")->isEnabled());
    QCOMPARE(widget<QAction>(*form, "pasteAction")->text(),
             QString("&Einfügen (eine Zeile)")); // kept while disabled
    QVERIFY(!widget<QAction>(*form, "copyAction")->isEnabled() &&
            !widget<QAction>(*form, "cutAction")->isEnabled());
    QVERIFY(widget<QAction>(*form, "copyAllAction")->isEnabled());
  }

  void theCellMenuNamesItsSortAndTheRowItDeletes() {
    QTest::keyClick(form, Qt::Key_F4);
    // Column 1, row 2: the sort caption takes its name from the column, the delete caption from
    // the first and last name in the row.
    widget<EntryTableView>(*form, "entryView")->setCurrentCell(1, 2);
    emit widget<QMenu>(*form, "cellMenu")->aboutToShow();
    QCOMPARE(widget<QAction>(*form, "cellSortAction")->text(), QString("S&ortieren nach Vorname"));
    QCOMPARE(widget<QAction>(*form, "cellDeleteRowAction")->text(),
             QString("Zeile Anna Beispiel &löschen"));

    // Column 3 is the date. The caption is read only after aboutToShow, since it is set when the
    // menu opens and not by the sort itself.
    widget<EntryTableView>(*form, "entryView")->setCurrentCell(3, 1);
    widget<QAction>(*form, "cellSortAction")->trigger();
    widget<QAction>(*form, "cellSortAction")
        ->trigger(); // descending by the date: the menu offers the month order next
    emit widget<QMenu>(*form, "cellMenu")->aboutToShow();
    QCOMPARE(widget<QAction>(*form, "cellSortAction")->text(), QString("Sortieren nach Monat"));

    // The second top-level item of the tree switches to the holidays, where the same column 1 is
    // named Feiertag instead of Vorname.
    widget<QTreeWidget>(*form, "categoryTree")
        ->setCurrentItem(widget<QTreeWidget>(*form, "categoryTree")->topLevelItem(1));
    widget<EntryTableView>(*form, "entryView")->setCurrentCell(1, 1);
    emit widget<QMenu>(*form, "cellMenu")->aboutToShow();
    QCOMPARE(widget<QAction>(*form, "cellSortAction")->text(), QString("S&ortieren nach Feiertag"));
  }

  void theHeaderRowExplainsItself() {
    QTest::keyClick(form, Qt::Key_F4);
    EntryTableView* grid = widget<EntryTableView>(*form, "entryView");
    // Header sections count from 0 but table columns from 1: section 1 is column 2, the name. Its
    // middle offers sorting, the last pixel before its right border the width.
    const int left = grid->horizontalHeader()->sectionViewportPosition(1); // column 2
    moveOverHeader(left + grid->colWidth(2) / 2);
    QCOMPARE(grid->toolTip(), QString("Sortieren nach Name"));
    // Shown by hand so that there is a visible tip which the move to the border must take away.
    QToolTip::showText(grid->mapToGlobal(QPoint(100, 10)), grid->toolTip(), grid);
    moveOverHeader(left + grid->colWidth(2) - 1);
    QCOMPARE(grid->toolTip(), QString("Spaltenbreite"));
    QTRY_VERIFY(!QToolTip::isVisible()); // replaced at once

    QTest::mouseMove(grid->verticalHeader()->viewport(), QPoint(10, 30));
    QCOMPARE(grid->toolTip(), QString("Zeile auswählen"));
    QTest::mouseMove(grid->viewport(), QPoint(30, 30));
    QCOMPARE(grid->toolTip(), QString());

    QWidget* corner = grid->childAt(2, 2);
    QTest::mouseMove(corner, QPoint(5, 5));
    QCOMPARE(grid->toolTip(), QString());
    form->entries().setModify(true);
    // One pixel further than before, since a repeated position need not bring a new mouse move.
    // The corner has a hint only while there are changes to save.
    QTest::mouseMove(corner, QPoint(6, 6));
    QCOMPARE(grid->toolTip(), QString("Speichern"));
  }

  // The mouse events go to the panel, not to the label, which is hidden while its pressed picture
  // shows. The button chooses the action, and only a release inside the picture carries it out:
  // left closes, right switches the view.
  void thePictureButtonSwitchesOrCloses() {
    QWidget* panel = widget<QWidget>(*form, "leftColumn");
    const QPoint inside = widget<QLabel>(*form, "pictureButton")->geometry().center();
    const QPoint outside =
        widget<QLabel>(*form, "pictureButton")->geometry().topLeft() - QPoint(5, 5);

    QTest::mousePress(panel, Qt::LeftButton, {}, inside);
    QVERIFY(widget<QLabel>(*form, "exitPressedPicture")->isVisible() &&
            widget<QLabel>(*form, "pictureButton")->isHidden());
    // Released five pixels beyond the corner, the press is called off: the normal picture returns
    // and the report stays.
    QTest::mouseRelease(panel, Qt::LeftButton, {}, outside);
    QVERIFY(widget<QLabel>(*form, "pictureButton")->isVisible() &&
            widget<QLabel>(*form, "exitPressedPicture")->isHidden() &&
            widget<QLabel>(*form, "editPressedPicture")->isHidden());
    QVERIFY(form->evaluationMode());

    QTest::mousePress(panel, Qt::RightButton, {}, inside);
    QVERIFY(widget<QLabel>(*form, "editPressedPicture")->isVisible() &&
            widget<QLabel>(*form, "pictureButton")->isHidden());
    QTest::mouseRelease(panel, Qt::RightButton, {}, inside);
    QVERIFY(!form->evaluationMode());
    QVERIFY(widget<QLabel>(*form, "editPressedPicture")->isHidden() &&
            widget<QTreeWidget>(*form, "categoryTree")->isVisible());

    // Back to the report first, so that the left click is tried from the view the window starts
    // in.
    QTest::keyClick(form, Qt::Key_F4);
    QTest::mousePress(panel, Qt::LeftButton, {}, inside);
    QTest::mouseRelease(panel, Qt::LeftButton, {}, inside);
    QVERIFY(!form->isVisible());
  }

  // OK in the options dialog writes the private file and builds the report anew.
  void optionsOkSavesThePrivateFileAndRebuildsTheReport() {
    const QByteArray before = folder->read(folder->privateFile());
    // Kept only for its address: a report built anew comes in another document, so a changed
    // pointer shows the rebuild even when the text is the same.
    QTextDocument* shownReport = widget<QPlainTextEdit>(*form, "reportView")->document();
    // Must be set up before the trigger, which does not return until the dialog is closed; the
    // timer fires in the dialog's own event loop and presses OK there.
    QTimer::singleShot(0, this, [] {
      QWidget* dialog = QApplication::activeModalWidget();
      QVERIFY(dialog);
      dialog->findChild<QPushButton*>("okButton")->click();
    });
    widget<QAction>(*form, "optionsAction")->trigger();
    const QByteArray after = folder->read(folder->privateFile());
    QVERIFY(after != before);
    QVERIFY(after.contains("ProgLoc=" + QFile::encodeName(folder->path("festorin"))));
    QVERIFY(widget<QPlainTextEdit>(*form, "reportView")->document() != shownReport);
    QCOMPARE(widget<QPlainTextEdit>(*form, "reportView")->document()->blockCount(), 4);
  }

  // The settings could not be saved: the program goes on, and closing asks to save them.
  void optionsOkWhoseSaveFailsKeepsTheProgram() {
    QSignalSpy ends(form, &MainWindow::programEnds);
    // With its folder gone the private file cannot be written, so OK must lead to exactly one
    // error box, answered by the Ok queued below.
    QVERIFY(QDir(folder->dir.path()).removeRecursively());
    QTimer::singleShot(0, this, [] {
      QWidget* dialog = QApplication::activeModalWidget();
      QVERIFY(dialog);
      dialog->findChild<QPushButton*>("okButton")->click();
    });
    festorin::ui::Dialogs::pushAnswer(QMessageBox::Ok);
    widget<QAction>(*form, "optionsAction")->trigger();
    QCOMPARE(festorin::ui::Dialogs::shownMessages().size(), std::size_t(1));
    QVERIFY(
        festorin::ui::Dialogs::shownMessages()[0].text.contains("konnte nicht geschrieben werden"));
    QCOMPARE(ends.size(), 0);
    QVERIFY(form->entries().markerShown());

    // The folder is made again so that the save agreed to with Yes can succeed on closing.
    QVERIFY(QDir().mkpath(folder->dir.path()));
    festorin::ui::Dialogs::pushAnswer(QMessageBox::Yes);
    QVERIFY(form->close());
    QVERIFY(folder->read(folder->privateFile()).contains("[Festorin-Option]"));
  }

  void f1OpensTheHelpAsANormalWindow() {
    // Switched on first, so that the last check proves F1 turned it off; a main window kept on top
    // could cover the help.
    form->setStayOnTop(true);
    QTest::keyClick(form, Qt::Key_F1);
    auto* help = form->findChild<festorin::ui::HelpWindow*>();
    QVERIFY(help && help->isVisible());
    QVERIFY(!form->stayOnTop());
  }

  // The list does not keep the focus it is given. QTRY_COMPARE lets events run until the calendar
  // has it.
  void theDayListPassesTheFocusToTheCalendar() {
    widget<QTextEdit>(*form, "holidayList")->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), widget<CalendarControl>(*form, "calendar"));
  }
};

QTEST_MAIN(TestMainWindowMenus)
#include "tst_main_window_menus.moc"
#include "ui/calendar_control.h"
