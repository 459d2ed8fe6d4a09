// The main window's calendar as screen readers see it, and the way out of it by keyboard.

#include "tests/ui/find_widget.h"
#include "tests/ui/test_program_folder.h"
#include "ui/calendar_control.h"
#include "ui/dialogs.h"

#include <QAccessible>
#include <QLabel>
#include <QPlainTextEdit>
#include <QtTest>

using festorin::test::widget;
using festorin::ui::CalendarControl;

namespace {

// Children before the days: the title, four arrow buttons, the today button.
constexpr int kFirstDay = 6;

QString nameOf(QAccessibleInterface* iface) {
  return iface ? iface->text(QAccessible::Name) : QStringLiteral("<none>");
}

} // namespace

// Each test gets a newly started window from init and reads the calendar through the interface
// that assistive tools use. Children are addressed by index: the six fixed ones come first, then
// one cell for each day of the month shown. Tests that change the date send keys or press actions
// and then read names and states again through the same interface.
class TestCalendarAccessibility : public QObject {
  Q_OBJECT

  std::unique_ptr<festorin::test::StartedWindow> started;
  CalendarControl* calendar = nullptr;
  QAccessibleInterface* iface = nullptr;

private slots:
  // Monday 17 December 2001; the fixtures mark Anna's birthday on the 15th, Dora's and
  // Heiligabend on the 24th.
  void init() {
    festorin::ui::Dialogs::reset();
    started = std::make_unique<festorin::test::StartedWindow>();
    QVERIFY(started->start());
    calendar = widget<CalendarControl>(*started->form, "calendar");
    // Qt owns the interface and the test borrows it. It belongs to this calendar, so init has to
    // ask for it again after the window is rebuilt.
    iface = QAccessible::queryAccessibleInterface(calendar);
    QVERIFY(iface);
  }
  // Destroys the window, which leaves calendar and iface dangling until the next init sets them.
  void cleanup() { started.reset(); }

  void namesTheCalendarItsTitleAndButtons() {
    QCOMPARE(iface->text(QAccessible::Name), QString("Kalender"));
    QCOMPARE(iface->text(QAccessible::Description), QString("Dezember 2001"));
    // December gives 6 + 31 = 37 children, with indexes 0 to 36.
    QCOMPARE(iface->childCount(), kFirstDay + 31);
    const QStringList names{"Dezember 2001",  "Vorheriges Jahr", "Vorheriger Monat",
                            "Nächster Monat", "Nächstes Jahr",   "Heute"};
    for (int i = 0; i < names.size(); ++i) {
      QCOMPARE(nameOf(iface->child(i)), names[i]);
      QCOMPARE(iface->child(i)->parent(), iface);
      // Parent and index must lead back to where the child came from, because screen readers walk
      // the tree in both directions.
      QCOMPARE(iface->indexOfChild(iface->child(i)), i);
    }
    QCOMPARE(iface->child(0)->role(), QAccessible::StaticText);
    QCOMPARE(iface->child(2)->role(), QAccessible::Button);
    // Index 37 is one past the last day and must give null, not a cell of the following month.
    QVERIFY(!iface->child(kFirstDay + 31));
  }

  void namesEachDayWithItsMarks_data() {
    QTest::addColumn<int>("day");
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << 3 << "Montag, 3. Dezember 2001";
    QTest::newRow("birthday") << 15 << "Samstag, 15. Dezember 2001, Anna Beispiel";
    QTest::newRow("holiday and birthday")
        << 24 << "Montag, 24. Dezember 2001, Heiligabend, Dora Test";
    QTest::newRow("last") << 31 << "Montag, 31. Dezember 2001";
  }
  void namesEachDayWithItsMarks() {
    QFETCH(int, day);
    QFETCH(QString, name);
    // Day 1 sits at index 6, so day 3 is child 8 and day 31 is child 36.
    QAccessibleInterface* cell = iface->child(kFirstDay + day - 1);
    QCOMPARE(nameOf(cell), name);
    QCOMPARE(cell->role(), QAccessible::Cell);
    // The point in the middle of the cell finds it.
    QCOMPARE(iface->childAt(cell->rect().center().x(), cell->rect().center().y()), cell);
  }

  void theSelectedDateIsTheFocusedCell() {
    QVERIFY(calendar->hasFocus());
    // Child 22 is the 17th, the date the window starts on.
    QAccessibleInterface* today = iface->child(kFirstDay + 16);
    QVERIFY(today->state().selected);
    QVERIFY(today->state().focused);
    QCOMPARE(iface->focusChild(), today);
    QVERIFY(!iface->child(kFirstDay + 17)->state().selected);
    QTest::keyClick(calendar, Qt::Key_Right);
    QCOMPARE(nameOf(iface->focusChild()), QString("Dienstag, 18. Dezember 2001"));
    // The interface obtained before the key press must report the new state, so the selection is
    // looked up when asked and not kept from before.
    QVERIFY(!today->state().selected);
  }

  void anotherMonthRenamesTitleAndDays() {
    QTest::keyClick(calendar, Qt::Key_PageDown);
    QCOMPARE(nameOf(iface->child(0)), QString("Januar 2002"));
    QCOMPARE(iface->childCount(), kFirstDay + 31);
    QCOMPARE(nameOf(iface->child(kFirstDay)), QString("Dienstag, 1. Januar 2002, Neujahr"));
    QTest::keyClick(calendar, Qt::Key_PageDown);
    // February 2002 has 28 days, so the count drops from 37 to 34. Indexes past the end of the
    // shorter month are gone.
    QCOMPARE(iface->childCount(), kFirstDay + 28);
  }

  void buttonsAndDaysCanBePressed() {
    // By default a failed check inside this lambda leaves just the lambda. The test is marked as
    // failed, but the lines after the call still run.
    const auto press = [this](int index) {
      QAccessibleActionInterface* action = iface->child(index)->actionInterface();
      QVERIFY(action);
      QCOMPARE(action->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
      action->doAction(QAccessibleActionInterface::pressAction());
    };
    // The title is plain text and offers no action, unlike the buttons and days pressed below.
    QVERIFY(!iface->child(0)->actionInterface());
    press(3); // Nächster Monat
    // The step from December crosses into the next year and keeps the day: 17 December 2001
    // becomes 17 January 2002.
    QCOMPARE(calendar->date(), festorin::dayNumber(2002, 1, 17));
    press(4); // Nächstes Jahr
    QCOMPARE(calendar->date(), festorin::dayNumber(2003, 1, 17));
    press(5); // Heute
    QCOMPARE(calendar->date(), festorin::dayNumber(2001, 12, 17));
    // Index 25 is day 20. The press before it brought December 2001 back, so the cell belongs to
    // that month.
    press(kFirstDay + 19);
    QCOMPARE(calendar->date(), festorin::dayNumber(2001, 12, 20));
    QVERIFY(iface->child(kFirstDay + 19)->state().selected);
  }

  void tabLeavesTheCalendarInTheReport() {
    QVERIFY(calendar->hasFocus());
    QTest::keyClick(calendar, Qt::Key_Tab);
    // The focus may move a little after the key event, so the check repeats until it holds or
    // times out.
    QTRY_COMPARE(QApplication::focusWidget(), widget<QPlainTextEdit>(*started->form, "reportView"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QTRY_COMPARE(QApplication::focusWidget(), calendar);
  }

  void thePictureButtonIsNamed() {
    for (const char* name : {"pictureButton", "editPressedPicture", "exitPressedPicture"})
      QVERIFY(!widget<QLabel>(*started->form, name)->accessibleName().isEmpty());
  }
};

QTEST_MAIN(TestCalendarAccessibility)
#include "tst_calendar_accessibility.moc"
