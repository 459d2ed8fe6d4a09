/*
 * Shows real month calendars through ShownCalendar and judges them by the pixels of their canvas
 * image. A typical test builds its own calendar, sets date and options, calls show() and then
 * counts colours inside rectangles that come from the layout or from cellOf(); expected colours
 * are fixed ones or read from the widget's palette. The tests on partial painting press keys and
 * either compare the canvas with that of a second, freshly shown calendar or collect the paint
 * regions with an event filter. The last two tests need no widget: they call the drawing functions
 * on a small QImage.
 */
#include "calendar/widget/draw_functions.h"
#include "calendar_widget_setup.h"
#include "platform/regional_settings.h"

#include <QPaintEvent>

using namespace calendar_test;

namespace {

const QColor kRed(255, 0, 0), kYellow(255, 255, 0), kViolet(128, 0, 255);

// Collects the areas the window system is asked to repaint.
class PaintSpy : public QObject {
public:
  // Qt removes an event filter when the filter object is destroyed, so a spy on the stack may go
  // before the widget it watches.
  explicit PaintSpy(QWidget* w) { w->installEventFilter(this); }
  // Grows with each paint event until a test empties it; without that, a later check would also
  // see the areas of earlier steps.
  QRegion painted;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint)
      painted += static_cast<QPaintEvent*>(e)->region();
    // False passes the event on, so the widget still paints itself while it is watched.
    return false;
  }
};

// Paint events use widget coordinates, while a Rect here indexes the canvas, which lies one pixel
// in from the widget's left and top. A cell at left 10, top 40 therefore becomes a QRect at 11, 41
// of the same size.
QRect widgetRect(const Rect& r) {
  return QRect(r.left + 1, r.top + 1, r.width(), r.height());
}

} // namespace

// QtTest runs the private slots as tests; a slot ending in _data fills the table for the slot of
// the same name, which then runs once per row.
class TestCalendarPaint : public QObject {
  Q_OBJECT
private slots:
  // Each row names a day of December 2024 and the colour its digits must have. The 21st appears
  // twice to show the order of precedence: its mark beats the weekend colour, and with the marks
  // off the weekend red returns.
  void dayColoursFollowMarksWeekendAndSetting_data() {
    QTest::addColumn<bool>("onlyValidDates");
    QTest::addColumn<int>("day");
    QTest::addColumn<QColor>("expected");
    // 21 December 2024 is a Saturday with a -1 mark; the 25th a Wednesday with a -2 mark.
    QTest::newRow("weekend with mark") << true << 21 << kYellow;
    QTest::newRow("weekend, marks off") << false << 21 << kRed;
    QTest::newRow("holiday colour") << true << 25 << kViolet;
    // The invalid colour stands for the palette's text colour, which is known only once the test
    // has a calendar.
    QTest::newRow("holiday, marks off") << false << 25 << QColor();
    QTest::newRow("plain Sunday") << true << 22 << kRed;
  }
  void dayColoursFollowMarksWeekendAndSetting() {
    QFETCH(bool, onlyValidDates);
    QFETCH(int, day);
    QFETCH(QColor, expected);
    ShownCalendar c;
    // Connected before the date is set and the calendar shown, so that the announcement of
    // December finds its handler.
    QObject::connect(c.calendar.get(), &MonthCalendar::newMonthComing,
                     [](MonthCalendar* sender, int from, int) {
                       // Clearing first keeps marks from piling up if the month is announced
                       // again. The first day of the month arrives as a day number, so from + 20
                       // is the 21st and from + 24 the 25th.
                       sender->clearMarks();
                       sender->addMark(MarkKind::Colour, -1, from + 20, "Geburtstag");
                       sender->addMark(MarkKind::Colour, -2, from + 24, "Weihnachten");
                     });
    c->setOnlyValidDates(onlyValidDates);
    c->setDate(dayNumber(2024, 12, 3));
    QVERIFY(c.show());
    const QColor dates = c->palette().color(QPalette::WindowText);
    if (!expected.isValid())
      expected = dates;
    const Rect cell = c.cellOf(dayNumber(2024, 12, day));
    // A threshold instead of an exact count, since the number of pixels in a digit depends on the
    // font.
    QVERIFY(countColor(c->canvas(), cell, expected) > 5);
    // Exactly one of the four colours may occur in the cell, so a day painted twice in different
    // colours fails too.
    for (const QColor& other : {kRed, kYellow, kViolet, dates})
      if (other != expected)
        QCOMPARE(countColor(c->canvas(), cell, other), 0);
  }

  void cornerTriangleInMarkColour() {
    ShownCalendar c;
    c->setDate(dayNumber(2024, 12, 3));
    QVERIFY(c.show());
    c->addMark(MarkKind::Corner, 12345, dayNumber(2024, 12, 10), "Anna");
    // The mark comes after show(), hence the full repaint before the pixels are read.
    c->repaintPart(calendar::RedrawPart::Everything);
    const Rect cell = c.cellOf(dayNumber(2024, 12, 10));
    // The sampled point lies a seventh of the cell in from the right and from the top; in a cell
    // 28 pixels wide that is 4 pixels from the right. The next pixel down the slant, one left and
    // one lower, must be yellow as well.
    const int x1 = cell.right - cell.width() / 7;
    const int y0 = cell.top + cell.height() / 7;
    QCOMPARE(c->canvas().pixel(x1, y0), kYellow.rgb());
    QCOMPARE(c->canvas().pixel(x1 - 1, y0 + 1), kYellow.rgb());
    // A stepped triangle with legs of 3 pixels covers 3 + 2 + 1 = 6 and one with legs of 4 covers
    // 10, both within the bounds; legs of 5 would give 15 and fail.
    const int area = countColor(c->canvas(), cell, kYellow);
    QVERIFY(area >= 6 && area <= 12); // a small triangle, not the whole cell
    QCOMPARE(countColor(c->canvas(), c.cellOf(dayNumber(2024, 12, 11)), kYellow), 0);
  }

  void todayButtonShowsItsBitmapOrPlainFace() {
    ShownCalendar c;
    QVERIFY(c.show());
    const Rect today = c->model().layout().today;
    // Two pixels less on each side leave the button's edge out of the count.
    const Rect inner{today.left + 2, today.top + 2, today.right - 2, today.bottom - 2};
    QVERIFY(countColor(c->canvas(), inner, kRed) > 10);
    QCOMPARE(countColor(c->canvas(), inner, QColor(0, 255, 0)), 0); // the key colour
    c->setShowToday(false);
    // Here the whole rectangle is checked, edge included: without the today display neither bitmap
    // nor button frame may remain.
    QVERIFY(allColor(c->canvas(), today, buttonFace(*c)));
  }

  void weekNumberColumnOnlyWhenShown() {
    ShownCalendar c;
    // This February starts on a Monday and has 28 days, which makes exactly four full weeks.
    c->setDate(dayNumber(2021, 2, 10));
    QVERIFY(c.show());
    const Layout& l = c->model().layout();
    const QColor title = c->palette().color(QPalette::Highlight);
    const QColor shadow = c->palette().color(QPalette::Dark);
    QVERIFY(countColor(c->canvas(), l.weekNumberRect(1), title) > 5);
    // February 2021 fills four rows: no week number in rows 5 and 6.
    QCOMPARE(countColor(c->canvas(), l.weekNumberRect(5), title), 0);
    QCOMPARE(countColor(c->canvas(), l.weekNumberRect(6), title), 0);
    // The column ends in an etched line two pixels wide: shadow on the left, white directly beside
    // it.
    QCOMPARE(c->canvas().pixel(l.margin + l.weekColumnWidth, 60), shadow.rgb());
    QCOMPARE(c->canvas().pixel(l.margin + l.weekColumnWidth + 1, 60), qRgb(255, 255, 255));
    QVERIFY(countColor(c->canvas(),
                       {l.margin, l.titleHeight + l.margin, l.margin + 3 * l.weekUnit,
                        l.margin + 2 * l.titleHeight},
                       title) > 5); // the week-number header

    c->setShowWeekNumbers(false);
    // The layout is fetched again because hiding the column moves the grid to the left.
    const Layout& plain = c->model().layout();
    QCOMPARE(plain.grid.left, 6);
    // This strip reaches two pixels into the grid, where digits or the separating line would be
    // left over if the column were not fully removed.
    const Rect left{2, plain.grid.top, plain.grid.left + 2, plain.grid.bottom};
    QCOMPARE(countColor(c->canvas(), left, title), 0);
    QCOMPARE(countColor(c->canvas(), left, shadow), 0);
  }

  void selectedCellIsSunkenUnlessTheDateIsCleared() {
    ShownCalendar c;
    QVERIFY(c.show());
    // Worked out before the date is cleared, because afterwards date() no longer leads to this
    // cell.
    const Rect cell = c.cellOf(c->date());
    // Bound by reference, so the reads after setDate(0) see the repainted image and not an old
    // copy.
    const QImage& canvas = c->canvas();
    // Dark on the left edge and white on the right edge make the cell look sunken; the points keep
    // three pixels away from the corners.
    QCOMPARE(canvas.pixel(cell.left, cell.top + 3), c->palette().color(QPalette::Dark).rgb());
    QCOMPARE(canvas.pixel(cell.right - 1, cell.bottom - 3), qRgb(255, 255, 255));
    c->setDate(0);
    QCOMPARE(canvas.pixel(cell.left, cell.top + 3), buttonFace(*c).rgb());
    QCOMPARE(canvas.pixel(cell.right - 1, cell.bottom - 3), buttonFace(*c).rgb());
  }

  void disabledDaysAreEmbossedAndNothingSelected() {
    ShownCalendar c;
    QVERIFY(c.show());
    c->setEnabled(false);
    const Rect cell = c.cellOf(c->date());
    const QImage& canvas = c->canvas();
    QVERIFY(countColor(canvas, cell, c->palette().color(QPalette::Light)) > 5);
    QCOMPARE(countColor(canvas, cell, Qt::black), 0); // the enabled date colour
    QCOMPARE(canvas.pixel(cell.left, cell.top + 3), buttonFace(*c).rgb()); // no sunken edge
    // The 21st is a Saturday: disabling must take away the weekend red too, not just the normal
    // text colour.
    QCOMPARE(countColor(canvas, c.cellOf(dayNumber(2024, 12, 21)), kRed), 0);
  }

  void focusRectangleNeedsFocusAndTabStop() {
    ShownCalendar c;
    // Gives the digits a colour of their own, so that pixels in the text colour inside the cell
    // can only come from the focus rectangle.
    c->colors().setDatesColor(rgbValue(0, 0, 200));
    QVERIFY(c.show());
    c->activateWindow();
    // A widget gets keyboard focus only in the active window, so the test waits for that before it
    // calls setFocus().
    QVERIFY(QTest::qWaitForWindowActive(c.calendar.get()));
    const QColor dots = c->palette().color(QPalette::WindowText);
    const Rect cell = c.cellOf(c->date());
    c->setFocus();
    QCOMPARE(countColor(c->canvas(), cell, dots), 0); // no tab stop
    c->setTabStop(true);
    // Focus is dropped and taken again so that a new focus event arrives with the tab stop already
    // set.
    c->clearFocus();
    c->setFocus();
    QTRY_VERIFY(c->hasFocus());
    QVERIFY(countColor(c->canvas(), cell, dots) > 10);
    c->clearFocus();
    QCOMPARE(countColor(c->canvas(), cell, dots), 0);
  }

  void zodiacLineAndRangeText() {
    ShownCalendar c;
    // 20 January is the last day of its sign, so a single step to the right changes the sign.
    c->setDate(dayNumber(2025, 1, 20));
    QVERIFY(c.show());
    QCOMPARE(c->zodiac().rangeText, QStringLiteral("22. Dezember - 20. Januar"));
    // Kept as a copy, since the key press below changes the calendar's own rectangle.
    const Rect steinbock = c->zodiac().rect;
    QTest::keyClick(c.calendar.get(), Qt::Key_Right);
    QCOMPARE(c->zodiac().rangeText, QStringLiteral("21. Januar - 19. Februar"));
    QVERIFY(c->zodiac().rect.left < steinbock.left); // Wassermann is wider
    QVERIFY(countColor(c->canvas(), c->zodiac().rect, c->palette().color(QPalette::WindowText)) >
            20);

    // A short date format with the month first puts the month names first.
    RegionalSettings regional = platform::readRegionalSettings();
    // Only the date pattern differs from the system's settings; the order of day and month in the
    // range text has to follow from it.
    regional.shortDatePattern = "M/d/yyyy";
    c->setRegionalSettings(regional);
    c->setDate(dayNumber(2025, 3, 15));
    QCOMPARE(c->zodiac().rangeText, QStringLiteral("Februar 20 - März 20"));
  }

  // Painting by parts must leave the same pixels as painting everything anew. The moves keep
  // out of column 7, whose cells are one pixel wider when painted alone.
  void partialPaintingLeavesNoRemnants_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<QList<int>>("keys");
    // 19 February is the last day of Wassermann, so one step replaces the range text with another.
    QTest::newRow("Wassermann to Fische") << dayNumber(2025, 2, 19) << QList<int>{Qt::Key_Right};
    // Two months on from 18 February is 18 April, and the week added by the last key gives 25
    // April, in Stier.
    QTest::newRow("Wassermann to Stier, new month")
        << dayNumber(2025, 2, 18) << QList<int>{Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_Down};
    QTest::newRow("around a month")
        << dayNumber(2024, 12, 20)
        << QList<int>{Qt::Key_Left, Qt::Key_Up,   Qt::Key_Down, Qt::Key_Right,
                      Qt::Key_End,  Qt::Key_Home, Qt::Key_A};
  }
  void partialPaintingLeavesNoRemnants() {
    QFETCH(int, from);
    QFETCH(QList<int>, keys);
    ShownCalendar moved;
    moved->setDate(from);
    QVERIFY(moved.show());
    // A hovered cell, which the first key must paint plain again.
    QTest::mouseMove(moved.calendar.get(), centreOf(moved.cellOf(from - 1)));
    // Makes sure that the mouse really left a hovered cell just before the selected one; otherwise
    // the comparison below could pass without testing it.
    QCOMPARE(moved->model().hoverCell(), moved->model().selectedCell() - 1);
    for (int key : keys)
      QTest::keyClick(moved.calendar.get(), Qt::Key(key));
    ShownCalendar fresh;
    // The end date is taken from the moved calendar, so this test checks the pixels only and not
    // where the keys lead.
    fresh->setDate(moved->date());
    QVERIFY(fresh.show());
    QCOMPARE(moved->canvas(), fresh->canvas());
  }

  void movesWithinAMonthRepaintOnlyTheirCells() {
    ShownCalendar c;
    QVERIFY(c.show());
    // Handles paint events still waiting from show(), which the spy would otherwise count as
    // caused by the key.
    QCoreApplication::processEvents();
    PaintSpy spy(c.calendar.get());
    // The old cell and the old zodiac rectangle are saved before the key press, because both must
    // be repainted to erase what they showed.
    const Rect before = c.cellOf(c->date());
    const Rect zodiacBefore = c->zodiac().rect;
    QTest::keyClick(c.calendar.get(), Qt::Key_Right); // 20 to 21 December: Schütze, Schütze
    QTRY_VERIFY(!spy.painted.isEmpty());
    // Old and new cell plus old and new zodiac text, the texts widened by one pixel to the left
    // and right. Subtracting this from the painted region must leave nothing.
    QRegion allowed = QRegion(widgetRect(before)) + widgetRect(c.cellOf(c->date())) +
                      widgetRect(zodiacBefore).adjusted(-1, 0, 1, 0) +
                      widgetRect(c->zodiac().rect).adjusted(-1, 0, 1, 0);
    QVERIFY((spy.painted - allowed).isEmpty());
    QVERIFY(!spy.painted.intersects(widgetRect(c->model().layout().title)));

    spy.painted = QRegion();
    QTest::keyClick(c.calendar.get(), Qt::Key_PageDown);
    // A new month changes the title. The check repeats while events are handled, because painting
    // is only requested by the key and happens later.
    QTRY_VERIFY(spy.painted.intersects(widgetRect(c->model().layout().title)));
  }

  void transparentBitmapKeepsTheBackgroundWhereKeyed() {
    QImage bitmap(4, 2, QImage::Format_RGB32);
    bitmap.fill(QColor(0, 255, 0));
    bitmap.setPixelColor(1, 0, Qt::red);
    bitmap.setPixelColor(3, 1, Qt::blue);
    // A deep copy, so that it stays as it was even if drawing were to write into the bitmap's own
    // pixels.
    const QImage original = bitmap.copy();
    QImage target(10, 6, QImage::Format_RGB32);
    target.fill(Qt::gray);
    {
      QPainter p(&target);
      // Unstretched, the 4 by 2 bitmap covers x 2 to 5 and y 2 to 3. Its red pixel (1, 0) lands on
      // (3, 2) and its blue pixel (3, 1) on (5, 3), while (6, 4) lies inside the rectangle given
      // but outside the bitmap.
      drawTransparentBitmap(p, bitmap, QRect(2, 2, 8, 4), false, QColor(0, 255, 0));
      drawTransparentBitmap(p, bitmap, QRect(0, 0, 8, 2), true, QColor(0, 255, 0));
    }
    QCOMPARE(bitmap, original);
    QCOMPARE(target.pixelColor(3, 2), QColor(Qt::red));
    QCOMPARE(target.pixelColor(5, 3), QColor(Qt::blue));
    QCOMPARE(target.pixelColor(2, 2), QColor(Qt::gray));
    QCOMPARE(target.pixelColor(6, 4), QColor(Qt::gray)); // not stretched
    // Stretched to twice the width: each pixel covers two.
    QCOMPARE(target.pixelColor(2, 0), QColor(Qt::red));
    QCOMPARE(target.pixelColor(3, 0), QColor(Qt::red));
    QCOMPARE(target.pixelColor(0, 0), QColor(Qt::gray));
    // Source column 3 covers x 6 and 7 after doubling; the height of 2 is already that of the
    // rectangle, so the row stays 1.
    QCOMPARE(target.pixelColor(7, 1), QColor(Qt::blue));
  }

  void embossedTextIsHighlightBelowShadow() {
    QPalette palette;
    palette.setColor(QPalette::Light, Qt::white);
    palette.setColor(QPalette::Dark, QColor(100, 100, 100));
    QImage target(30, 20, QImage::Format_RGB32);
    target.fill(Qt::black);
    {
      QPainter p(&target);
      QFont font = platform::windowsFont("Arial");
      font.setPixelSize(16);
      // Without smoothing, text pixels have exactly the palette's colours, which the counting by
      // equality below depends on.
      font.setStyleStrategy(QFont::NoAntialias);
      p.setFont(font);
      // The third argument limits how many characters are drawn; the bar after the first one is
      // there to be left out.
      drawEmbossedText(p, QStringLiteral("I|"), 1, Qt::AlignLeft | Qt::AlignTop, target.rect(),
                       palette);
    }
    int highlight = 0, shadow = 0, rightmost = 0;
    for (int y = 0; y < target.height(); ++y)
      for (int x = 0; x < target.width(); ++x) {
        const QColor c = target.pixelColor(x, y);
        highlight += c == Qt::white;
        shadow += c == QColor(100, 100, 100);
        if (c != Qt::black)
          rightmost = std::max(rightmost, x);
      }
    QVERIFY(highlight > 0);
    QVERIFY(shadow > 0);
    QVERIFY(rightmost < 8); // only the first character
  }
};

QTEST_MAIN(TestCalendarPaint)
#include "tst_calendar_paint.moc"
