/*
 * Drives a shown calendar with key, mouse and timer events and checks the date, the signals, the
 * hover look and the hints. Each test builds its own ShownCalendar, with today fixed on 20
 * December 2024, and shows it. Where signals matter it then attaches Spies, so those of the set-up
 * are not counted. Mouse points come from the model's layout and are shifted by the border through
 * at() or centreOf(). Presses and releases are sent separately, because the calendar reacts to
 * each in its own way, and tick() stands for the passing of time.
 */
#include "calendar/model/calendar_dates.h"
#include "calendar_widget_setup.h"

#include <QMenu>
#include <QSignalSpy>
#include <QTimer>
#include <QToolTip>

using namespace calendar_test;

namespace {

// Signals of one calendar, counted.
struct Spies {
  explicit Spies(MonthCalendar* c)
      : change(c, &MonthCalendar::selectedDateChanged), click(c, &MonthCalendar::dateClicked),
        enter(c, &MonthCalendar::enterPressed), cancel(c, &MonthCalendar::escapePressed),
        killFocus(c, &MonthCalendar::focusLost), before(c, &MonthCalendar::newMonthComing) {}
  QSignalSpy change, click, enter, cancel, killFocus, before;
};

QString text(int date) {
  const CivilDate d = civilDate(date);
  return QDate(d.year, d.month, d.day).toString(Qt::ISODate);
}

void press(MonthCalendar& c, const QPoint& p, Qt::MouseButton b = Qt::LeftButton) {
  QTest::mousePress(&c, b, {}, p);
}
void release(MonthCalendar& c, const QPoint& p, Qt::MouseButton b = Qt::LeftButton) {
  QTest::mouseRelease(&c, b, {}, p);
}
// A move with the button held, delivered as the window system does.
void dragTo(MonthCalendar& c, const QPoint& p) {
  // A move changes no button, so the event's button is NoButton and the held left button appears
  // only in the set of pressed buttons.
  QMouseEvent e(QEvent::MouseMove, p, c.mapToGlobal(p), Qt::NoButton, Qt::LeftButton, {});
  QCoreApplication::sendEvent(&c, &e);
}

// One tick of a timer, without waiting for it.
void tick(QTimer* timer) {
  // QTimer reacts to an event that carries its own id, so the code connected to the timer runs at
  // once.
  QTimerEvent e(timer->timerId());
  QCoreApplication::sendEvent(timer, &e);
}

} // namespace

class TestCalendarInput : public QObject {
  Q_OBJECT
private slots:
  // Qt Test runs keysMoveTheDate() once for each row added here. The date is the one expected
  // after the key, and changes is the expected number of selectedDateChanged signals.
  void keysMoveTheDate_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("date");
    QTest::addColumn<int>("changes");
    // From Wednesday, 31 January 2024; today is 20 December 2024.
    QTest::newRow("Left") << int(Qt::Key_Left) << 0 << "2024-01-30" << 1;
    QTest::newRow("Right") << int(Qt::Key_Right) << 0 << "2024-02-01" << 1;
    QTest::newRow("Up") << int(Qt::Key_Up) << 0 << "2024-01-24" << 1;
    QTest::newRow("Down") << int(Qt::Key_Down) << 0 << "2024-02-07" << 1;
    // A month step keeps day 31 where the target month has one, as December does. In February 2024
    // it stops at 29.
    QTest::newRow("PageUp") << int(Qt::Key_PageUp) << 0 << "2023-12-31" << 1;
    QTest::newRow("PageDown") << int(Qt::Key_PageDown) << 0 << "2024-02-29" << 1;
    QTest::newRow("Home") << int(Qt::Key_Home) << 0 << "2023-01-31" << 1;
    QTest::newRow("End") << int(Qt::Key_End) << 0 << "2025-01-31" << 1;
    QTest::newRow("Space") << int(Qt::Key_Space) << 0 << "2024-12-20" << 1;
    // Modifiers do not alter an arrow key: the result is that of Right alone.
    QTest::newRow("Ctrl+Shift+Right")
        << int(Qt::Key_Right) << int(Qt::ControlModifier | Qt::ShiftModifier) << "2024-02-01" << 1;
    // From here on the rows keep the date and expect no change signal. Enter and Escape are
    // reported through signals of their own.
    QTest::newRow("other key") << int(Qt::Key_A) << 0 << "2024-01-31" << 0;
    QTest::newRow("Enter") << int(Qt::Key_Return) << 0 << "2024-01-31" << 0;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << 0 << "2024-01-31" << 0;
  }
  void keysMoveTheDate() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, date);
    QFETCH(int, changes);
    ShownCalendar c;
    c->setDate(dayNumber(2024, 1, 31));
    QVERIFY(c.show());
    Spies s(c.calendar.get());
    QTest::keyClick(c.calendar.get(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(text(c->date()), date);
    QCOMPARE(s.change.count(), changes);
    QCOMPARE(s.enter.count(), key == Qt::Key_Return ? 1 : 0);
    QCOMPARE(s.cancel.count(), key == Qt::Key_Escape ? 1 : 0);
    // Guards at(0), which would be out of range when no change was recorded. The signal's argument
    // is the calendar that sent it.
    if (changes)
      QCOMPARE(s.change.at(0).at(0).value<MonthCalendar*>(), c.calendar.get());
  }

  void spaceOnTheClearedDateSelectsToday() {
    ShownCalendar c;
    c->setDate(dayNumber(2024, 1, 31));
    QVERIFY(c.show());
    c->setDate(0);
    // Created after the date is cleared, so only signals caused by the key are counted.
    Spies s(c.calendar.get());
    QTest::keyClick(c.calendar.get(), Qt::Key_Space);
    QCOMPARE(text(c->date()), QStringLiteral("2024-12-20"));
    QCOMPARE(s.change.count(), 1);
    // January was still on show and today lies in December, so the month is laid out anew, but
    // only once.
    QCOMPARE(s.before.count(), 1);
  }

  void keyClearsTheHoverLook() {
    ShownCalendar c;
    QVERIFY(c.show());
    const Rect hovered = c.cellOf(dayNumber(2024, 12, 10));
    QTest::mouseMove(c.calendar.get(), centreOf(hovered));
    // The left edge of a hovered cell is drawn white. Points on the canvas need no border offset,
    // unlike the mouse points.
    QCOMPARE(c->canvas().pixel(hovered.left, hovered.top + 3), qRgb(255, 255, 255));
    // This key does not move the date, yet it still ends the hover look.
    QTest::keyClick(c.calendar.get(), Qt::Key_A);
    QCOMPARE(c->model().hoverCell(), 0);
    QCOMPARE(c->canvas().pixel(hovered.left, hovered.top + 3), buttonFace(*c).rgb());
  }

  void heldArrowButtonRepeatsAfterFourPeriods() {
    ShownCalendar c;
    c->setDate(dayNumber(2024, 1, 31));
    QVERIFY(c.show());
    Spies s(c.calendar.get());
    // Found by its object name, so the test depends on the widget calling its timer repeatTimer.
    auto* timer = c->findChild<QTimer*>(QStringLiteral("repeatTimer"));
    QVERIFY(timer);
    const QPoint button = centreOf(c->model().layout().monthForward);
    press(*c, button);
    QCOMPARE(text(c->date()), QStringLiteral("2024-02-29")); // at once
    QVERIFY(timer->isActive());
    // The press has already moved the date once. The first repeat waits 4 * 100 ms, and after that
    // tick the interval drops to 100.
    QCOMPARE(timer->interval(), 400);
    tick(timer);
    // The day was capped at 29 in February and does not go back to 31, so the months that follow
    // keep the 29th.
    QCOMPARE(text(c->date()), QStringLiteral("2024-03-29"));
    QCOMPARE(timer->interval(), 100);
    tick(timer);
    tick(timer);
    QCOMPARE(text(c->date()), QStringLiteral("2024-05-29"));
    QCOMPARE(timer->interval(), 100);
    release(*c, at(0, 0)); // anywhere
    QVERIFY(!timer->isActive());
    QCOMPARE(timer->interval(), 400);
    // One change comes from the press and three from the ticks. An arrow button reports no click.
    QCOMPARE(s.change.count(), 4);
    QCOMPARE(s.click.count(), 0);
    tick(timer);
    QCOMPARE(text(c->date()), QStringLiteral("2024-05-29")); // no button held

    // Both waits follow the new value: 4 * 50 = 200 before the first repeat and 50 after it.
    c->setKeyRepeat(50);
    press(*c, centreOf(c->model().layout().yearBack));
    QCOMPARE(text(c->date()), QStringLiteral("2023-05-29"));
    QCOMPARE(timer->interval(), 200);
    tick(timer);
    QCOMPARE(timer->interval(), 50);
    QCOMPARE(text(c->date()), QStringLiteral("2022-05-29"));
    release(*c, button);
  }

  void eachArrowButtonActsAsItsKey_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("date");
    // The buttons are stored as int to fit the column, and the test turns them back into
    // ArrowButton.
    QTest::newRow("year back") << int(YearBack) << "2023-12-20";
    QTest::newRow("month back") << int(MonthBack) << "2024-11-20";
    QTest::newRow("month forward") << int(MonthForward) << "2025-01-20";
    QTest::newRow("year forward") << int(YearForward) << "2025-12-20";
  }
  void eachArrowButtonActsAsItsKey() {
    QFETCH(int, button);
    QFETCH(QString, date);
    ShownCalendar c;
    QVERIFY(c.show());
    const Rect r = c->model().layout().arrowButton(ArrowButton(button));
    press(*c, centreOf(r));
    release(*c, centreOf(r));
    QCOMPARE(text(c->date()), date);
  }

  void arrowButtonEdgesCountAndTheOrderDecidesSharedOnes() {
    ShownCalendar c;
    QVERIFY(c.show());
    const Layout& l = c->model().layout();
    press(*c, at(l.yearBack.left, l.yearBack.top));
    release(*c, at(0, 0));
    QCOMPARE(text(c->date()), QStringLiteral("2023-12-20"));
    // Month back begins on the pixel column where year back ends. Year back wins there, so the
    // year drops from 2023 to 2022 and the month stays December.
    press(*c, at(l.monthBack.left, l.monthBack.bottom)); // shared with year back
    release(*c, at(0, 0));
    QCOMPARE(text(c->date()), QStringLiteral("2022-12-20"));
    // The right edge belongs to month back alone, so here the month moves.
    press(*c, at(l.monthBack.right, l.monthBack.bottom));
    release(*c, at(0, 0));
    QCOMPARE(text(c->date()), QStringLiteral("2022-11-20"));
  }

  void pressOnABlankCellChangesNothing() {
    ShownCalendar c;
    QVERIFY(c.show());
    Spies s(c.calendar.get());
    // December 2024 ends in cell 37, so 38 is the first blank cell after it.
    const QPoint blank = centreOf(c->model().layout().cellRect(38));
    press(*c, blank);
    release(*c, blank);
    QCOMPARE(text(c->date()), QStringLiteral("2024-12-20"));
    QCOMPARE(s.change.count() + s.click.count(), 0);
  }

  void pressOnTheSelectedDayOnlyClicks() {
    ShownCalendar c;
    QVERIFY(c.show());
    Spies s(c.calendar.get());
    const QPoint day = centreOf(c.cellOf(c->date()));
    press(*c, day);
    release(*c, day);
    QCOMPARE(s.change.count(), 0);
    QCOMPARE(s.click.count(), 1);
  }

  void rightPressMovesAndRemembersTheButton() {
    ShownCalendar c;
    QVERIFY(c.show());
    Spies s(c.calendar.get());
    // Starts with a value that the test does not expect, so a signal that never comes cannot pass
    // for a right press.
    MouseButton duringChange = MouseButton::Middle;
    connect(c.calendar.get(), &MonthCalendar::selectedDateChanged,
            [&](MonthCalendar* sender) { duringChange = sender->lastMouseButton(); });
    const QPoint day = centreOf(c.cellOf(dayNumber(2024, 12, 5)));
    press(*c, day, Qt::RightButton);
    QCOMPARE(text(c->date()), QStringLiteral("2024-12-05"));
    // The button must be stored before the signal goes out, because a receiver may ask for it, as
    // the lambda above does.
    QCOMPARE(duringChange, MouseButton::Right);
    release(*c, day, Qt::RightButton);
    QCOMPARE(s.change.count(), 1);
    QCOMPARE(s.click.count(), 1);
    QCOMPARE(c->lastMouseButton(), MouseButton::Right);
  }

  void dragFollowsThePointerOverDays() {
    ShownCalendar c;
    QVERIFY(c.show());
    // Without an active window hasFocus() would be false all along, and the check for it after the
    // release could not succeed.
    c->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(c.calendar.get()));
    Spies s(c.calendar.get());
    const QPoint third = centreOf(c.cellOf(dayNumber(2024, 12, 3)));
    const QPoint seventeenth = centreOf(c.cellOf(dayNumber(2024, 12, 17)));
    press(*c, third);
    QCOMPARE(s.change.count(), 1);
    // The 3rd, 10th and 17th share a column, one week apart. Steps of 2 pixels are much smaller
    // than a row, so no day is jumped over, and further moves within the same day add no change.
    for (int y = third.y(); y <= seventeenth.y(); y += 2) // down through the 10th
      dragTo(*c, QPoint(third.x(), y));
    QCOMPARE(text(c->date()), QStringLiteral("2024-12-17"));
    QCOMPARE(s.change.count(), 3); // the 3rd, 10th and 17th
    QVERIFY(!c->hasFocus());       // a press does not take the focus
    release(*c, seventeenth);
    QCOMPARE(s.click.count(), 1);
    QVERIFY(c->hasFocus());
    QTest::mouseMove(c.calendar.get(), centreOf(c.cellOf(dayNumber(2024, 12, 18))));
    QCOMPARE(text(c->date()), QStringLiteral("2024-12-17")); // no button held any more
  }

  void titleOffersMonthsLeftAndYearsRight() {
    ShownCalendar c;
    QVERIFY(c.show());
    Spies s(c.calendar.get());
    auto* menu = c->findChild<QMenu*>(QStringLiteral("monthYearMenu"));
    QVERIFY(menu);
    const Rect title = c->model().layout().title;
    // The middle column itself still belongs to the months. The years begin one pixel further
    // right, which the second press checks.
    const int middle = (title.left + title.right) / 2;

    press(*c, at(middle, title.top + 5));
    // Waits, because the menu may become visible only after the press has returned.
    QTRY_VERIFY(menu->isVisible());
    QStringList items;
    for (QAction* a : menu->actions())
      items << a->text();
    QCOMPARE(items.size(), 12);
    QCOMPARE(items.first(), QStringLiteral("Januar"));
    QCOMPARE(items.at(2), QStringLiteral("März"));
    // Position 1 is February. trigger() picks the entry without a mouse click, and hide() closes
    // the menu, because the same object is filled again with years below.
    menu->actions().at(1)->trigger();
    menu->hide();
    QCOMPARE(text(c->date()), QStringLiteral("2024-02-20"));
    QCOMPARE(s.change.count(), 1);

    press(*c, at(middle + 1, title.top + 5));
    QTRY_VERIFY(menu->isVisible());
    items.clear();
    for (QAction* a : menu->actions())
      items << a->text();
    // The entries lie 1, 3, 5, 7 and 9 years on either side of 2024, then 21 years away at both
    // ends. The current year is not offered.
    QCOMPARE(items, QStringList({"2003", "2015", "2017", "2019", "2021", "2023", "2025", "2027",
                                 "2029", "2031", "2033", "2045"}));
    menu->actions().at(0)->trigger();
    menu->hide();
    QCOMPARE(text(c->date()), QStringLiteral("2003-02-20"));
    QCOMPARE(s.change.count(), 2);
  }

  void onlyMonthIgnoresDaysButKeysMoveToTheFirst() {
    ShownCalendar c;
    c->setOnlyMonth(true);
    QVERIFY(c.show());
    Spies s(c.calendar.get());
    const QPoint day = centreOf(c.cellOf(dayNumber(2024, 12, 5)));
    // OnlyMonth ignores the press so fully that not even its button is remembered:
    // lastMouseButton() keeps its initial Left.
    press(*c, day, Qt::RightButton);
    release(*c, day, Qt::RightButton);
    QCOMPARE(text(c->date()), QStringLiteral("2024-12-20"));
    QCOMPARE(c->lastMouseButton(), MouseButton::Left);
    QCOMPARE(s.change.count(), 0);
    // One day on would be 21 December, which OnlyMonth turns into the first of that month. Page
    // Down then leads from 1 December to 1 January.
    QTest::keyClick(c.calendar.get(), Qt::Key_Right);
    QCOMPARE(text(c->date()), QStringLiteral("2024-12-01"));
    QTest::keyClick(c.calendar.get(), Qt::Key_PageDown);
    QCOMPARE(text(c->date()), QStringLiteral("2025-01-01"));
  }

  void todayButtonMovesOnPressAndClicksOnRelease() {
    ShownCalendar c;
    c->setDate(dayNumber(2024, 11, 3));
    QVERIFY(c.show());
    Spies s(c.calendar.get());
    const QPoint button = centreOf(c->model().layout().today);
    press(*c, button);
    QCOMPARE(text(c->date()), QStringLiteral("2024-12-20"));
    QCOMPARE(s.change.count(), 1);
    QCOMPARE(s.click.count(), 0);
    release(*c, button);
    QCOMPARE(s.click.count(), 1);

    // With the button hidden the same point hits no day: November 2024 runs from cell 5 to cell
    // 34, above the grid's last row. The click count therefore stays at 1.
    c->setShowToday(false);
    c->setDate(dayNumber(2024, 11, 3));
    press(*c, button);
    release(*c, button);
    QCOMPARE(text(c->date()), QStringLiteral("2024-11-03"));
    QCOMPARE(s.click.count(), 1);
  }

  void hintsOverDaysAndZodiacShowAtOnce() {
    ShownCalendar c;
    connect(c.calendar.get(), &MonthCalendar::newMonthComing,
            [](MonthCalendar* sender, int from, int) {
              // The handler runs for each new month, so the old marks have to go first or they
              // would pile up. from is the first of the month, which makes from + 9 the 10th.
              sender->clearMarks();
              sender->addMark(MarkKind::Corner, -1, from + 9, "Anna <Muster>");
              sender->addMark(MarkKind::Colour, -2, from + 9, "Feiertag");
            });
    QVERIFY(c.show());
    QTest::mouseMove(c.calendar.get(), centreOf(c.cellOf(dayNumber(2024, 12, 10))));
    QTRY_VERIFY(QToolTip::isVisible());
    QVERIFY(QToolTip::text().contains(QStringLiteral("Feiertag")));
    QVERIFY(QToolTip::text().contains(QStringLiteral("Anna &lt;Muster&gt;"))); // plain text
    // The text of the colour mark comes first although it was added second.
    QVERIFY(QToolTip::text().indexOf(QStringLiteral("Feiertag")) <
            QToolTip::text().indexOf(QStringLiteral("Anna")));

    QTest::mouseMove(c.calendar.get(), centreOf(c.cellOf(dayNumber(2024, 12, 11))));
    QTRY_VERIFY(!QToolTip::isVisible()); // unmarked day: empty hint

    // The zodiac area follows the date: 20 December lies in the sign that ends on the 21st.
    const Rect zodiac = c->zodiac().rect;
    QTest::mouseMove(c.calendar.get(), centreOf(zodiac));
    QTRY_VERIFY(QToolTip::isVisible());
    QVERIFY(QToolTip::text().contains(QStringLiteral("23. November - 21. Dezember")));

    // Over the today button the hint comes with the usual delay.
    QTest::mouseMove(c.calendar.get(), centreOf(c->model().layout().today));
    // toolTip() holds the text that Qt shows after its delay, while QToolTip::text() is what is on
    // screen now. Here the first already names today and the second does not.
    QVERIFY(c->toolTip().contains(QStringLiteral("auf 20.12.24 stellen")));
    QVERIFY(!QToolTip::text().contains(QStringLiteral("auf")));
    QTRY_VERIFY(QToolTip::isVisible() && QToolTip::text().contains(QStringLiteral("auf")));

    QTest::mouseMove(c.calendar.get(), centreOf(c->model().layout().title));
    // The title has no hint, so the text of the today button must be cleared or it would appear
    // here.
    QCOMPARE(c->toolTip(), QString());
  }

  void hoverLeavesWithThePointer() {
    ShownCalendar c;
    QVERIFY(c.show());
    const Rect cell = c.cellOf(dayNumber(2024, 12, 10));
    QTest::mouseMove(c.calendar.get(), centreOf(cell));
    QCOMPARE(c->model().hoverCell(), c->model().layout().cellAt((cell.left + cell.right) / 2,
                                                                (cell.top + cell.bottom) / 2));
    // Cell 40 lies inside the grid but after the 31st in cell 37. Moving there must end the hover
    // and repaint the cell that was left.
    QTest::mouseMove(c.calendar.get(), centreOf(c->model().layout().cellRect(40)));
    QCOMPARE(c->model().hoverCell(), 0); // a blank cell
    QCOMPARE(c->canvas().pixel(cell.left, cell.top + 3), buttonFace(*c).rgb());
    QTest::mouseMove(c.calendar.get(), centreOf(cell));
    QTest::mouseMove(c.calendar.get(), centreOf(c->model().layout().title));
    QCOMPARE(c->model().hoverCell(), 0); // off the grid
    QTest::mouseMove(c.calendar.get(), centreOf(cell));
    // The selected day takes no hover look of its own, but moving onto it still has to clear that
    // of the 10th.
    QTest::mouseMove(c.calendar.get(), centreOf(c.cellOf(c->date())));
    QCOMPARE(c->model().hoverCell(), 0); // the selected day
  }

  void losingTheFocusIsReported() {
    ShownCalendar c;
    c->setTabStop(true);
    QVERIFY(c.show());
    c->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(c.calendar.get()));
    Spies s(c.calendar.get());
    c->setFocus();
    // clearFocus() has an effect only on a widget that holds the focus, so the test waits for it
    // first.
    QTRY_VERIFY(c->hasFocus());
    c->clearFocus();
    QCOMPARE(s.killFocus.count(), 1);
  }
};

// Supplies main() with an application object and runs the private slots of the class. The moc file
// is included below because a class with Q_OBJECT is defined in this source file itself.
QTEST_MAIN(TestCalendarInput)
#include "tst_calendar_input.moc"
