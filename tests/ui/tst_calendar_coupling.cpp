/*
 * Drives the coupling between month calendar, holiday list and entry table in a small window,
 * without the main window around them. Direct calls, keys and mouse events go in; results are read
 * back from the table's cells, the calendar's model, the list's document and a fake host that
 * records what the coupling asks of it. The clock stands still at 10 March 2002, which fixes every
 * result that depends on today. init builds fresh entries, widgets and settings for each test, and
 * cleanup takes them down in a set order.
 */
#include "calendar/widget/month_calendar.h"
#include "core/clock.h"
#include "core/date_format.h"
#include "core/day_number.h"
#include "core/entry_table.h"
#include "core/holiday_rows.h"
#include "core/settings.h"
#include "platform/windows_fonts.h"
#include "tests/core/test_date_names.h"
#include "tests/core/test_rows.h"
#include "tests/ui/find_widget.h"
#include "ui/calendar_coupling.h"
#include "ui/dialogs.h"
#include "ui/entry_dialog.h"
#include "ui/entry_table_model.h"
#include "ui/entry_table_view.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

using namespace festorin;
using festorin::calendar::MonthCalendar;
using festorin::calendar::MouseButton;
using festorin::test::widget;
using festorin::ui::CalendarCoupling;
using festorin::ui::EntryDialog;

namespace {

// The list joins a day number and its name with a no-break space. An ordinary space in the
// expected texts would compare as unequal.
const QString kNbsp = QString(QChar(0xA0));

// Stands in for the main window. Its counters only grow, so the tests compare totals since init.
// evaluation is read again at each question, so a test may set it after the coupling has been
// built.
struct FakeWindow : ui::CouplingHost {
  bool evaluationMode() const override { return evaluation; }
  void showReport() override { ++reports; }
  void promoteNewEntryRow(int row) override { completed.push_back(row); }
  void endCellEditing() override { ++editingEnded; }
  void dropStayOnTop() override { ++stayOnTopDropped; }

  bool evaluation = false;
  int reports = 0;
  std::vector<int> completed;
  int editingEnded = 0;
  int stayOnTopDropped = 0;
};

} // namespace

class TestCalendarCoupling : public QObject {
  Q_OBJECT
  FixedClock clock{double(dayNumber(2002, 3, 10))};
  std::unique_ptr<DateFormat> format;
  std::unique_ptr<EntryTable> table;
  Settings settings;
  FakeWindow host;
  std::unique_ptr<QWidget> window;
  MonthCalendar* calendar = nullptr;
  QTextEdit* holidayList = nullptr;
  ui::EntryTableView* grid = nullptr;
  CalendarCoupling* coupling = nullptr;

  // Rows count from 1. Holidays are found by the same first-name column as persons, and of several
  // rows with one name the first wins. A name not found gives -1, which is no valid row.
  int rowNamed(const std::string& name) const {
    for (int r = 1; r <= table->visibleEntryCount(); ++r)
      if (table->visible().cell(ColFirstName, r) == name)
        return r;
    return -1;
  }
  std::string cell(int column, int row) const { return table->visible().cell(column, row); }
  EntryDialog* entryDialog() const { return coupling->entryDialog(); }
  // Counts cells from the first of the month shown, so the date must lie in that month; the 5th is
  // firstCell() + 4. A date from another month would give the point of a wrong day.
  QPoint dayPoint(int date) const {
    const calendar::CalendarModel& m = calendar->model();
    const calendar::Rect r = m.layout().cellRect(m.firstCell() + civilDate(date).day - 1);
    return {(r.left + r.right) / 2 + 1, (r.top + r.bottom) / 2 + 1};
  }
  QPoint gridPoint(int column, int row) const {
    return grid->visualRect(grid->tableModel()->indexOf(column, row)).center();
  }
  // Runs `inDialog` once the entry dialog is up, then cancels it unless it closed; fails the
  // test when no dialog comes.
  void whenDialogOpens(std::function<void()> inDialog) {
    // Must be called before the action that opens the dialog. That action does not return until
    // the dialog is closed, and the timer fires from the event loop running meanwhile. The tests'
    // lambdas may therefore capture locals by reference and read them right after the action.
    QTimer::singleShot(0, this, [this, inDialog] {
      QTRY_VERIFY(entryDialog()->isVisible());
      inDialog();
      // A dialog left open would keep the opening call from returning, and the test would hang.
      if (entryDialog()->isVisible())
        widget<QPushButton>(*entryDialog(), "cancelButton")->click();
    });
  }
  // The plain lines of the holiday list as the view lays them out.
  QStringList shownLines() const {
    QStringList lines;
    // Reads just the first paragraph, which is enough because the list is a single block with line
    // separators inside it.
    const QTextBlock block = holidayList->document()->firstBlock();
    const QString text = block.text();
    for (int i = 0; i < block.layout()->lineCount(); ++i) {
      const QTextLine line = block.layout()->lineAt(i);
      lines << text.mid(line.textStart(), line.textLength());
    }
    return lines;
  }

private slots:
  void init() {
    ui::Dialogs::reset();
    format = std::make_unique<DateFormat>(clock, germanDateNames());
    format->initDateFormat("dd.MM.yyyy", ".");
    table = std::make_unique<EntryTable>();
    table->appendEntry(test::entry("Anna", "G", "17.12.1961", "Berg"));
    // Year 0004 marks a date whose year is not known. Bob also has no surname, which shows in the
    // hint text.
    table->appendEntry(test::entry("Bob", "P", "17.12.0004", ""));
    table->appendEntry(test::entry("Carla", "G", "05.03.2002", "Clausen"));
    // Dieter has no date at all, for the cases where a row has nothing to show in the calendar.
    table->appendEntry(test::entry("Dieter", "G", "", "Datumlos"));
    addDefaultHolidays(*table, *format);
    // The rows above carry just the internal date; the column the user sees is filled from it
    // here.
    for (int r = 1; r <= table->visibleEntryCount(); ++r)
      table->visible().setCell(ColDate, r, format->internalToDisplay(cell(ColInternalDate, r)));
    settings = Settings();
    // Sets the counters back to zero before the coupling is built on this same object.
    host = FakeWindow();

    // The widgets below are children of this window, which deletes them, so the plain pointers to
    // them own nothing.
    window = std::make_unique<QWidget>();
    window->resize(700, 400);
    calendar = new MonthCalendar(window.get());
    calendar->setClock(clock);
    calendar->setGeometry(8, 8, 182, 142);
    holidayList = new QTextEdit(window.get());
    holidayList->setGeometry(8, 152, 180, 53);
    holidayList->setReadOnly(true);
    holidayList->setFrameShape(QFrame::NoFrame);
    holidayList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QFont font = festorin::platform::windowsFont("MS Sans Serif");
    // Font size and list width together decide where lines break. The December test needs a text
    // wider than the view, so a change to either can upset it.
    font.setPixelSize(11);
    holidayList->setFont(font);
    grid = new ui::EntryTableView(window.get());
    grid->setGeometry(200, 8, 490, 380);
    grid->setTable(table.get());
    coupling = new CalendarCoupling({calendar, holidayList, grid}, *table, *format, settings, clock,
                                    host, window.get());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
  }
  void cleanup() {
    grid->setTable(nullptr);
    // The window must go here and not in the next init, which replaces format and table first,
    // while the old coupling was built on both.
    window.reset();
    ui::Dialogs::reset();
  }

  void rowMovesTheCalendar() {
    coupling->showRowInCalendar(rowNamed("Ostern"));
    // The row is shown in the year of the clock: Easter Sunday 2002 falls on 31 March.
    QCOMPARE(calendar->date(), dayNumber(2002, 3, 31));
    QCOMPARE(coupling->rememberedDate(), dayNumber(2002, 3, 31));
    coupling->showRowInCalendar(rowNamed("Dieter"));
    // A row without a date sends the calendar to today, 10 March 2002.
    QCOMPARE(calendar->date(), clock.today());
  }

  void decemberMarksAndHolidayList() {
    coupling->showDateInCalendar(dayNumber(2001, 12, 10));

    // Christmas Eve 2001 is a Monday, so the Sundays before Christmas are the 23rd, 16th, 9th and
    // 2nd, which puts the first Advent on the 2nd.
    const QString expected = "2." + kNbsp + "1.Advent; 6." + kNbsp + "Nikolaus; 24." + kNbsp +
                             "Heiligabend; 25." + kNbsp + "Weihnachten; 26." + kNbsp +
                             "Weihnachten; 31." + kNbsp + "Silvester";
    QString raw = holidayList->document()->toRawText();
    QCOMPARE(holidayList->document()->blockCount(), 1);
    // The list sets its own breaks as line separators. Turning them back into spaces must give the
    // plain text again.
    const qsizetype forcedBreaks = raw.count(QChar::LineSeparator);
    QVERIFY(forcedBreaks > 0); // wider than the view
    QCOMPARE(raw.replace(QChar::LineSeparator, ' '), expected);
    // The view breaks only where the list does, and never after a day number.
    const QStringList lines = shownLines();
    // Two forced breaks, for example, must give three shown lines. A fourth would mean that the
    // view had wrapped a line by itself.
    QCOMPARE(lines.size(), forcedBreaks + 1);
    for (const QString& line : lines)
      QVERIFY2(!QRegularExpression("\\d+\\.$").match(line.trimmed()).hasMatch(), qPrintable(line));

    const calendar::CalendarModel& m = calendar->model();
    QCOMPARE(m.marks(MarkKind::Colour).size(), 6);
    // Anna and Bob share the 17th and still give two marks, so marks are counted by entry and not
    // by day.
    QCOMPARE(m.marks(MarkKind::Corner).size(), 2);
    // One line per person, joined by a carriage return and line feed. Bob's line keeps the space
    // that would stand before a surname.
    QCOMPARE(QString::fromStdString(m.hintText(dayNumber(2001, 12, 17))),
             QString("Anna Berg\r\nBob "));
    QCOMPARE(QString::fromStdString(m.hintText(dayNumber(2001, 12, 24))), QString("Heiligabend"));
  }

  void marksFollowTheSettings() {
    settings.markBirthdays = 0;
    settings.markHolidays = 0;
    coupling->showDateInCalendar(dayNumber(2001, 12, 10));
    QCOMPARE(calendar->model().marks(MarkKind::Colour).size(), 0);
    QCOMPARE(calendar->model().marks(MarkKind::Corner).size(), 0);
    // Switching the marks off does not touch the list, which still names the month's holidays.
    QVERIFY(holidayList->document()->toRawText().startsWith("2." + kNbsp + "1.Advent"));

    // updateCalendar rebuilds the month with the settings as they are now.
    settings.markBirthdays = 1;
    coupling->updateCalendar();
    QCOMPARE(calendar->date(), dayNumber(2001, 12, 10));
    QCOMPARE(calendar->model().marks(MarkKind::Colour).size(), 2);
  }

  void aNewYearMovesTheEasterRows() {
    // The row number is looked up before the year changes and used afterwards: the dates are
    // rewritten in place and the rows keep their order.
    const int pfingstmontag = rowNamed("Pfingstmontag");
    coupling->showDateInCalendar(dayNumber(2025, 6, 1));
    // Easter 2025 is 20 April, and Whit Monday comes 50 days later, on 9 June.
    QCOMPARE(cell(ColInternalDate, pfingstmontag), std::string("09.06.2025"));
    // This row holds a date without a year, even though 2025 is shown.
    QCOMPARE(cell(ColInternalDate, rowNamed("Muttertag")), std::string("08.05.0004"));
    QVERIFY(holidayList->document()->toRawText().contains("9." + kNbsp + "Pfingstmontag"));
  }

  void calendarMoveWritesTheCurrentRow_data() {
    QTest::addColumn<QString>("row");
    QTest::addColumn<bool>("calSetTab");
    QTest::addColumn<QString>("expected");
    // With the setting on, a year-less row takes day and month and keeps 0004, while a dated row
    // takes the whole date. With it off, both keep what they had.
    QTest::newRow("year-less, on") << "Bob" << true << "05.03.0004";
    QTest::newRow("dated, on") << "Anna" << true << "05.03.2002";
    QTest::newRow("year-less, off") << "Bob" << false << "17.12.0004";
    QTest::newRow("dated, off") << "Anna" << false << "17.12.1961";
  }
  void calendarMoveWritesTheCurrentRow() {
    QFETCH(QString, row);
    QFETCH(bool, calSetTab);
    QFETCH(QString, expected);
    settings.calendarSetsRowDate = calSetTab;
    const int r = rowNamed(row.toStdString());
    grid->setCurrentCell(1, r);
    // A move made by the program must not write to the row. It puts the calendar one day before
    // the target, so that the key press is the change under test.
    coupling->showDateInCalendar(dayNumber(2002, 3, 4));

    QTest::keyClick(calendar, Qt::Key_Right); // to 5 March

    QCOMPARE(calendar->date(), dayNumber(2002, 3, 5));
    QCOMPARE(QString::fromStdString(cell(ColInternalDate, r)), expected);
    QCOMPARE(cell(ColDate, r), format->internalToDisplay(expected.toStdString()));
    if (calSetTab) {
      QCOMPARE(coupling->rememberedDate(), dayNumber(2002, 3, 5));
      QCOMPARE(table->state(), ModifiedState::Pending);
      QVERIFY(table->markerShown());
      // The host is asked exactly once to promote the row, although Bob and Anna are already full
      // entries. The coupling leaves that decision to the host.
      QCOMPARE(host.completed, std::vector<int>{r});
      QCOMPARE(grid->currentCell(), (ui::GridCell{ColDate, r}));
    } else {
      // With the setting off, the calendar moves on to the 5th but the remembered date stays on
      // the 4th.
      QCOMPARE(coupling->rememberedDate(), dayNumber(2002, 3, 4));
      QCOMPARE(table->state(), ModifiedState::Clean);
      QVERIFY(host.completed.empty());
    }
    QCOMPARE(host.reports, 0);
  }

  // Entering a cell shows the row's date in the calendar, as cell editing does; the day the
  // user chose must stay shown when the date column is entered.
  void chosenDayStaysWhenTheDateColumnIsEntered() {
    // Writing the date moves the cursor to the date column, which fires this handler while the
    // coupling is still dealing with the key. The calendar is thus told to show the row in the
    // middle of its own change.
    connect(grid->selectionModel(), &QItemSelectionModel::currentChanged, coupling,
            [this](const QModelIndex& index) {
              coupling->showRowInCalendar(ui::EntryTableModel::gridRow(index));
            });
    const int anna = rowNamed("Anna");
    grid->setCurrentCell(1, anna);
    coupling->showDateInCalendar(dayNumber(2002, 3, 4));
    QTest::keyClick(calendar, Qt::Key_Right);
    QCOMPARE(cell(ColInternalDate, anna), std::string("05.03.2002"));
    QCOMPARE(grid->currentCell().col, int(ColDate));
    QCOMPARE(calendar->date(), dayNumber(2002, 3, 5));
    QCOMPARE(coupling->rememberedDate(), dayNumber(2002, 3, 5));
  }

  // Carla already has 5 March 2002. Reaching that day must not write, mark the table as changed,
  // or pull the cursor from column 2 to the date column.
  void theRowsOwnDayChangesNothing() {
    grid->setCurrentCell(2, rowNamed("Carla"));
    coupling->showDateInCalendar(dayNumber(2002, 3, 4));
    QTest::keyClick(calendar, Qt::Key_Right);
    QCOMPARE(cell(ColInternalDate, rowNamed("Carla")), std::string("05.03.2002"));
    QCOMPARE(table->state(), ModifiedState::Clean);
    QVERIFY(host.completed.empty());
    QCOMPARE(grid->currentCell().col, 2);
  }

  void reportFollowsTheCalendarInEvaluationMode() {
    host.evaluation = true;
    // Turned off so that the report cannot be the result of a row being written.
    settings.calendarSetsRowDate = 0;
    const std::vector<Row> before = festorin::test::allRows(table->visible());
    coupling->showDateInCalendar(dayNumber(2002, 3, 4));
    QTest::keyClick(calendar, Qt::Key_Right);
    QCOMPARE(host.reports, 1);
    // In evaluation mode the remembered date follows the calendar even with the setting off,
    // unlike in the table tests above.
    QCOMPARE(coupling->rememberedDate(), dayNumber(2002, 3, 5));
    QVERIFY(festorin::test::allRows(table->visible()) == before);
  }

  void rightClickOpensTheDialogAndTheCalendarComesBack() {
    host.evaluation = true;
    coupling->showDateInCalendar(dayNumber(2002, 3, 10));
    // A copy of all rows, taken to prove that the cancelled dialog leaves the table as it was.
    const std::vector<Row> before = festorin::test::allRows(table->visible());
    QString dateField, yearField, caption;
    whenDialogOpens([&] {
      dateField = widget<QLineEdit>(*entryDialog(), "dateEdit")->text();
      yearField = widget<QLineEdit>(*entryDialog(), "yearEdit")->text();
      caption = entryDialog()->windowTitle();
    });

    const QPoint day5 = dayPoint(dayNumber(2002, 3, 5));
    QTest::mousePress(calendar, Qt::RightButton, {}, day5);
    QTest::mouseRelease(calendar, Qt::RightButton, {}, day5);

    QCOMPARE(caption, QString("neuer Termin"));
    // The dialog is filled from the day clicked, not from the calendar's date. 5 March 2002 is
    // split into "05.03." and the year.
    QCOMPARE(dateField, QString("05.03."));
    QCOMPARE(yearField, QString("2002"));
    // The click on the 5th ends with the calendar back on the 10th, and the remembered date does
    // not follow the detour.
    QCOMPARE(calendar->date(), dayNumber(2002, 3, 10));
    QCOMPARE(coupling->rememberedDate(), dayNumber(2002, 3, 10));
    QCOMPARE(host.reports, 1);
    QCOMPARE(host.stayOnTopDropped, 1);
    // The last button no longer reads as the right one, so the key press below has to count as an
    // ordinary move and bring the second report.
    QCOMPARE(calendar->lastMouseButton(), MouseButton::Middle);
    QVERIFY(festorin::test::allRows(table->visible()) == before);

    // The next move is the user's again.
    QTest::keyClick(calendar, Qt::Key_Right);
    QCOMPARE(host.reports, 2);
    QCOMPARE(coupling->rememberedDate(), dayNumber(2002, 3, 11));
  }

  void rightClickEntryIsWritten() {
    coupling->showDateInCalendar(dayNumber(2002, 3, 10));
    // Read beforehand, because the accepted entry lands in this row.
    const int newRow = table->newEntryRow();
    whenDialogOpens([&] {
      widget<QLineEdit>(*entryDialog(), "firstNameEdit")->setText("Erika");
      widget<QPushButton>(*entryDialog(), "okButton")->click();
    });
    const QPoint day5 = dayPoint(dayNumber(2002, 3, 5));
    QTest::mousePress(calendar, Qt::RightButton, {}, day5);
    QTest::mouseRelease(calendar, Qt::RightButton, {}, day5);

    QCOMPARE(cell(ColFirstName, newRow), std::string("Erika"));
    QCOMPARE(cell(ColInternalDate, newRow), std::string("05.03.2002"));
    // The dialog's entry goes to the host for promotion just as a date written from the calendar
    // does.
    QCOMPARE(host.completed, std::vector<int>{newRow});
    // The calendar returns to the 10th after OK as well, not just after Cancel.
    QCOMPARE(calendar->date(), dayNumber(2002, 3, 10));
  }

  void enterKeyOpensANewEntry() {
    host.evaluation = true;
    bool newEntry = false;
    // The mode is read while the dialog is up, since it is closed again when keyClick returns.
    whenDialogOpens([&] { newEntry = entryDialog()->newEntryMode(); });
    QTest::keyClick(calendar, Qt::Key_Return);
    QVERIFY(newEntry);
    QCOMPARE(host.reports, 1);
    QCOMPARE(host.stayOnTopDropped, 1);
  }

  void editCommandsOpenTheCurrentRow() {
    const int anna = rowNamed("Anna");
    grid->setCurrentCell(1, anna);
    // Puts the calendar on Anna's date, as entering her row would do in the full window.
    coupling->showRowInCalendar(anna);
    QString first, caption;
    whenDialogOpens([&] {
      first = widget<QLineEdit>(*entryDialog(), "firstNameEdit")->text();
      caption = entryDialog()->windowTitle();
    });
    coupling->editEntry();
    QCOMPARE(caption, QString("Termin bearbeiten"));
    QCOMPARE(first, QString("Anna"));
    QCOMPARE(host.editingEnded, 1);

    // Nothing to edit on the new-entry row.
    grid->setCurrentCell(1, table->newEntryRow());
    // No helper waits for a dialog here, because none may come. The unchanged count of 1 shows
    // that the command gives up before it asks the host to end editing.
    coupling->editEntry();
    QVERIFY(!entryDialog()->isVisible());
    QCOMPARE(host.editingEnded, 1);
  }

  void doubleClickInTheTable_data() {
    QTest::addColumn<QString>("row");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<bool>("newEntry");
    QTest::newRow("entry") << "Anna" << true << false;
    QTest::newRow("entry without date") << "Dieter" << false << false;
    QTest::newRow("new-entry row") << "" << true << true;
  }
  void doubleClickInTheTable() {
    QFETCH(QString, row);
    QFETCH(bool, opens);
    QFETCH(bool, newEntry);
    // An empty name in the data stands for the new-entry row, which has no name to search for.
    const int r = row.isEmpty() ? table->newEntryRow() : rowNamed(row.toStdString());
    // A row scrolled out of sight has its rectangle outside the viewport, and the click would miss
    // it.
    grid->scrollTo(grid->tableModel()->indexOf(1, r));
    bool opened = false, mode = false;
    if (opens)
      whenDialogOpens([&] {
        opened = true;
        mode = entryDialog()->newEntryMode();
      });
    // As the window system sends it: a click, then the second press as a double click.
    const QPoint at = gridPoint(1, r);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
    // The event is built by hand and sent directly, so a dialog it opens has been handled and
    // closed by the time sendEvent returns.
    QMouseEvent second(QEvent::MouseButtonDblClick, at, grid->viewport()->mapToGlobal(at),
                       Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(grid->viewport(), &second);
    if (!opens) {
      // Gives a dialog that opens with a delay the chance to appear before its absence is checked.
      QTest::qWait(20);
      QVERIFY(!entryDialog()->isVisible());
    }
    QCOMPARE(opened, opens);
    if (opens)
      QCOMPARE(mode, newEntry);
    // The host is asked to end editing once in each case, even for the undated entry, where no
    // dialog follows.
    QCOMPARE(host.editingEnded, 1);
  }
};

QTEST_MAIN(TestCalendarCoupling)
#include "tst_calendar_coupling.moc"
