/*
 * Drives the entry dialog through its named widgets against a real EntryTable and DateFormat, with
 * FakeHost in place of the main window. Before each test init() builds a table of three entries;
 * the test then shows the dialog in new-entry or edit mode, fills fields and presses a button.
 * Results are read from the table's cells, its modified state and the calls the host recorded. The
 * host's calendar date and current row are inputs of the dialog, so they are set before it is
 * shown. Message and colour dialogs are answered from the Dialogs queue, which must be filled
 * before the click that needs it.
 */
#include "core/clock.h"
#include "core/date_format.h"
#include "core/day_number.h"
#include "core/entry_table.h"
#include "core/settings.h"
#include "tests/core/test_date_names.h"
#include "tests/core/test_rows.h"
#include "tests/ui/find_widget.h"
#include "ui/dialogs.h"
#include "ui/entry_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>
#include <memory>

using namespace festorin;
using festorin::test::widget;
using festorin::ui::Dialogs;
using festorin::ui::EntryDialog;

namespace {

// The main window as the dialog sees it; records what the dialog asks of it.
struct FakeHost : ui::EntryDialogHost {
  explicit FakeHost(EntryTable& t) : table(t) {}
  int calendarDate() const override { return calendar; }
  int currentRow() const override { return row; }
  void setCurrentRow(int r) override {
    row = r;
    calls << QString("row %1").arg(r);
  }
  void setCurrentColumn(int c) override { calls << QString("column %1").arg(c); }
  void showRowInCalendar(int r) override {
    // The category is written only after the calendar has followed the row.
    calls << QString("showRowInCalendar %1 %2 %3")
                 .arg(r)
                 .arg(QString::fromStdString(table.visible().cell(ColInternalDate, r)),
                      QString::fromStdString(table.visible().cell(ColCategory, r)));
  }
  // Only recorded: the table is left alone, so a saved new entry can still be read at row 4
  // afterwards.
  void promoteNewEntryRow(int r) override { calls << QString("promoteNewEntryRow %1").arg(r); }
  void focusTable() override { calls << "focusTable"; }
  void updateCalendar() override { calls << "updateCalendar"; }

  EntryTable& table;
  int calendar = dayNumber(2002, 3, 5);
  int row = 1;
  // Calls in the order they arrive, arguments included, so that a test can compare the whole
  // sequence.
  QStringList calls;
};

} // namespace

class TestEntryDialog : public QObject {
  Q_OBJECT
  FixedClock clock{double(dayNumber(2002, 3, 5))};
  // The dialog is constructed from the objects declared before it. Declared last, it is also
  // destroyed first.
  std::unique_ptr<DateFormat> format;
  std::unique_ptr<EntryTable> table;
  std::unique_ptr<FakeHost> host;
  Settings settings;
  std::unique_ptr<EntryDialog> dialog;

  void newDialog() { dialog = std::make_unique<EntryDialog>(*table, *format, settings, *host); }
  // The mode is set before showing. show() returns at once, unlike exec(), so the test can go on
  // to work the widgets of the modal dialog itself.
  void showNew() {
    dialog->setNewEntryMode(true);
    dialog->show();
  }
  void showEdit(int row) {
    // Written directly instead of through setCurrentRow(), so that host->calls holds only what the
    // dialog asked for.
    host->row = row;
    dialog->setNewEntryMode(false);
    dialog->show();
  }
  std::vector<Row> rows() const { return festorin::test::allRows(table->visible()); }
  std::string cell(int column, int row) const { return table->visible().cell(column, row); }
  // Presses OK expecting one error message; the dialog must stay open with the table as it was.
  void expectRefusal(const QString& message) {
    const std::vector<Row> before = rows();
    // Drops earlier messages, so the count of one below belongs to this click alone. The answer
    // queued next keeps the error box from waiting for a user.
    Dialogs::reset();
    Dialogs::pushAnswer(QMessageBox::Ok);
    widget<QPushButton>(*dialog, "okButton")->click();
    QCOMPARE(Dialogs::shownMessages().size(), size_t(1));
    QCOMPARE(Dialogs::shownMessages()[0].kind, ui::MessageKind::Error);
    QCOMPARE(Dialogs::shownMessages()[0].text, message);
    QCOMPARE(Dialogs::shownMessages()[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY(dialog->isVisible());
    QVERIFY(rows() == before);
    // The checks come before any effect: a refused entry neither moves the host's row nor marks
    // the table. The caller must therefore start with a clean table and no recorded calls.
    QVERIFY(host->calls.isEmpty());
    QCOMPARE(table->state(), ModifiedState::Clean);
  }

private slots:
  // Entries take rows 1 to 3: a person, a holiday with a weekday rule and an Easter holiday. Row 4
  // is then the empty row where a new entry is written.
  void init() {
    Dialogs::reset();
    format = std::make_unique<DateFormat>(clock, germanDateNames());
    format->initDateFormat("dd.MM.yyyy", ".");
    table = std::make_unique<EntryTable>();
    table->appendEntry(test::entry("Anna", "G", "17.12.1961", "Berg"));
    table->appendEntry(test::entry("Muttertag", "F", "08.05.0004", "/1"));
    table->appendEntry(test::entry("Ostern", "F", "31.03.2002", "o"));
    // The shown date is derived from the internal one with the same format object the dialog gets,
    // so an entry saved unchanged can compare equal in every column.
    for (int r = 1; r <= 3; ++r)
      table->visible().setCell(ColDate, r, format->internalToDisplay(cell(ColInternalDate, r)));
    host = std::make_unique<FakeHost>(*table);
    newDialog();
  }
  void cleanup() {
    // The dialog goes before the table, format and host it was built with; init() replaces those
    // for the next test.
    dialog.reset();
    Dialogs::reset();
  }

  // Looks at the dialog as constructed, before a mode is set. The event label has no colon yet; it
  // reads "&Ereignis:" once the category has been switched to holiday and back.
  void formHasItsDesignedShape() {
    QCOMPARE(dialog->size(), QSize(EntryDialog::kClientWidth, EntryDialog::kClientHeight));
    QVERIFY(dialog->isModal());
    QVERIFY(widget<QRadioButton>(*dialog, "groupButton")->isChecked());
    QVERIFY(!widget<QPushButton>(*dialog, "okButton")->isEnabled());
    QVERIFY(widget<QPushButton>(*dialog, "okButton")->isDefault());
    QCOMPARE(widget<QLabel>(*dialog, "eventLabel")->text(), QString("&Ereignis"));
    QVERIFY(widget<QPushButton>(*dialog, "colourButton")->isHidden());
    QVERIFY(!dialog->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
  }

  void newEntryFromTheCalendarDay() {
    showNew();
    // QApplication::focusWidget() is null until a window of the program is active, so the focus
    // check below depends on this wait.
    QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
    QCOMPARE(dialog->windowTitle(), QString("neuer Termin"));
    QCOMPARE(widget<QLineEdit>(*dialog, "dateEdit")->text(), QString("05.03."));
    QCOMPARE(widget<QLineEdit>(*dialog, "yearEdit")->text(), QString("2002"));
    QCOMPARE(QApplication::focusWidget(), widget<QLineEdit>(*dialog, "yearEdit"));
    QVERIFY(!widget<QPushButton>(*dialog, "okButton")->isEnabled());

    widget<QLineEdit>(*dialog, "firstNameEdit")->setText("Erika");
    QVERIFY(widget<QPushButton>(*dialog, "okButton")->isEnabled());
    // An entry without a year is stored with the year 0004, as the internal date below shows,
    // while its display text is only "05.03.".
    widget<QLineEdit>(*dialog, "yearEdit")->clear();
    widget<QPushButton>(*dialog, "okButton")->click();

    QVERIFY(!dialog->isVisible());
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    const int row = 4; // the new-entry row
    QCOMPARE(cell(ColFirstName, row), std::string("Erika"));
    QCOMPARE(cell(ColInternalDate, row), std::string("05.03.0004"));
    QCOMPARE(cell(ColDate, row), std::string("05.03."));
    QCOMPARE(cell(ColCategory, row), std::string("G"));
    QCOMPARE(table->state(), ModifiedState::Modified);
    QVERIFY(table->markerShown());
    // The blank at the end of the showRowInCalendar entry is followed by an empty category: the
    // date was already in the table at that moment, the "G" was not.
    QCOMPARE(host->calls,
             QStringList({"row 4", "showRowInCalendar 4 05.03.0004 ", "promoteNewEntryRow 4",
                          "column 1", "focusTable", "updateCalendar"}));
  }

  // Pressing OK completes "5.3" to "5.3." in the field itself. The year 2002 was filled in from
  // the calendar day, which gives 05.03.2002. A last name alone is enough here: click() does
  // nothing on a disabled button, so the stored cells also show that OK was enabled.
  void typedDateGetsItsSeparator() {
    showNew();
    widget<QLineEdit>(*dialog, "dateEdit")->setText("5.3");
    widget<QLineEdit>(*dialog, "nameEdit")->setText("Berg");
    widget<QPushButton>(*dialog, "okButton")->click();
    QCOMPARE(widget<QLineEdit>(*dialog, "dateEdit")->text(), QString("5.3."));
    QCOMPARE(cell(ColInternalDate, 4), std::string("05.03.2002"));
    QCOMPARE(cell(ColName, 4), std::string("Berg"));
  }

  // The messages quote the year as typed, even when it is no number. A date is quoted after its
  // separator has been added, so "31.04" appears as "31.04."; an empty date stays empty, and its
  // message starts with the blank.
  void refusedYearsAndDates_data() {
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("message");
    QTest::newRow("0") << "05.03."
                       << "0"
                       << "0 ist keine gültige Jahreszahl!";
    QTest::newRow("-5") << "05.03."
                        << "-5"
                        << "-5 ist keine gültige Jahreszahl!";
    QTest::newRow("10000") << "05.03."
                           << "10000"
                           << "10000 ist keine gültige Jahreszahl!";
    QTest::newRow("20x1") << "05.03."
                          << "20x1"
                          << "20x1 ist keine gültige Jahreszahl!";
    QTest::newRow("31 April") << "31.04"
                              << "2002"
                              << "31.04. ist kein gültiges Datum!";
    QTest::newRow("empty date") << ""
                                << "2002"
                                << " ist kein gültiges Datum!";
    // 29 February is a valid day in itself, so the message names the year that lacks it; 2001 is
    // not a leap year.
    QTest::newRow("29 February") << "29.02."
                                 << "2001"
                                 << "29.02. gibt es im Jahr 2001 nicht!";
  }
  void refusedYearsAndDates() {
    QFETCH(QString, date);
    QFETCH(QString, year);
    QFETCH(QString, message);
    showNew();
    // OK needs a name to be enabled; without one the click would do nothing and no message would
    // appear.
    widget<QLineEdit>(*dialog, "firstNameEdit")->setText("Erika");
    widget<QLineEdit>(*dialog, "dateEdit")->setText(date);
    widget<QLineEdit>(*dialog, "yearEdit")->setText(year);
    expectRefusal(message);
    // The flag decides whether the dialog may close. The refusal leaves it false, which makes
    // close() return false; the cancel button sets it again and so gets out without a valid entry.
    QVERIFY(!dialog->acceptedFlag());

    // Not even the close box closes it now; Abbrechen does.
    QVERIFY(!dialog->close());
    QVERIFY(dialog->isVisible());
    widget<QPushButton>(*dialog, "cancelButton")->click();
    QVERIFY(!dialog->isVisible());
    QVERIFY(dialog->acceptedFlag());
  }

  // For a holiday the name field holds the rule, and OK tests it before storing. "o+x" is refused
  // and the dialog stays open, so the corrected "o+39" is entered in the same dialog without
  // showing it again. It still lands in row 4, because the refusal wrote nothing.
  void holidayRuleIsTested() {
    showNew();
    widget<QRadioButton>(*dialog, "holidayButton")->click();
    QCOMPARE(widget<QLabel>(*dialog, "firstNameLabel")->text(), QString("Feier&tag:"));
    QCOMPARE(widget<QLabel>(*dialog, "nameLabel")->text(), QString("For&mel:"));
    QCOMPARE(widget<QLabel>(*dialog, "eventLabel")->text(), QString("&Color:"));
    QVERIFY(widget<QPushButton>(*dialog, "colourButton")->isVisible());
    widget<QLineEdit>(*dialog, "firstNameEdit")->setText("Himmelfahrt");
    widget<QLineEdit>(*dialog, "nameEdit")->setText("o+x");
    expectRefusal("o+x ist keine gültige Formel!");

    widget<QLineEdit>(*dialog, "nameEdit")->setText("o+39");
    widget<QPushButton>(*dialog, "okButton")->click();
    QVERIFY(!dialog->isVisible());
    QCOMPARE(cell(ColName, 4), std::string("o+39"));
    QCOMPARE(cell(ColCategory, 4), std::string("F"));

    widget<QRadioButton>(*dialog, "groupButton")->click();
    QCOMPARE(widget<QLabel>(*dialog, "firstNameLabel")->text(), QString("&Vorname:"));
    QCOMPARE(widget<QLabel>(*dialog, "eventLabel")->text(), QString("&Ereignis:"));
    // The dialog is closed by now, so isVisible() would be false for each of its children;
    // isHidden() tells whether the button itself was hidden.
    QVERIFY(widget<QPushButton>(*dialog, "colourButton")->isHidden());
  }

  // The calendar day matters because a person's day and month are taken from it on editing. Each
  // row is therefore paired with the day on which the calendar would show that entry.
  void editingWithoutChangeLeavesTheState_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("calendar");
    QTest::addColumn<int>("state");
    QTest::newRow("person, clean") << 1 << dayNumber(1961, 12, 17) << int(ModifiedState::Clean);
    // A pending state must neither rise to Modified nor fall back to Clean when nothing was
    // changed.
    QTest::newRow("person, pending") << 1 << dayNumber(1961, 12, 17) << int(ModifiedState::Pending);
    // The calendar shows this year's Mother's Day; the reference day must stay.
    QTest::newRow("weekday rule") << 2 << dayNumber(2002, 5, 12) << int(ModifiedState::Clean);
    QTest::newRow("Easter rule") << 3 << dayNumber(2002, 3, 31) << int(ModifiedState::Clean);
  }
  void editingWithoutChangeLeavesTheState() {
    QFETCH(int, row);
    QFETCH(int, calendar);
    QFETCH(int, state);
    table->setState(ModifiedState(state));
    const std::vector<Row> before = rows();
    // Has to precede showEdit(), since the dialog fills its date from the host's calendar day.
    host->calendar = calendar;
    showEdit(row);
    QCOMPARE(dialog->windowTitle(), QString("Termin bearbeiten"));
    QCOMPARE(widget<QLineEdit>(*dialog, "firstNameEdit")->text(),
             QString::fromStdString(cell(ColFirstName, row)));
    widget<QPushButton>(*dialog, "okButton")->click();
    QVERIFY(!dialog->isVisible());
    QCOMPARE(int(table->state()), state);
    QCOMPARE(table->markerShown(), state != int(ModifiedState::Clean));
    QVERIFY(rows() == before);
  }

  // The calendar still stands on 5 March 2002 while Anna's row holds 17.12.1961. The dialog
  // combines the calendar's day and month with the row's own year, so OK stores 05.03.1961.
  void editedRowTakesTheChanges() {
    showEdit(1);
    QCOMPARE(widget<QLineEdit>(*dialog, "yearEdit")->text(), QString("1961"));
    widget<QRadioButton>(*dialog, "privateButton")->click();
    widget<QLineEdit>(*dialog, "infoEdit")->setText("Nachbarin");
    widget<QPushButton>(*dialog, "okButton")->click();
    QCOMPARE(cell(ColCategory, 1), std::string("P"));
    QCOMPARE(cell(ColInfo, 1), std::string("Nachbarin"));
    QCOMPARE(cell(ColInternalDate, 1), std::string("05.03.1961"));
    QCOMPARE(table->state(), ModifiedState::Modified);
    QCOMPARE(table->visibleEntryCount(), 3);
    // Moving to the first column belongs to new entries; an edit leaves the column alone.
    QVERIFY(!host->calls.contains("column 1"));
  }

  void yearFirstPatternLeadsWithTheSeparator() {
    // Changes the format object the existing dialog already works with. Without its year,
    // "yyyy-MM-dd" leaves the separator in front: 5 March is shown as "-03-05", and a typed
    // "12-17" is completed to "-12-17". The internal date keeps its day-first form whatever the
    // pattern.
    format->initDateFormat("yyyy-MM-dd", "-");
    showNew();
    QCOMPARE(widget<QLineEdit>(*dialog, "dateEdit")->text(), QString("-03-05"));
    widget<QLineEdit>(*dialog, "dateEdit")->setText("12-17");
    widget<QLineEdit>(*dialog, "firstNameEdit")->setText("Erika");
    widget<QPushButton>(*dialog, "okButton")->click();
    QCOMPARE(widget<QLineEdit>(*dialog, "dateEdit")->text(), QString("-12-17"));
    QCOMPARE(cell(ColInternalDate, 4), std::string("17.12.2002"));
  }

  // Category and event text carry over from the last use of the same dialog object, even a
  // cancelled one, while the two name fields are emptied.
  void newEntryAfterAHolidayKeepsCategoryAndColour() {
    showEdit(2);
    QVERIFY(widget<QRadioButton>(*dialog, "holidayButton")->isChecked());
    // The holiday shows the reference day from its row, not the calendar's 5 March.
    QCOMPARE(widget<QLineEdit>(*dialog, "dateEdit")->text(), QString("08.05."));
    widget<QLineEdit>(*dialog, "eventEdit")->setText("255");
    widget<QPushButton>(*dialog, "cancelButton")->click();

    showNew();
    QVERIFY(widget<QRadioButton>(*dialog, "holidayButton")->isChecked());
    QCOMPARE(widget<QLabel>(*dialog, "firstNameLabel")->text(), QString("Feier&tag:"));
    QCOMPARE(widget<QLineEdit>(*dialog, "eventEdit")->text(), QString("255"));
    QCOMPARE(widget<QLineEdit>(*dialog, "firstNameEdit")->text(), QString());
    QCOMPARE(widget<QLineEdit>(*dialog, "nameEdit")->text(), QString());
  }

  void colourButtonOnlyForHolidays() {
    showNew();
    Dialogs::pushAnswer(std::optional<QColor>(QColor(0, 0, 255)));
    QTest::mouseClick(widget<QLabel>(*dialog, "eventLabel"), Qt::LeftButton);
    QCOMPARE(Dialogs::pendingAnswers(), 1); // not a holiday: no colour dialog
    widget<QRadioButton>(*dialog, "holidayButton")->click();
    widget<QPushButton>(*dialog, "colourButton")->click();
    // The colour is stored as a decimal number with blue in the highest of three bytes: 255 *
    // 65536 = 16711680. Pure red would be 255.
    QCOMPARE(widget<QLineEdit>(*dialog, "eventEdit")->text(), QString("16711680"));
    // An empty optional stands for a cancelled colour dialog, which must leave the number in the
    // field.
    Dialogs::pushAnswer(std::optional<QColor>());
    QTest::mouseClick(widget<QLabel>(*dialog, "eventLabel"), Qt::LeftButton);
    QCOMPARE(widget<QLineEdit>(*dialog, "eventEdit")->text(), QString("16711680")); // cancelled
  }

  void escapeCancelsWithoutChanges() {
    const std::vector<Row> before = rows();
    // Scheduled first because exec() blocks until the dialog closes. The lambda runs inside that
    // loop and waits for the dialog to be visible before typing.
    QTimer::singleShot(0, [this] {
      QTRY_VERIFY(dialog->isVisible());
      widget<QLineEdit>(*dialog, "firstNameEdit")->setText("Niemand");
      QTest::keyClick(dialog.get(), Qt::Key_Escape);
    });
    dialog->setNewEntryMode(true);
    QCOMPARE(dialog->exec(), int(QDialog::Rejected));
    QVERIFY(rows() == before);
    QVERIFY(host->calls.isEmpty());
  }

  void nonStorableCharactersBecomeQuestionMarks() {
    showNew();
    widget<QLineEdit>(*dialog, "firstNameEdit")->setText(QString::fromUtf8("Zoë ☃"));
    widget<QLineEdit>(*dialog, "infoEdit")
        ->setText(QString("X") + QChar(26) + "Y"); // a Ctrl-Z would cut the saved file
    widget<QPushButton>(*dialog, "okButton")->click();
    // Replacement is per character, not per byte: the snowman takes three bytes in UTF-8 but
    // becomes one question mark, while the "ë" is kept.
    QCOMPARE(cell(ColFirstName, 4), std::string("Zoë ?"));
    QCOMPARE(cell(ColInfo, 4), std::string("X?Y"));
  }
};

QTEST_MAIN(TestEntryDialog)
#include "tst_entry_dialog.moc"
