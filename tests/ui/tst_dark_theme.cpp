// On a dark theme the report's and the calendar's default colours are shown light enough to
// read; colours the user chose are shown as chosen and no stored value changes.

#include "platform/readable_color.h"
#include "tests/ui/find_widget.h"
#include "tests/ui/test_program_folder.h"
#include "ui/calendar_control.h"
#include "ui/dialogs.h"
#include "ui/main_window.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QtTest>

using festorin::platform::contrastRatio;
using festorin::platform::kReadableContrast;
using festorin::test::widget;
using festorin::ui::CalendarControl;

namespace {

// A dark theme whose highlight is as dark as some desktops make it.
QPalette darkPalette() {
  QPalette p;
  const QColor window(0x2b, 0x2b, 0x2b), text(0xe6, 0xe6, 0xe6);
  for (auto role : {QPalette::Window, QPalette::Button, QPalette::Base, QPalette::AlternateBase})
    p.setColor(role, window);
  for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
    p.setColor(role, text);
  p.setColor(QPalette::Highlight, QColor(0x1d, 0x3f, 0x6e));
  p.setColor(QPalette::HighlightedText, Qt::white);
  p.setColor(QPalette::Light, QColor(0x45, 0x45, 0x45));
  p.setColor(QPalette::Dark, QColor(0x18, 0x18, 0x18));
  p.setColor(QPalette::Mid, QColor(0x30, 0x30, 0x30));
  return p;
}

// Foreground colours of the report, one per kind of line in the order they appear.
QList<QColor> reportColours(const QPlainTextEdit& view) {
  QList<QColor> colours;
  for (QTextBlock b = view.document()->begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QColor c = it.fragment().charFormat().foreground().color();
      if (!colours.contains(c))
        colours << c;
    }
  return colours;
}

// The strongest contrast to the face in a piece of the calendar: its text's colour.
double textContrast(const CalendarControl& calendar, const festorin::calendar::Rect& r) {
  const QImage& canvas = calendar.canvas();
  const qreal ratio = canvas.devicePixelRatio();
  const QColor face = calendar.palette().color(QPalette::Button);
  double best = 1;
  for (int y = int(r.top * ratio); y < int(r.bottom * ratio); ++y)
    for (int x = int(r.left * ratio); x < int(r.right * ratio); ++x)
      best = std::max(best, contrastRatio(canvas.pixelColor(x, y), face));
  return best;
}

} // namespace

class TestDarkTheme : public QObject {
  Q_OBJECT

  std::unique_ptr<festorin::ui::MainWindow> start(festorin::test::ProgramFolder& folder,
                                                  const QByteArray& optionLines) {
    folder.useFixtures(festorin::test::at(2001, 12, 16, 9), optionLines);
    auto form = folder.start();
    if (!form)
      return form;
    // Text in exact colours.
    auto* calendar = widget<CalendarControl>(*form, "calendar");
    QFont font = calendar->font();
    font.setStyleStrategy(QFont::NoAntialias);
    calendar->setFont(font);
    form->show();
    return form;
  }

private slots:
  void initTestCase() { QApplication::setPalette(darkPalette()); }
  void init() { festorin::ui::Dialogs::reset(); }

  // Past (Anna), today (Bernd) and coming (Dora, Clara) lines.
  void defaultReportColoursRead() {
    festorin::test::ProgramFolder folder(festorin::test::at(2001, 12, 17, 10));
    auto form = start(folder, {});
    QVERIFY(form);
    const auto* view = widget<QPlainTextEdit>(*form, "reportView");
    const QColor base = view->palette().color(QPalette::Base);
    const QList<QColor> colours = reportColours(*view);
    QCOMPARE(colours.size(), 3);
    for (const QColor& c : colours)
      QVERIFY2(contrastRatio(c, base) >= kReadableContrast, qPrintable(c.name()));
    // Still blue, fuchsia and teal, only lighter.
    QCOMPARE(colours[0].toHsl().hslHue(), 240);
    QCOMPARE(colours[1].toHsl().hslHue(), 300);
    QCOMPARE(colours[2].toHsl().hslHue(), 180);
  }

  void chosenReportColourStays() {
    festorin::test::ProgramFolder folder(festorin::test::at(2001, 12, 17, 10));
    // Navy for the coming lines, chosen in the options dialog.
    auto form = start(folder, "VorausFont=   9   8388608   0Arial\r\n");
    QVERIFY(form);
    const QList<QColor> colours = reportColours(*widget<QPlainTextEdit>(*form, "reportView"));
    QCOMPARE(colours.size(), 3);
    QCOMPARE(colours[2], QColor(0, 0, 128));
  }

  void calendarTitleHeaderAndWeeksRead() {
    festorin::test::ProgramFolder folder(festorin::test::at(2001, 12, 17, 10));
    auto form = start(folder, {});
    QVERIFY(form);
    auto* calendar = widget<CalendarControl>(*form, "calendar");
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    const festorin::calendar::Layout& l = calendar->model().layout();
    QVERIFY(textContrast(*calendar, l.title) >= kReadableContrast);
    QVERIFY(textContrast(*calendar, l.header) >= kReadableContrast);
    QVERIFY(textContrast(*calendar, l.weekNumberRect(2)) >= kReadableContrast);
    // Saturday 22 December in the default weekend red.
    const int cell = calendar->model().firstCell() + 21;
    QVERIFY(textContrast(*calendar, l.cellRect(cell)) >= kReadableContrast);
  }

  void chosenWeekendColourStays() {
    festorin::test::ProgramFolder folder(festorin::test::at(2001, 12, 17, 10));
    auto form = start(folder, "KalEndColor=128\r\n"); // a dark red of the user's
    QVERIFY(form);
    auto* calendar = widget<CalendarControl>(*form, "calendar");
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    const festorin::calendar::Layout& l = calendar->model().layout();
    const festorin::calendar::Rect r = l.cellRect(calendar->model().firstCell() + 21);
    const QColor face = calendar->palette().color(QPalette::Button);
    // Its text has exactly the colour chosen.
    QVERIFY(qFuzzyCompare(textContrast(*calendar, r), contrastRatio(QColor(128, 0, 0), face)));
  }
};

QTEST_MAIN(TestDarkTheme)
#include "tst_dark_theme.moc"
