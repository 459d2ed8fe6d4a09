// The main window's calendar wired to its table, report and entry dialog.

#include "calendar/widget/month_calendar.h"
#include "core/clock.h"
#include "core/day_number.h"
#include "core/holiday_rows.h"
#include "tests/ui/find_widget.h"
#include "ui/dialogs.h"
#include "ui/entry_dialog.h"
#include "ui/entry_table_view.h"
#include "ui/main_window.h"

#include <QAction>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>
#include <functional>

using namespace festorin;
using festorin::test::widget;
using festorin::ui::CalendarControl;
using festorin::ui::EntryTableView;
using festorin::ui::MainWindow;

// The clock stands at 10 March 2002, so what the window takes as today doesn't depend on the day
// the tests run. Tests pass it to the MainWindow, which is created later and destroyed earlier
// than the clock member.
class TestMainWindowCalendar : public QObject {
  Q_OBJECT
  FixedClock clock{double(dayNumber(2002, 3, 10))};

  // Call this before the action that opens the dialog: that call returns only after the dialog is
  // closed, so the steps have to be waiting in the event loop already. If inDialog leaves the
  // dialog open, it is cancelled here, as otherwise the test would stay inside it.
  static void whenDialogOpens(MainWindow& form, std::function<void()> inDialog) {
    // The function is copied into the timer's lambda because the parameter is gone by the time it
    // fires. With the form as context object, nothing is called after the form is destroyed.
    QTimer::singleShot(0, &form, [&form, inDialog] {
      QTRY_VERIFY(form.entryDialog()->isVisible());
      inDialog();
      if (form.entryDialog()->isVisible())
        widget<QPushButton>(*form.entryDialog(), "cancelButton")->click();
    });
  }
  // Gives a point near the middle of a day's cell. Day 1 lies in firstCell(), so day 5 lies four
  // cells further on.
  static QPoint dayPoint(const calendar::MonthCalendar& c, int day) {
    const calendar::CalendarModel& m = c.model();
    const calendar::Rect r = m.layout().cellRect(m.firstCell() + day - 1);
    return {(r.left + r.right) / 2 + 1, (r.top + r.bottom) / 2 + 1};
  }

private slots:
  void init() { ui::Dialogs::reset(); }

  void menuItemsOpenTheEntryDialog() {
    MainWindow form(clock);
    Row anna;
    anna[ColFirstName] = "Anna";
    anna[ColCategory] = "G";
    anna[ColInternalDate] = "17.12.1961";
    form.entries().appendEntry(anna);
    // Row 0 is the header, so row 1 is Anna's entry, which gives the edit items something to open.
    widget<EntryTableView>(form, "entryView")->setCurrentCell(1, 1);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    for (QAction* item :
         {widget<QAction>(form, "newEntryAction"), widget<QAction>(form, "cellNewEntryAction"),
          widget<QAction>(form, "editEntryAction"), widget<QAction>(form, "cellEditEntryAction")}) {
      QString caption;
      whenDialogOpens(form, [&] { caption = form.entryDialog()->windowTitle(); });
      // trigger() has no effect on a disabled action, and no dialog would open for the waiting
      // steps.
      item->setEnabled(true);
      item->trigger();
      const bool editing = item == widget<QAction>(form, "editEntryAction") ||
                           item == widget<QAction>(form, "cellEditEntryAction");
      QCOMPARE(caption, QString(editing ? "Termin bearbeiten" : "neuer Termin"));
    }
  }

  void monthShowsTheDefaultHolidays() {
    MainWindow form(clock);
    addDefaultHolidays(form.entries(), form.dateFormat());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.showDateInCalendar(dayNumber(2001, 12, 10));
    // The raw text is needed because toPlainText() turns no-break spaces into ordinary ones. In
    // 2001 the first Advent Sunday fell on 2 December, so that line comes first.
    QVERIFY(widget<QTextEdit>(form, "holidayList")
                ->document()
                ->toRawText()
                .startsWith("2." + QString(QChar(0xA0)) + "1.Advent;"));
    QCOMPARE(widget<CalendarControl>(form, "calendar")->model().marks(MarkKind::Colour).size(), 6);
    QCOMPARE(form.rememberedCalendarDate(), dayNumber(2001, 12, 10));
  }

  // A date typed into the new-entry row with the calendar completes it once it has a name.
  void calendarDateCompletesTheNewEntryRow() {
    MainWindow form(clock);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QVERIFY(!form.evaluationMode());
    EntryTable& table = form.entries();
    // In an empty table row 1 is the new-entry row. A name alone doesn't make it an entry yet.
    table.visible().setCell(ColFirstName, 1, "Erika");
    widget<EntryTableView>(form, "entryView")->setCurrentCell(1, 1);
    form.showDateInCalendar(dayNumber(2002, 3, 4));

    // Showing 4 March only sets the starting point. The key press moves to 5 March, and that is
    // the date the row receives.
    QTest::keyClick(widget<CalendarControl>(form, "calendar"), Qt::Key_Right);

    QCOMPARE(table.visible().cell(ColInternalDate, 1), std::string("05.03.2002"));
    QCOMPARE(table.visibleEntryCount(), 1);
    QCOMPARE(table.state(), ModifiedState::Modified);
  }

  void rightClickInTheReportAddsAnEntry() {
    MainWindow form(clock);
    widget<QPlainTextEdit>(form, "reportView")->show(); // the report is shown
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.showDateInCalendar(dayNumber(2002, 3, 10));
    whenDialogOpens(form, [&] {
      // The dialog shows day and month of the clicked cell without a year. The stored date below
      // carries 2002, the year the calendar shows.
      QCOMPARE(widget<QLineEdit>(*form.entryDialog(), "dateEdit")->text(), QString("05.03."));
      widget<QLineEdit>(*form.entryDialog(), "firstNameEdit")->setText("Erika");
      widget<QLineEdit>(*form.entryDialog(), "nameEdit")->setText("Muster");
      widget<QPushButton>(*form.entryDialog(), "okButton")->click();
    });

    const QPoint day5 = dayPoint(*widget<CalendarControl>(form, "calendar"), 5);
    QTest::mousePress(widget<CalendarControl>(form, "calendar"), Qt::RightButton, {}, day5);
    QTest::mouseRelease(widget<CalendarControl>(form, "calendar"), Qt::RightButton, {}, day5);

    const EntryTable& table = form.entries();
    QCOMPARE(table.visibleEntryCount(), 1);
    QCOMPARE(table.visible().cell(ColInternalDate, 1), std::string("05.03.2002"));
    // The right click uses day 5 for the new entry but leaves the selected date at the 10th.
    QCOMPARE(widget<CalendarControl>(form, "calendar")->date(), dayNumber(2002, 3, 10));
    QCOMPARE(widget<CalendarControl>(form, "calendar")->model().marks(MarkKind::Corner).size(),
             1); // marked at once
    QVERIFY(widget<QPlainTextEdit>(form, "reportView")->toPlainText().contains("Erika"));
  }
};

QTEST_MAIN(TestMainWindowCalendar)
#include "tst_main_window_calendar.moc"
#include "ui/calendar_control.h"
