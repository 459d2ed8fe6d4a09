// The start of the main window on real data files: what it shows, and when it ends without
// showing anything.

#include "core/start_policy.h"
#include "platform/shell.h"
#include "tests/ui/find_widget.h"
#include "tests/ui/test_program_folder.h"
#include "ui/dialogs.h"
#include "ui/entry_table_view.h"
#include "ui/main_window.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

using festorin::platform::FakeShell;
using festorin::platform::ShellRequest;
using festorin::test::at;
using festorin::test::ProgramFolder;
using festorin::ui::Dialogs;
using festorin::ui::MainWindow;
using festorin::ui::MessageKind;
using Outcome = festorin::ui::MainWindow::StartOutcome;
using festorin::test::widget;
using festorin::ui::CalendarControl;
using festorin::ui::EntryTableView;

namespace {

// The report's paragraphs with the colour and the point size of their text.
struct Paragraph {
  QString text;
  QColor colour;
  int pointSize;
  // QCOMPARE on the two paragraph lists compares element by element through this operator, so a
  // difference in text, colour or size alone fails the test.
  bool operator==(const Paragraph&) const = default;
};

QList<Paragraph> paragraphs(const QPlainTextEdit* view) {
  QList<Paragraph> result;
  for (QTextBlock block = view->document()->begin(); block.isValid(); block = block.next()) {
    // The first fragment's format stands for the whole paragraph, which fits report lines written
    // in a single format.
    const QTextCharFormat format = block.begin().fragment().charFormat();
    result.append({block.text(), format.foreground().color(), format.font().pointSize()});
  }
  return result;
}

QString fontFamilyOfFirstLine(const QPlainTextEdit* view) {
  return view->document()->begin().begin().fragment().charFormat().font().family();
}

} // namespace

namespace QTest {
// QCOMPARE prints a differing paragraph through this specialisation, for example as "text
// [#ff00ff, 9 pt]". QTest frees the returned string with delete[], hence the copy made by qstrdup.
template <> char* toString(const Paragraph& p) {
  return qstrdup(
      qPrintable(QString("%1 [%2, %3 pt]").arg(p.text, p.colour.name()).arg(p.pointSize)));
}
} // namespace QTest

class TestMainWindowStart : public QObject {
  Q_OBJECT
private slots:
  // QTest calls this before each test function and each data row. Dialogs is reached through
  // static calls, so without the reset the checks on shownMessages() would also see boxes of
  // earlier tests.
  void init() { Dialogs::reset(); }

  // Monday 17 December 2001, last start the day before.
  void aStartShowsTheReportAndTheCaption() {
    ProgramFolder folder(at(2001, 12, 17, 10));
    // The time given here becomes the write time of the private file, which the start reads as the
    // time of the last start.
    folder.useFixtures(at(2001, 12, 16, 9));
    auto form = folder.start();
    QVERIFY(form);

    QCOMPARE(form->windowTitle(), QString(" Geburtstage am 17.12.2001 (Hans)"));
    QVERIFY(form->evaluationMode());
    // isHidden() reads the widget's own flag and not whether it is on the screen, so these checks
    // do not depend on the window being shown.
    QVERIFY(widget<EntryTableView>(*form, "entryView")->isHidden() &&
            widget<QTreeWidget>(*form, "categoryTree")->isHidden());
    QVERIFY(!widget<QLabel>(*form, "pictureButton")->isHidden());
    // Past lines blue, today's fuchsia, coming ones teal: the report fonts of the settings.
    const QList<Paragraph> expected = {
        {"Vorgestern, am 15.12.2001, wurde Anna Beispiel 40.", QColor(0, 0, 255), 9},
        {"Alles Gute zum Geburtstag Bernd Muster!", QColor(255, 0, 255), 9},
        {"In 7 Tagen, am 24.12.2001, hat Dora Test Geburtstag.", QColor(0, 128, 128), 9},
        {"In 16 Tagen, am 02.01.2002, hat Clara Probe 12.Hochzeitstag.", QColor(0, 128, 128), 9},
    };
    // The order of the lines counts too. The day counts run from 17 December: the 15th is two days
    // back, the 24th is 7 days ahead, and 2 January is 14 + 2 = 16 days ahead.
    QCOMPARE(paragraphs(widget<QPlainTextEdit>(*form, "reportView")), expected);
    QCOMPARE(fontFamilyOfFirstLine(widget<QPlainTextEdit>(*form, "reportView")), QString("Arial"));
    QVERIFY(widget<QPlainTextEdit>(*form, "reportView")->isReadOnly());

    // The persons' entries in month order, the holidays parked; the first entry not before
    // today is the current row.
    const festorin::EntryTable& table = form->entries();
    QCOMPARE(table.visibleEntryCount(), 4);
    QCOMPARE(table.visible().cell(festorin::ColFirstName, 1), std::string("Clara"));
    QCOMPARE(table.visible().cell(festorin::ColFirstName, 4), std::string("Dora"));
    // rowCount() includes the empty row, so 3 rows mean two holidays; visibleEntryCount() above
    // leaves that row out.
    QCOMPARE(table.parked().rowCount(), 3);
    // Rows count from 1 in month order: Clara on 2 January, Anna on 15 December, then Bernd on the
    // 17th, which is today, in row 3.
    QCOMPARE(widget<EntryTableView>(*form, "entryView")->currentCell().row, 3);
    QCOMPARE(widget<QTreeWidget>(*form, "categoryTree")->currentItem(),
             widget<QTreeWidget>(*form, "categoryTree")->topLevelItem(0));
    QCOMPARE(widget<EntryTableView>(*form, "entryView")->cellMenu(),
             widget<QMenu>(*form, "cellMenu"));
    QCOMPARE(widget<EntryTableView>(*form, "entryView")->rowMenu(),
             widget<QMenu>(*form, "rowMenu"));

    QCOMPARE(widget<QAction>(*form, "quitAction")->shortcut(), QKeySequence(Qt::Key_Escape));
    // These fixtures name no command to run after the start, so nothing may be waiting on the
    // timer.
    QVERIFY(!widget<QTimer>(*form, "postStartTimer")->isActive());
    QVERIFY(Dialogs::shownMessages().empty());
    // The private file carries the time of this start.
    QVERIFY(QFileInfo(folder.privateFile()).lastModified().date().year() > 2001);
  }

  void aFirstStartCreatesBothFilesAndTheDefaultHolidays() {
    // Without a call of useFixtures() the folder has no data files, which is what makes this a
    // first start.
    ProgramFolder folder(at(2003, 12, 24, 8));
    auto form = folder.start();
    QVERIFY(form);
    QVERIFY(QFileInfo::exists(folder.groupFile()));
    QVERIFY(QFileInfo::exists(folder.privateFile()));
    QCOMPARE(form->entries().visibleEntryCount(), 0);
    QCOMPARE(form->entries().parked().rowCount(), 31); // 30 holidays and the empty row
    // The parked holidays alone put no line into the report.
    QVERIFY(widget<QPlainTextEdit>(*form, "reportView")->document()->isEmpty());
    QVERIFY(form->evaluationMode());
  }

  // The holiday list under the calendar is laid out for the view's width by the first paint,
  // the same as after a month change.
  void theHolidayListFitsAtTheFirstPaint() {
    ProgramFolder folder(at(2026, 12, 21, 8));
    auto form = folder.start();
    QVERIFY(form);
    // The list is read only after the window has been shown, because the layout under test happens
    // with the first paint.
    QVERIFY(festorin::test::showActive(*form));
    QTextEdit* list = widget<QTextEdit>(*form, "holidayList");
    const QString first = list->toPlainText();
    QVERIFY2(first.endsWith("31. Silvester"), qPrintable(first)); // the blank is non-breaking
    // The laid-out text must not be higher than the viewport, otherwise the last holiday would
    // need scrolling.
    QVERIFY2(list->document()->size().height() <= list->viewport()->height(), qPrintable(first));
    // The two keys leave December and come back to it, so the list is built again and can be
    // compared with the text of the first paint.
    QTest::keyClick(widget<CalendarControl>(*form, "calendar"), Qt::Key_PageDown);
    QTest::keyClick(widget<CalendarControl>(*form, "calendar"), Qt::Key_PageUp);
    QCOMPARE(list->toPlainText(), first);
  }

  // The saved place is kept on the screen with the design size; then the saved size applies.
  void aSavedPositionPlacesTheWindow() {
    ProgramFolder folder(at(2001, 12, 17, 10));
    // The four fields are left, top, width and height. The left edge of -500 is moved to -10,
    // while the top of 100 and the size of 700 by 400 are taken as saved.
    folder.useFixtures(at(2001, 12, 16, 9),
                       "FormPos=        -500         100         700         400\r\n");
    auto form = folder.start();
    QVERIFY(form);
    QCOMPARE(form->pos(), QPoint(-10, 100));
    QCOMPARE(form->size(), QSize(700, 400));
  }

  void aFileThatCannotBeCreatedEndsTheStart() {
    ProgramFolder folder(at(2003, 12, 24, 8));
    auto inputs = folder.inputs();
    // The folder "missing" does not exist, so no data file can be created beside this path.
    inputs.executablePath = folder.path("missing/festorin").toStdString();
    MainWindow form(folder.clock);
    // The error box comes up inside start(), so its answer has to be queued before the call.
    Dialogs::pushAnswer(QMessageBox::Ok);
    QCOMPARE(form.start({inputs, "", false}), Outcome::Failed);
    QCOMPARE(Dialogs::shownMessages().size(), std::size_t(1));
    QCOMPARE(Dialogs::shownMessages()[0].kind, MessageKind::Error);
    QVERIFY(Dialogs::shownMessages()[0].text.contains("konnte nicht geschrieben werden"));
  }

  // Each row is one start: the option lines, the clock, the last start, the parameter and whether
  // another instance was found, followed by what must come of it. A timerMs of 0 means that the
  // timer must not run.
  void thePolicyShowsEndsOrRunsTheCommand_data() {
    QTest::addColumn<QByteArray>("options");
    QTest::addColumn<double>("now");
    QTest::addColumn<double>("privateWritten");
    QTest::addColumn<QString>("parameter");
    QTest::addColumn<bool>("instanceFound");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("commandRunsNow");
    QTest::addColumn<int>("timerMs");

    const double monday = at(2001, 12, 17, 10);
    const double yesterday = at(2001, 12, 16, 9);
    const double thisMorning = at(2001, 12, 17, 8);
    const double halfAMinuteAgo = at(2001, 12, 17, 9, 59, 30);
    // Nothing falls into the report's days in July.
    const double july = at(2002, 7, 1, 10);
    const double julyBefore = at(2002, 6, 30, 9);
    const double julyJustNow = at(2002, 7, 1, 9, 59, 30);
    // Each option line carries its own line end, so the rows can put further options in front. The
    // delay is in seconds: 5 becomes a timer of 5000 ms.
    const QByteArray command = "UserRun=/bin/true\r\nUserRunDelay=5\r\n";
    const QString onceADay = QString::fromStdString(std::string(festorin::kOnceADayMessage));
    const QString notEmpty =
        QString::fromStdString(std::string(festorin::kNotOnEmptyReportMessage));
    // The outcomes travel through the table as int and are cast back to Outcome when the test
    // calls start().
    const int show = int(Outcome::Show);
    const int end = int(Outcome::End);

    QTest::newRow("once a day, first start") << "EinmalTgl=1\r\n" + command << monday << yesterday
                                             << "" << false << show << "" << false << 5000;
    // The last start was at 8:00 on the same day, so this one ends without a message and without
    // the command.
    QTest::newRow("once a day, later the same day")
        << "EinmalTgl=1\r\n" + command << monday << thisMorning << "" << false << end << "" << false
        << 0;
    // Thirty seconds after the last start the window does show, together with the message that
    // explains the option, and the command is left out.
    QTest::newRow("once a day, again within a minute")
        << "EinmalTgl=1\r\n" + command << monday << halfAMinuteAgo << "" << false << show
        << onceADay << false << 0;
    // The start ends here, yet the command runs at once and does not wait for its 5 seconds.
    QTest::newRow("empty report") << "AutoEnde=1\r\n" + command << july << julyBefore << "" << false
                                  << end << "" << true << 0;
    QTest::newRow("empty report, again within a minute")
        << "AutoEnde=1\r\n" + command << july << julyJustNow << "" << false << show << notEmpty
        << false << 0;
    QTest::newRow("a report is not empty") << "AutoEnde=1\r\n" + command << monday << yesterday
                                           << "" << false << show << "" << false << 5000;
    // The parameter overrides both options, even with an empty report: the window shows without a
    // message, and the command is neither run nor timed.
    QTest::newRow("question mark parameter")
        << "EinmalTgl=1\r\nAutoEnde=1\r\n" + command << july << julyBefore << "/?" << false << show
        << "" << false << 0;
    QTest::newRow("command without a delay")
        << QByteArray("UserRun=/bin/true\r\n") << monday << yesterday << "" << false << show << ""
        << false << 0;
    // The running instance takes precedence over the rule for a second start within a minute,
    // which would have shown the window and the message.
    QTest::newRow("another instance runs")
        << "EinmalTgl=1\r\n" + command << monday << halfAMinuteAgo << "" << true << end << ""
        << false << 0;
  }

  void thePolicyShowsEndsOrRunsTheCommand() {
    QFETCH(QByteArray, options);
    QFETCH(double, now);
    QFETCH(double, privateWritten);
    QFETCH(QString, parameter);
    QFETCH(bool, instanceFound);
    QFETCH(int, outcome);
    QFETCH(QString, message);
    QFETCH(bool, commandRunsNow);
    QFETCH(int, timerMs);

    // The fake is handed to nobody; it records requests by existing, so it must be created before
    // the start.
    FakeShell shell;
    if (!message.isEmpty())
      Dialogs::pushAnswer(QMessageBox::Ok);
    ProgramFolder folder(now);
    folder.useFixtures(privateWritten, options);
    auto form = folder.start(Outcome(outcome), parameter.toStdString(), instanceFound);
    QVERIFY(form);

    QStringList shown;
    for (const auto& box : Dialogs::shownMessages()) {
      QCOMPARE(box.kind, MessageKind::Information);
      shown << box.text;
    }
    QCOMPARE(shown, message.isEmpty() ? QStringList() : QStringList{message});
    const std::vector<ShellRequest> opened = {{ShellRequest::Kind::Open, "/bin/true", {}}};
    QCOMPARE(shell.requests() == opened, commandRunsNow);
    // Both checks are needed: for a row without a command, the comparison above would also accept
    // some other request.
    QCOMPARE(shell.requests().empty(), !commandRunsNow);
    QCOMPARE(widget<QTimer>(*form, "postStartTimer")->isActive(), timerMs > 0);
    if (timerMs > 0)
      QCOMPARE(widget<QTimer>(*form, "postStartTimer")->interval(), timerMs);
    // An ended start leaves its window minimized, a shown one does not.
    QCOMPARE(form->isMinimized(), outcome == int(Outcome::End));
  }
};

QTEST_MAIN(TestMainWindowStart)
#include "tst_main_window_start.moc"
#include "ui/calendar_control.h"
