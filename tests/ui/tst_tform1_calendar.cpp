// The main window's calendar wired to its table, report and entry dialog.

#include "calendar/widget/tcalendar97.h"
#include "core/clock.h"
#include "core/day_number.h"
#include "core/holiday_rows.h"
#include "ui/dialogs.h"
#include "ui/tform1.h"
#include "ui/tform4.h"
#include "ui/tstringgridx.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>
#include <functional>

using namespace festorin;
using festorin::ui::TForm1;

// The clock is fixed at 10 March 2002 and handed to each window, so no result depends on the day
// the tests are run.
class TestForm1Calendar : public QObject {
  Q_OBJECT
  FixedClock clock{double(dayNumber(2002, 3, 10))};

  // Has to be called before the action that opens the dialog, because that action returns only
  // once the dialog is closed. The timer fires from the dialog's own event loop and runs inDialog
  // there. If the dialog is still open afterwards, BitBtn2 closes it; otherwise the test would
  // hang.
  static void whenDialogOpens(TForm1& form, std::function<void()> inDialog) {
    QTimer::singleShot(0, &form, [&form, inDialog] {
      QTRY_VERIFY(form.Form4()->isVisible());
      inDialog();
      if (form.Form4()->isVisible())
        form.Form4()->BitBtn2->click();
    });
  }
  // Gives a point near the middle of the day's cell. Day 1 is in firstCell, so day 5 is four cells
  // further on.
  static QPoint dayPoint(const calendar::TCalendar97& c, int day) {
    const calendar::CalendarModel& m = c.model();
    const calendar::Rect r = m.layout().cellRect(m.firstCell() + day - 1);
    return {(r.left + r.right) / 2 + 1, (r.top + r.bottom) / 2 + 1};
  }

private slots:
  void init() { ui::Dialogs::reset(); }

  void menuItemsOpenTheEntryDialog() {
    TForm1 form(clock);
    Row anna;
    anna[ColFirstName] = "Anna";
    anna[ColCategory] = "G";
    anna[ColInternalDate] = "17.12.1961";
    form.entries().appendEntry(anna);
    form.entries().numberRows();
    // Puts the current cell on Anna, so that the two edit items have an entry to work on.
    form.StringGrid1->setCurrentCell(1, 1);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    for (QAction* item : {form.Neuer2, form.neu1, form.Eintragbearbeiten1, form.Bearbeiten2}) {
      QString caption;
      whenDialogOpens(form, [&] { caption = form.Form4()->windowTitle(); });
      // trigger() does nothing on a disabled action, and the timer would then wait for a dialog
      // that does not come.
      item->setEnabled(true);
      item->trigger();
      const bool editing = item == form.Eintragbearbeiten1 || item == form.Bearbeiten2;
      QCOMPARE(caption, QString(editing ? "Termin bearbeiten" : "neuer Termin"));
    }
  }

  void monthShowsTheDefaultHolidays() {
    TForm1 form(clock);
    GenFeiertage(form.entries(), form.dateFormat());
    form.entries().numberRows();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.SetCalDate(dayNumber(2001, 12, 10));
    // toRawText keeps the no-break space after "2.", which toPlainText would turn into an ordinary
    // one. In 2001 the first Sunday of Advent was 2 December.
    QVERIFY(form.RichEdit2->document()->toRawText().startsWith("2." + QString(QChar(0xA0)) +
                                                               "1.Advent;"));
    QCOMPARE(form.Calendar1->model().marks(0).size(), 6);
    // SetCalDate also stores the date as the remembered one.
    QCOMPARE(form.rememberedCalendarDate(), dayNumber(2001, 12, 10));
  }

  // A date typed into the new-entry row with the calendar completes it once it has a name.
  void calendarDateCompletesTheNewEntryRow() {
    TForm1 form(clock);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QVERIFY(!form.evaluationMode());
    EntryTable& table = form.entries();
    table.visible().setCell(ColFirstName, 1, "Erika");
    form.StringGrid1->setCurrentCell(1, 1);
    form.SetCalDate(dayNumber(2002, 3, 4));

    // The arrow key moves the calendar from 4 to 5 March, and this is the date the row takes over.
    QTest::keyClick(form.Calendar1, Qt::Key_Right);

    QCOMPARE(table.visible().cell(ColInternalDate, 1), std::string("05.03.2002"));
    // The completed row gets its number in the marker column, and from now on it counts as an
    // entry.
    QCOMPARE(table.visible().cell(ColMarker, 1), std::string("1"));
    QCOMPARE(table.visibleEntryCount(), 1);
    QCOMPARE(table.state(), ModifiedState::Modified);
  }

  void rightClickInTheReportAddsAnEntry() {
    TForm1 form(clock);
    form.RichEdit1->show(); // the report is shown
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.SetCalDate(dayNumber(2002, 3, 10));
    whenDialogOpens(form, [&] {
      // The dialog offers the day that was clicked, not the selected 10 March. It shows no year,
      // but the stored date further down has 2002.
      QCOMPARE(form.Form4()->Edit1->text(), QString("05.03."));
      form.Form4()->Edit3->setText("Erika");
      form.Form4()->Edit4->setText("Muster");
      form.Form4()->BitBtn1->click();
    });

    // The point is worked out after SetCalDate, because the cell of a day depends on the month
    // shown.
    const QPoint day5 = dayPoint(*form.Calendar1, 5);
    QTest::mousePress(form.Calendar1, Qt::RightButton, {}, day5);
    QTest::mouseRelease(form.Calendar1, Qt::RightButton, {}, day5);

    const EntryTable& table = form.entries();
    QCOMPARE(table.visibleEntryCount(), 1);
    QCOMPARE(table.visible().cell(ColInternalDate, 1), std::string("05.03.2002"));
    // The right click only picks a day for the new entry; the calendar's own date stays at 10
    // March.
    QCOMPARE(form.Calendar1->Date(), dayNumber(2002, 3, 10));
    QCOMPARE(form.Calendar1->model().marks(1).size(), 1); // marked at once
    // The report already contains the new name, without a call from the test to refresh it.
    QVERIFY(form.RichEdit1->toPlainText().contains("Erika"));
  }
};

QTEST_MAIN(TestForm1Calendar)
#include "tst_tform1_calendar.moc"
