// The menus of the main window in both view modes, the captions set as a menu opens, the
// header hints, the picture button and the focus rules.

#include "tests/ui/test_program_folder.h"
#include "ui/dialogs.h"
#include "ui/tform1.h"
#include "ui/tform3.h"
#include "ui/tstringgridx.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextEdit>
#include <QTimer>
#include <QToolTip>
#include <QTreeWidget>
#include <QtTest>

using festorin::test::ProgramFolder;
using festorin::ui::TForm1;
using festorin::ui::TStringGridX;

namespace {

struct ItemState {
  QString caption;
  QKeySequence keys;
  bool enabled;
  bool operator==(const ItemState&) const = default;
};

ItemState stateOf(const TForm1& form, const char* name) {
  const auto* action = form.findChild<QAction*>(name);
  if (!action)
    return {"missing", {}, false};
  return {action->text(), action->shortcut(), action->isEnabled()};
}

} // namespace

namespace QTest {
template <> char* toString(const ItemState& s) {
  return qstrdup(qPrintable(
      QString("%1 [%2] %3").arg(s.caption, s.keys.toString(), s.enabled ? "on" : "off")));
}
} // namespace QTest

class TestMainWindowMenus : public QObject {
  Q_OBJECT

  std::unique_ptr<festorin::test::StartedWindow> started;
  ProgramFolder* folder = nullptr;
  TForm1* form = nullptr;

  void openEditMenu() { emit form->Bearbeiten1->aboutToShow(); }

  void selectRows(int top, int bottom) {
    TStringGridX* grid = form->StringGrid1;
    grid->setMode(TStringGridX::Mode::Row);
    grid->setCurrentCell(1, top);
    grid->setSelection({1, top, 6, bottom});
  }

  void moveOverHeader(int x) {
    QHeaderView* header = form->StringGrid1->horizontalHeader();
    QTest::mouseMove(header->viewport(), QPoint(x, 10));
  }

private slots:
  void init() {
    festorin::ui::Dialogs::reset();
    QGuiApplication::clipboard()->clear();
    started = std::make_unique<festorin::test::StartedWindow>();
    QVERIFY(started->start());
    folder = &started->folder;
    form = started->form.get();
  }

  void cleanup() { started.reset(); }

  void itemsFollowTheViewMode_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<ItemState>("report");
    QTest::addColumn<ItemState>("table");
    QTest::addColumn<ItemState>("reportAgain");
    const auto row = [](const char* name, const char* caption, QKeySequence inReport,
                        QKeySequence inTable, bool onInReport, bool onInTable,
                        bool keysStay = false) {
      const QString text = QString::fromUtf8(caption);
      QTest::newRow(name) << QString(name) << ItemState{text, inReport, onInReport}
                          << ItemState{text, inTable, onInTable}
                          << ItemState{text, keysStay ? inTable : inReport, onInReport};
    };
    const QKeySequence none;
    row("Speichern1", "&Speichern", QKeySequence("Ctrl+S"), QKeySequence("Ctrl+S"), true, true);
    row("Drucken1", "&Drucken...", none, none, false, true);
    row("Import1", "&Importieren...", none, none, false, true);
    row("Export1", "&Exportieren...", none, none, false, true);
    row("Optionen1", "&Optionen...", none, none, true, true);
    row("Beenden1", "&Beenden", Qt::Key_Escape, QKeySequence("Ctrl+Q"), true, true);
    row("Neuer2", "&Neuer Eintrag...", none, none, true, true);
    row("Eintragbearbeiten1", "Eintrag &bearbeiten...", none, none, false, true);
    row("Zeilelschen2", "&Zeile löschen", Qt::Key_F8, Qt::Key_F8, false, true);
    row("GanzeZeile1", "&Ganze Zeile markieren", none, QKeySequence("Shift+Space"), false, true,
        true);
    row("Allesmarkieren1", "Alles markieren", QKeySequence("Ctrl+A"), QKeySequence("Ctrl+A"), false,
        true);
    row("Ausschneiden1", "Aus&schneiden", none, none, false, true);
    row("Kopieren1", "&Kopieren", none, none, false, true);
    row("Alleskopieren1", "&Alles kopieren", none, none, false, true);
    row("Einfgen1", "&Einfügen", none, none, false, true);
    row("Suchen2", "&Suchen...", QKeySequence("Ctrl+F"), QKeySequence("Ctrl+F"), false, true);
    row("Weitersuchen2", "&Weitersuchen", Qt::Key_F3, Qt::Key_F3, false, true);
    row("Ansicht1", "&Ansicht", Qt::Key_F4, Qt::Key_F4, true, true);
    row("Exit1", "E&xit", QKeySequence("Ctrl+Q"), QKeySequence("Ctrl+Q"), true, true);
    row("Hilfe2", "Hilfe", Qt::Key_F1, Qt::Key_F1, true, true);
    row("ber1", "I&nfo...", none, none, true, true);
    row("Bearbeiten2", "&Bearbeiten...", none, none, true, true);
    row("neu1", "&Neu...", none, none, true, true);
    row("Suchen1", "&Suchen", QKeySequence("Ctrl+F"), QKeySequence("Ctrl+F"), true, true);
    row("Weitersuchen1", "&Weitersuchen", Qt::Key_F3, Qt::Key_F3, true, true);
    row("Ausschneiden2", "Aus&schneiden", none, none, true, true);
    row("Einfgen2", "&Einfügen", none, none, true, true);
  }

  void itemsFollowTheViewMode() {
    QFETCH(QString, name);
    QFETCH(ItemState, report);
    QFETCH(ItemState, table);
    QFETCH(ItemState, reportAgain);
    const QByteArray item = name.toLatin1();
    QCOMPARE(stateOf(*form, item), report);
    QTest::keyClick(form, Qt::Key_F4);
    QCOMPARE(stateOf(*form, item), table);
    QTest::keyClick(form, Qt::Key_F4);
    QCOMPARE(stateOf(*form, item), reportAgain);
  }

  void theEditMenuCountsTheClipboardAndTheSelection() {
    QGuiApplication::clipboard()->setText("Eva\tNeu\t01.05.1980\t\t\r\n");
    openEditMenu(); // nothing changes while the report is shown
    QVERIFY(!form->Einfgen1->isEnabled());

    QTest::keyClick(form, Qt::Key_F4);
    selectRows(2, 4);
    openEditMenu();
    QCOMPARE(form->Einfgen1->text(), QString("&Einfügen (eine Zeile)"));
    QCOMPARE(form->Einfgen2->text(), QString("&Einfügen (eine Zeile)"));
    QVERIFY(form->Einfgen1->isEnabled() && form->Einfgen2->isEnabled());
    QCOMPARE(form->Kopieren1->text(), QString("&Kopieren (3 Zeilen)"));
    QCOMPARE(form->Kopieren2->text(), QString("&Kopieren (3 Zeilen)"));
    QCOMPARE(form->Alleskopieren1->text(), QString("&Alles kopieren (4 Zeilen)"));
    QCOMPARE(form->Alleskopieren2->text(), QString("&Alles kopieren (4 Zeilen)"));
    QVERIFY(form->Ausschneiden1->isEnabled() && form->Ausschneiden2->isEnabled());

    // The row menu opens with only the new-entry row selected and an empty clipboard.
    QGuiApplication::clipboard()->clear();
    selectRows(5, 5);
    emit form->PopupMenu2->aboutToShow();
    QVERIFY(!form->Einfgen1->isEnabled() && !form->Einfgen2->isEnabled());
    QCOMPARE(form->Einfgen2->text(), QString("&Einfügen (eine Zeile)")); // kept while disabled
    QVERIFY(!form->Kopieren2->isEnabled() && !form->Ausschneiden2->isEnabled());
    QVERIFY(form->Alleskopieren2->isEnabled());
  }

  void theCellMenuNamesItsSortAndTheRowItDeletes() {
    QTest::keyClick(form, Qt::Key_F4);
    form->StringGrid1->setCurrentCell(1, 2);
    emit form->PopupMenu1->aboutToShow();
    QCOMPARE(form->Sortieren1->text(), QString("S&ortieren nach Vorname"));
    QCOMPARE(form->Zeilelschen1->text(), QString("Zeile Anna Beispiel &löschen"));

    form->StringGrid1->setCurrentCell(3, 1);
    form->Sortieren1->trigger();
    form->Sortieren1->trigger(); // descending by the date: the menu offers the month order next
    emit form->PopupMenu1->aboutToShow();
    QCOMPARE(form->Sortieren1->text(), QString("Sortieren nach Monat"));

    form->TreeView1->setCurrentItem(form->TreeView1->topLevelItem(1));
    form->StringGrid1->setCurrentCell(1, 1);
    emit form->PopupMenu1->aboutToShow();
    QCOMPARE(form->Sortieren1->text(), QString("S&ortieren nach Feiertag"));
  }

  void theHeaderRowExplainsItself() {
    QTest::keyClick(form, Qt::Key_F4);
    TStringGridX* grid = form->StringGrid1;
    const int left = grid->horizontalHeader()->sectionViewportPosition(1); // column 2
    moveOverHeader(left + grid->colWidth(2) / 2);
    QCOMPARE(grid->toolTip(), QString("Sortieren nach Name"));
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
    QTest::mouseMove(corner, QPoint(6, 6));
    QCOMPARE(grid->toolTip(), QString("Speichern"));
  }

  void thePictureButtonSwitchesOrCloses() {
    QWidget* panel = form->Panel1;
    const QPoint inside = form->Image1->geometry().center();
    const QPoint outside = form->Image1->geometry().topLeft() - QPoint(5, 5);

    QTest::mousePress(panel, Qt::LeftButton, {}, inside);
    QVERIFY(form->Image3->isVisible() && form->Image1->isHidden());
    QTest::mouseRelease(panel, Qt::LeftButton, {}, outside);
    QVERIFY(form->Image1->isVisible() && form->Image3->isHidden() && form->Image2->isHidden());
    QVERIFY(form->evaluationMode());

    QTest::mousePress(panel, Qt::RightButton, {}, inside);
    QVERIFY(form->Image2->isVisible() && form->Image1->isHidden());
    QTest::mouseRelease(panel, Qt::RightButton, {}, inside);
    QVERIFY(!form->evaluationMode());
    QVERIFY(form->Image2->isHidden() && form->TreeView1->isVisible());

    QTest::keyClick(form, Qt::Key_F4);
    QTest::mousePress(panel, Qt::LeftButton, {}, inside);
    QTest::mouseRelease(panel, Qt::LeftButton, {}, inside);
    QVERIFY(!form->isVisible());
  }

  // OK in the options dialog writes the private file and builds the report anew.
  void optionsOkSavesThePrivateFileAndRebuildsTheReport() {
    const QByteArray before = folder->read(folder->privateFile());
    QTextDocument* shownReport = form->RichEdit1->document();
    QTimer::singleShot(0, this, [] {
      QWidget* dialog = QApplication::activeModalWidget();
      QVERIFY(dialog);
      dialog->findChild<QPushButton*>("Button1")->click();
    });
    form->Optionen1->trigger();
    const QByteArray after = folder->read(folder->privateFile());
    QVERIFY(after != before);
    QVERIFY(after.contains("ProgLoc=" + QFile::encodeName(folder->path("festorin"))));
    QVERIFY(form->RichEdit1->document() != shownReport);
    QCOMPARE(form->RichEdit1->document()->blockCount(), 4);
  }

  // The settings could not be saved: the program goes on, and closing asks to save them.
  void optionsOkWhoseSaveFailsKeepsTheProgram() {
    QSignalSpy ends(form, &TForm1::programEnds);
    QVERIFY(QDir(folder->dir.path()).removeRecursively());
    QTimer::singleShot(0, this, [] {
      QWidget* dialog = QApplication::activeModalWidget();
      QVERIFY(dialog);
      dialog->findChild<QPushButton*>("Button1")->click();
    });
    festorin::ui::Dialogs::pushAnswer(QMessageBox::Ok);
    form->Optionen1->trigger();
    QCOMPARE(festorin::ui::Dialogs::shownMessages().size(), std::size_t(1));
    QVERIFY(
        festorin::ui::Dialogs::shownMessages()[0].text.contains("konnte nicht geschrieben werden"));
    QCOMPARE(ends.size(), 0);
    QVERIFY(form->entries().markerShown());

    QVERIFY(QDir().mkpath(folder->dir.path()));
    festorin::ui::Dialogs::pushAnswer(QMessageBox::Yes);
    QVERIFY(form->close());
    QVERIFY(folder->read(folder->privateFile()).contains("[Festorin-Option]"));
  }

  void f1OpensTheHelpAsANormalWindow() {
    form->setStayOnTop(true);
    QTest::keyClick(form, Qt::Key_F1);
    auto* help = form->findChild<festorin::ui::TForm3*>();
    QVERIFY(help && help->isVisible());
    QVERIFY(!form->stayOnTop());
  }

  void theDayListPassesTheFocusToTheCalendar() {
    form->RichEdit2->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), form->Calendar1);
  }
};

QTEST_MAIN(TestMainWindowMenus)
#include "tst_main_window_menus.moc"
