// The texts of the main window's design layout fit their places with the fonts that draw the
// stored Windows families, measured on the started window.

#include "calendar/model/zodiac.h"
#include "tests/ui/find_widget.h"
#include "tests/ui/test_program_folder.h"
#include "ui/dialogs.h"
#include "ui/entry_table_view.h"
#include "ui/main_window.h"

#include <QFontInfo>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTextEdit>
#include <QtTest>
#include <cmath>

using festorin::test::at;
using festorin::test::ProgramFolder;
using festorin::test::showActive;
using festorin::test::widget;
using festorin::ui::CalendarControl;
using festorin::ui::Dialogs;
using festorin::ui::EntryTableView;

namespace {

// Friday 25 December 2026: on the 25th every month shows the sign that begins in it.
// With the fixture files, or on a first start with the default holidays.
struct Started {
  ProgramFolder folder{at(2026, 12, 25, 10)};
  std::unique_ptr<festorin::ui::MainWindow> form;
  bool start(bool fixtures = true) {
    if (fixtures)
      folder.useFixtures(at(2026, 12, 24, 9));
    form = folder.start();
    return form && showActive(*form);
  }
};

} // namespace

class TestDesignFonts : public QObject {
  Q_OBJECT
private slots:
  void init() { Dialogs::reset(); }

  void windowsFamiliesDrawWithTheirInstalledFaces() {
    Started s;
    QVERIFY(s.start());
    QCOMPARE(widget<CalendarControl>(*s.form, "calendar")->font().family(),
             QString("MS Sans Serif"));
    QCOMPARE(QFontInfo(widget<CalendarControl>(*s.form, "calendar")->font()).family(),
             QString("Liberation Sans"));
    QCOMPARE(QFontInfo(widget<EntryTableView>(*s.form, "entryView")->font()).family(),
             QString("Liberation Sans"));
    QCOMPARE(QFontInfo(widget<QPlainTextEdit>(*s.form, "reportView")->font()).family(),
             QString("Liberation Sans"));
  }

  // Every sign name stays left of the today button, and every line of the default holidays
  // fits the width of the view under the calendar.
  void calendarTextsStayInTheirPlaces() {
    Started s;
    QVERIFY(s.start(false));
    festorin::calendar::MonthCalendar* calendar = widget<CalendarControl>(*s.form, "calendar");
    QTextEdit* holidays = widget<QTextEdit>(*s.form, "holidayList");
    const int today = calendar->model().layout().today.left;
    QStringList signs;
    for (int month = 1; month <= 12; ++month) {
      QTest::keyClick(calendar, Qt::Key_PageDown);
      const festorin::CivilDate day = festorin::civilDate(calendar->date());
      const QString sign = QString::fromUtf8(
          festorin::calendar::zodiacName(festorin::calendar::zodiacSign(day.month, day.day)));
      signs << sign;
      const int right = calendar->zodiac().rect.right;
      QVERIFY2(right <= today, qPrintable(QString("%1 ends at %2").arg(sign).arg(right)));

      const QFontMetrics metrics(holidays->font());
      const int textWidth = holidays->viewport()->width() -
                            2 * int(std::ceil(holidays->document()->documentMargin()));
      for (const QString& line : holidays->document()->toRawText().split(QChar::LineSeparator))
        QVERIFY2(metrics.horizontalAdvance(line) <= textWidth, qPrintable(line));
    }
    QVERIFY(signs.contains("Wassermann"));
    // December's six holidays show whole (a month such as March may hold more than the view).
    QVERIFY2(holidays->document()->size().height() <= holidays->viewport()->height(),
             qPrintable(holidays->toPlainText()));
  }

  // Dates in the 64-pixel columns and the header texts beside the sort triangle.
  void tableTextsFitTheirCells() {
    Started s;
    QVERIFY(s.start());
    QTest::keyClick(s.form.get(), Qt::Key_F4);
    QVERIFY(!s.form->evaluationMode());
    festorin::ui::EntryTableView* grid = widget<EntryTableView>(*s.form, "entryView");
    QHeaderView* header = grid->horizontalHeader();
    const QFontMetrics cellFont(grid->font());
    const int textMargin = grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid);
    const int headerMargin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    QVERIFY(grid->model()->rowCount() > 3);
    for (int row = 0; row < grid->model()->rowCount(); ++row) {
      const QString date = grid->model()->index(row, festorin::ColDate - 1).data().toString();
      QVERIFY2(cellFont.horizontalAdvance(date) + 2 * (textMargin + 1) <=
                   grid->colWidth(festorin::ColDate),
               qPrintable(date));
    }
    for (int column = 1; column < grid->model()->columnCount() + 1; ++column) {
      const QString text = grid->model()->headerData(column - 1, Qt::Horizontal).toString();
      // The triangle of a sorted column begins 12 pixels before the column's right edge.
      QVERIFY2(headerMargin + header->fontMetrics().horizontalAdvance(text) <=
                   grid->colWidth(column) - 12,
               qPrintable(text));
    }
  }
};

QTEST_MAIN(TestDesignFonts)
#include "tst_design_fonts.moc"
#include "ui/calendar_control.h"
