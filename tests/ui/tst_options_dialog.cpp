/*
 * Works the options dialog through its widgets and checks what it shows, what cancel leaves alone
 * and what OK writes. Each test builds a Program whose OptionsTarget refers to the settings, date
 * format and calendar values beside it, so the effect of OK is read straight from that struct.
 * Questions, messages and pickers take their answers from the queue in Dialogs, which a test fills
 * before the click that needs them and which must be empty at the end. Link files are written to a
 * temporary folder, and FakeShell records what the dialog asks the desktop to open.
 */
#include "core/clock.h"
#include "core/date_format.h"
#include "core/day_number.h"
#include "core/regional_settings.h"
#include "core/settings.h"
#include "core/start_context.h"
#include "core/start_policy.h"
#include "platform/desktop_entry_file.h"
#include "platform/readable_color.h"
#include "platform/regional_settings.h"
#include "platform/shell.h"
#include "platform/start_links.h"
#include "tests/ui/find_widget.h"
#include "ui/dialogs.h"
#include "ui/link_label.h"
#include "ui/options_dialog.h"
#include "ui/post_start_command.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontDialog>
#include <QFontInfo>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>
#include <QtTest>
#include <memory>

using namespace festorin;
using festorin::test::widget;
using festorin::ui::CalendarValues;
using festorin::ui::Dialogs;
using festorin::ui::LinkLabel;
using festorin::ui::OptionsDialog;
using festorin::ui::OptionsPage;
using festorin::ui::OptionsTarget;

// These let the types travel through QVariant, as the data table of the week test needs for its
// std::optional<int> columns.
Q_DECLARE_METATYPE(std::string)
Q_DECLARE_METATYPE(std::optional<int>)

namespace {

// The program's state as the main window holds it: German regional settings with the system
// pattern dd.MM.yy, Monday first, four days in week 1, today 15 May 2025, link folders in a
// temporary folder.
struct Program {
  // Member order matters. The date format is built from the clock and the regional names, and
  // target and postStart bind to members above them, so those must be constructed first. The
  // folder comes first and is therefore deleted last.
  QTemporaryDir dir;
  // A fixed day keeps the expected example texts stable: 15 May 2025 is a Thursday and shows as
  // "15.05.25" under dd.MM.yy.
  FixedClock clock{double(dayNumber({2025, 5, 15}))};
  RegionalSettings regional;
  DateFormat dateFormat;
  Settings settings;
  // Differs from the locale's 2 and 4, so a test can tell an OK that wrote the locale's values
  // from a cancel that left 1 and 1.
  CalendarValues calendar{1, 1};
  StartContext start;
  OptionsTarget target;
  ui::PostStartCommand postStart{settings};

  explicit Program(const std::string& systemPattern = "dd.MM.yy")
      : regional(germanRegional(systemPattern)),
        dateFormat(clock, regional.names), target{settings, dateFormat, calendar, start, regional,
                                                  clock,    {},         {},       {}} {
    // Gives the date format its starting state. With the default dd.MM.yy the four-digit year is
    // on at first, so the active pattern becomes dd.MM.yyyy.
    dateFormat.initDateFormat(regional.shortDatePattern, regional.dateSeparator);
    start.executablePath = dir.filePath("bin/festorin").toStdString();
    start.startupFolder = dir.filePath("autostart").toStdString();
    start.desktopFolder = dir.filePath("Schreibtisch").toStdString();
    start.profilePrivateFile = dir.filePath("Festorin.INI").toStdString();
    // The link folders must exist, since tests put files there or check that they are empty. The
    // executable is just a path here; the links are checked by their text and not by starting
    // them.
    QDir().mkpath(startupFolder());
    QDir().mkpath(desktopFolder());
    // OK copies the placement and the widths into the settings; a cancelled dialog leaves the
    // settings without them.
    target.windowPlacement = {10, 20, 700, 400};
    target.columnWidths = {70, 71, 72, 73, 74, 75};
    // The lambda keeps this, and target refers to members, so a Program has to stay at the address
    // where it was built.
    target.runCommand = [this](QObject* sender, const QString& command, QWidget* dialog) {
      postStart.runCommand(sender, command, dialog);
    };
  }

  static RegionalSettings germanRegional(const std::string& systemPattern) {
    // What is not overwritten below comes from readRegionalSettings, the names included, so the
    // tests that expect "Donnerstag" or "Mai" depend on what it returns.
    RegionalSettings regional = platform::readRegionalSettings();
    regional.shortDatePattern = systemPattern;
    regional.dateSeparator = platform::dateSeparatorOf(systemPattern);
    // Weekdays count from Sunday as 1, so 2 is Monday and 7 is Saturday. The dialog's list starts
    // with Monday instead, which makes its item 0 weekday 2 and its item 6 weekday 1.
    regional.firstDayOfWeek = 2;
    regional.firstWeekMinDays = 4;
    return regional;
  }

  QString startupFolder() const { return QString::fromStdString(start.startupFolder); }
  QString desktopFolder() const { return QString::fromStdString(start.desktopFolder); }
  QString program() const { return QString::fromStdString(start.executablePath); }

  // The dialog as the menu opens it, shown but not modal, so a test can work it.
  std::unique_ptr<OptionsDialog> open(OptionsPage page) {
    // The dialog works on target and so on this Program's members. It must be destroyed first,
    // which holds for a local declared after the Program.
    auto dialog = std::make_unique<OptionsDialog>(target);
    dialog->showPage(page);
    dialog->show();
    return dialog;
  }
};

// A copy of the values DateFormat reports, taken before the dialog opens so that the state
// afterwards can be compared with it as a whole.
struct DateFormatState {
  std::string pattern, separator;
  bool userFormat, fourDigitYear;
  bool operator==(const DateFormatState&) const = default;
};

DateFormatState stateOf(const DateFormat& format) {
  return {format.activePattern(), format.activeSeparator(), format.userFormat(),
          format.fourDigitYear()};
}

// Selecting all first lets the typed text replace the old one. The keys arrive one by one, so the
// dialog also reacts to each half-typed text, and a read-only field would ignore them; the box
// that unlocks the field has to be ticked before.
void typeInto(QLineEdit* edit, const QString& text) {
  edit->selectAll();
  QTest::keyClicks(edit, text);
}

// The line of a preview, for clicking it and reading its look.
QTextBlock line(QTextEdit* edit, int number) {
  // Callers count lines from 1, the document counts its blocks from 0.
  return edit->document()->findBlockByNumber(number - 1);
}

// Clicks inside the text of a line: the cursor goes one character past the line's start, and the
// centre of its rectangle is the target. That rectangle is in viewport coordinates, so the click
// goes to the viewport and not to the edit itself.
void clickLine(QTextEdit* edit, int number, Qt::KeyboardModifiers modifiers = {}) {
  QTextCursor cursor(line(edit, number));
  cursor.movePosition(QTextCursor::NextCharacter);
  QTest::mouseClick(edit->viewport(), Qt::LeftButton, modifiers, edit->cursorRect(cursor).center());
}

// Reads the first fragment and takes it for the whole line, which suits lines drawn in a single
// format. The line must hold text, as an empty block has no fragment to read.
QTextCharFormat lineFormat(QTextEdit* edit, int number) {
  return line(edit, number).begin().fragment().charFormat();
}

// The program and arguments a link starts; empty when it is unreadable.
QStringList commandOf(const QString& file) {
  // A file that cannot be read and an Exec line that cannot be split both end as nullopt, and
  // value_or turns that into an empty list. Comparing with an expected command therefore fails in
  // either case instead of reading a missing value.
  const auto entry = platform::readDesktopEntryFile(file);
  const auto command = entry ? splitExec(entry->exec) : std::nullopt;
  QStringList result;
  for (const std::string& word : command.value_or(std::vector<std::string>{}))
    result << QString::fromStdString(word);
  return result;
}

} // namespace

class TestOptionsDialog : public QObject {
  Q_OBJECT
private slots:
  // QtTest runs this before each test function and each data row, so queued answers and recorded
  // messages do not carry over from the one before.
  void init() { Dialogs::reset(); }
  // An answer still waiting means that a dialog the test counted on did not ask for it, so the
  // test fails even if its own checks passed.
  void cleanup() { QCOMPARE(Dialogs::pendingAnswers(), 0); }

  void menuEntryShowsTheDialogModallyOnItsPage() {
    Program program;
    int shownPage = -1;
    // showOptions returns only after the dialog closes, so the clicks have to be planned
    // beforehand. The zero timer fires once the dialog's own event loop runs. The button name is
    // captured by value because answer has returned by then, while the captured locals belong to
    // the test and still exist.
    auto answer = [&](const char* button) {
      QTimer::singleShot(0, [&, button] {
        auto* dialog = qobject_cast<OptionsDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        shownPage = widget<QTabWidget>(*dialog, "pages")->currentIndex();
        // OK is disabled while only the info page has been seen, so the display page is chosen
        // before a button is pressed.
        widget<QTabWidget>(*dialog, "pages")->setCurrentIndex(0);
        widget<QPushButton>(*dialog, button)->click();
      });
    };
    answer("cancelButton");
    QVERIFY(!festorin::ui::showOptions(nullptr, OptionsPage::Info, program.target));
    QCOMPARE(shownPage, 2);
    // The display page was loaded before cancel, so this also shows that loading alone writes
    // nothing to the settings.
    QVERIFY(program.settings == Settings{});
    answer("okButton");
    QVERIFY(festorin::ui::showOptions(nullptr, OptionsPage::Anzeige, program.target));
    QCOMPARE(shownPage, 0);
    QCOMPARE(program.settings.columnWidths, program.target.columnWidths);
  }

  void infoPageLoadsNothingUntilAnotherPageIsChosen() {
    Program program;
    // Made before the dialog opens, so the autostart box tells whether the folder has been
    // searched: unticked on the info page, ticked once another page is chosen.
    platform::createStartLink(program.startupFolder(), program.program(), false);
    auto dialog = program.open(OptionsPage::Info);

    QCOMPARE(widget<QTabWidget>(*dialog, "pages")->currentWidget(),
             widget<QWidget>(*dialog, "infoPage"));
    QCOMPARE(dialog->windowTitle(), QString("über Festorin 1.22"));
    QVERIFY(!widget<QPushButton>(*dialog, "okButton")->isEnabled());
    QVERIFY(
        !widget<QCheckBox>(*dialog, "autostartBox")->isChecked()); // the links were not searched
    QCOMPARE(widget<QSpinBox>(*dialog, "daysAheadEdit")->toolTip(), QString());
    // With OK disabled, Return must not close the dialog either.
    QTest::keyClick(dialog.get(), Qt::Key_Return);
    QVERIFY(dialog->isVisible());

    // Leaving the info page does the loading: the link is found, the stored 30 days and the
    // tooltips appear, and OK becomes usable.
    widget<QTabWidget>(*dialog, "pages")->setCurrentWidget(widget<QWidget>(*dialog, "displayPage"));
    QCOMPARE(dialog->windowTitle(), QString("Optionen"));
    QVERIFY(widget<QPushButton>(*dialog, "okButton")->isEnabled());
    QVERIFY(widget<QCheckBox>(*dialog, "autostartBox")->isChecked());
    QVERIFY(!widget<QCheckBox>(*dialog, "desktopLinkBox")->isChecked());
    QCOMPARE(widget<QSpinBox>(*dialog, "daysAheadEdit")->value(), 30);
    QCOMPARE(widget<QSpinBox>(*dialog, "daysAheadEdit")->toolTip(),
             QString("Werte von 0 bis 364 eintragen"));
    QCOMPARE(widget<QCheckBox>(*dialog, "autostartBox")->toolTip(),
             "Eintrag im Startmenü-Autostart\n" + program.startupFolder());
    QCOMPARE(widget<QCheckBox>(*dialog, "keepInProfileBox")->toolTip(),
             "speichert die Einstellungen und Privat-Einträge im User-Profile\n" +
                 QString::fromStdString(program.start.profilePrivateFile));

    // Loaded once: edits survive a change of page.
    widget<QSpinBox>(*dialog, "daysAheadEdit")->setValue(100);
    // Goes back over the info page and on to a third page. A second loading on the way would bring
    // back the stored 30 in place of 100.
    widget<QTabWidget>(*dialog, "pages")->setCurrentWidget(widget<QWidget>(*dialog, "infoPage"));
    widget<QTabWidget>(*dialog, "pages")->setCurrentWidget(widget<QWidget>(*dialog, "systemPage"));
    QCOMPARE(widget<QSpinBox>(*dialog, "daysAheadEdit")->value(), 100);
  }

  void typedPatternShowsItsSeparatorAndTodayAndCancelKeepsEverything() {
    Program program;
    const Settings settingsBefore = program.settings;
    const DateFormatState formatBefore = stateOf(program.dateFormat);
    auto dialog = program.open(OptionsPage::System);

    // Ticking the box unlocks the pattern field and locks the four-digit box, which belongs to the
    // system pattern.
    widget<QCheckBox>(*dialog, "datePatternBox")->click();
    QVERIFY(!widget<QLineEdit>(*dialog, "datePatternEdit")->isReadOnly());
    QVERIFY(!widget<QCheckBox>(*dialog, "fourDigitYearBox")->isEnabled());
    typeInto(widget<QLineEdit>(*dialog, "datePatternEdit"), "yyyy-MM-dd");
    // The separator shown is the character after the first run of letters: "-" for yyyy-MM-dd, and
    // "," for dddd, d. MMMM yyyy below.
    QCOMPARE(widget<QLineEdit>(*dialog, "separatorEdit")->text(), QString("-"));
    QCOMPARE(widget<QLineEdit>(*dialog, "exampleEdit")->text(), QString("2025-05-15"));
    typeInto(widget<QLineEdit>(*dialog, "datePatternEdit"), "dddd, d. MMMM yyyy");
    QCOMPARE(widget<QLineEdit>(*dialog, "separatorEdit")->text(), QString(","));
    QCOMPARE(widget<QLineEdit>(*dialog, "exampleEdit")->text(),
             QString("Donnerstag, 15. Mai 2025"));

    // Changes a flag, both links and a number as well, so that cancel has something of each sort
    // to throw away.
    widget<QCheckBox>(*dialog, "endWhenEmptyBox")->click();
    widget<QCheckBox>(*dialog, "autostartBox")->click();
    widget<QCheckBox>(*dialog, "desktopLinkBox")->click();
    widget<QSpinBox>(*dialog, "daysAheadEdit")->setValue(100);
    widget<QPushButton>(*dialog, "cancelButton")->click();

    QCOMPARE(dialog->result(), int(QDialog::Rejected));
    QVERIFY(program.settings == settingsBefore);
    QVERIFY(stateOf(program.dateFormat) == formatBefore);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    QCOMPARE(program.calendar, (CalendarValues{1, 1}));
    // Links are made on OK and not when a box is ticked, so both folders are still empty here.
    QVERIFY(QDir(program.startupFolder()).isEmpty());
    QVERIFY(QDir(program.desktopFolder()).isEmpty());
  }

  void unusablePatternIsRefusedOnTheSystemPage_data() {
    // Each row runs the test below with a fresh Program. One pattern has a year of three letters,
    // the other names the month; typing either is possible, and the refusal comes with OK.
    QTest::addColumn<QString>("typed");
    QTest::newRow("three year letters") << "dd.MM.yyy";
    QTest::newRow("month name") << "d MMM yyyy";
  }
  void unusablePatternIsRefusedOnTheSystemPage() {
    QFETCH(QString, typed);
    Program program;
    const Settings settingsBefore = program.settings;
    const DateFormatState formatBefore = stateOf(program.dateFormat);
    // Opened on the display page, so that ending up on the system page can only be the work of the
    // refusal.
    auto dialog = program.open(OptionsPage::Anzeige);
    widget<QCheckBox>(*dialog, "datePatternBox")->click();
    typeInto(widget<QLineEdit>(*dialog, "datePatternEdit"), typed);
    // A valid change next to the bad pattern. The settings must still be unchanged afterwards,
    // which shows that OK checks the pattern before it writes anything.
    widget<QCheckBox>(*dialog, "endWhenEmptyBox")->click();

    // The message box is answered inside the click on OK, so its answer has to be queued before
    // it.
    Dialogs::pushAnswer(QMessageBox::Ok);
    widget<QPushButton>(*dialog, "okButton")->click();

    QCOMPARE(Dialogs::shownMessages().size(), size_t(1));
    QCOMPARE(Dialogs::shownMessages()[0].kind, festorin::ui::MessageKind::Error);
    QCOMPARE(Dialogs::shownMessages()[0].text,
             QString("Das Datumsformat ist ungültig. Bitte noch ändern!"));
    QCOMPARE(Dialogs::shownMessages()[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY(dialog->isVisible());
    QCOMPARE(widget<QTabWidget>(*dialog, "pages")->currentWidget(),
             widget<QWidget>(*dialog, "systemPage"));
    // The cursor is put into the field at fault, so the user can correct it at once.
    QCOMPARE(dialog->focusWidget(), widget<QLineEdit>(*dialog, "datePatternEdit"));
    QVERIFY(program.settings == settingsBefore);
    QVERIFY(stateOf(program.dateFormat) == formatBefore);
  }

  void fourDigitYearSwitchesTheSystemPattern() {
    Program program;
    auto dialog = program.open(OptionsPage::System);
    QVERIFY(!widget<QCheckBox>(*dialog, "datePatternBox")->isChecked());
    QVERIFY(widget<QLineEdit>(*dialog, "datePatternEdit")->isReadOnly());
    QCOMPARE(widget<QLineEdit>(*dialog, "datePatternEdit")->text(), QString("dd.MM.yyyy"));
    // The locked field takes the button colour as its background, which marks it as not editable.
    QCOMPARE(widget<QLineEdit>(*dialog, "datePatternEdit")->palette().color(QPalette::Base),
             dialog->palette().color(QPalette::Button));

    // Each click switches the year of the system pattern: dd.MM.yyyy becomes dd.MM.yy, then
    // dd.MM.yyyy, then dd.MM.yy again. After three clicks the box is unticked, and that is the
    // state OK has to store.
    widget<QCheckBox>(*dialog, "fourDigitYearBox")->click();
    QCOMPARE(widget<QLineEdit>(*dialog, "datePatternEdit")->text(), QString("dd.MM.yy"));
    QCOMPARE(widget<QLineEdit>(*dialog, "exampleEdit")->text(), QString("15.05.25"));
    widget<QCheckBox>(*dialog, "fourDigitYearBox")->click();
    QCOMPARE(widget<QLineEdit>(*dialog, "datePatternEdit")->text(), QString("dd.MM.yyyy"));
    widget<QCheckBox>(*dialog, "fourDigitYearBox")->click();

    widget<QPushButton>(*dialog, "okButton")->click();
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QVERIFY(stateOf(program.dateFormat) == (DateFormatState{"dd.MM.yy", ".", false, false}));
    QCOMPARE(storedUserDateFormat(program.dateFormat), std::optional<std::string>(""));
  }

  // The C locale's pattern names the month, which no date typed in the table can match; the
  // program then works with the fallback, and the unticked box must let OK through.
  void anUnusableSystemPatternShowsAndAcceptsTheFallback() {
    Program program("d MMM yyyy");
    QCOMPARE(program.dateFormat.activePattern(), "dd.MM.yyyy");
    auto dialog = program.open(OptionsPage::System);
    QCOMPARE(widget<QLineEdit>(*dialog, "datePatternEdit")->text(), QString("dd.MM.yyyy"));
    // With a usable system pattern this click would shorten the year to yy. The fallback keeps its
    // four digits, so the state after OK pairs dd.MM.yyyy with a four-digit flag that is false.
    widget<QCheckBox>(*dialog, "fourDigitYearBox")->click();
    QCOMPARE(widget<QLineEdit>(*dialog, "datePatternEdit")->text(), QString("dd.MM.yyyy"));
    // A change that has to reach the settings, proving that OK went through and did not merely
    // close the dialog.
    widget<QCheckBox>(*dialog, "endWhenEmptyBox")->click();

    widget<QPushButton>(*dialog, "okButton")->click();
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QVERIFY(Dialogs::shownMessages().empty());
    QCOMPARE(program.settings.endWhenEmpty, 1);
    QVERIFY(stateOf(program.dateFormat) == (DateFormatState{"dd.MM.yyyy", ".", false, false}));
  }

  void weekValuesFollowTheLocaleUnlessTicked_data() {
    // The shown columns hold what the dialog displays on opening, the chosen ones what the test
    // then sets. The last four are expected after OK: the calendar's two values, then the user's
    // own settings, empty when the locale decides.
    QTest::addColumn<bool>("own");
    QTest::addColumn<int>("shownItem");
    QTest::addColumn<int>("shownMinDays");
    QTest::addColumn<int>("chosenItem");
    QTest::addColumn<int>("chosenMinDays");
    QTest::addColumn<int>("startOfWeek");
    QTest::addColumn<int>("minDays");
    QTest::addColumn<std::optional<int>>("userWeekDay");
    QTest::addColumn<std::optional<int>>("userMinDays");
    // The calendar starts on Sunday with one day in week 1; the locale on Monday with four.
    QTest::newRow("locale's values, choices jump back")
        << false << 0 << 4 << 3 << 2 << 2 << 4 << std::optional<int>() << std::optional<int>();
    // List item 2 is Wednesday, weekday 4 when Sunday is 1. A minimum of 7 days makes week 1 the
    // first week that lies wholly in the year.
    QTest::newRow("own values, Wednesday and full weeks")
        << true << 6 << 1 << 2 << 7 << 4 << 7 << std::optional<int>(4) << std::optional<int>(7);
    // Sunday is list item 6 but weekday 1, so the number wraps round at the end of the list. The
    // user's value stays stored although nothing was changed.
    QTest::newRow("own values, Sunday kept")
        << true << 6 << 1 << 6 << 1 << 1 << 1 << std::optional<int>(1) << std::optional<int>(1);
  }
  void weekValuesFollowTheLocaleUnlessTicked() {
    QFETCH(bool, own);
    QFETCH(int, shownItem);
    QFETCH(int, shownMinDays);
    QFETCH(int, chosenItem);
    QFETCH(int, chosenMinDays);
    QFETCH(int, startOfWeek);
    QFETCH(int, minDays);
    QFETCH(std::optional<int>, userWeekDay);
    QFETCH(std::optional<int>, userMinDays);
    Program program;
    // A stored value is what ticks its box. Without one the box stays unticked and the dialog
    // shows the locale's Monday and 4, although the calendar holds 1 and 1.
    if (own) {
      program.settings.firstWeekday = 1;
      program.settings.firstWeekMinDays = 1;
    }
    auto dialog = program.open(OptionsPage::System);
    QCOMPARE(widget<QComboBox>(*dialog, "weekdayCombo")->count(), 7);
    QCOMPARE(widget<QComboBox>(*dialog, "weekdayCombo")->itemText(0), QString("Montag"));
    QCOMPARE(widget<QComboBox>(*dialog, "weekdayCombo")->itemText(6), QString("Sonntag"));
    QCOMPARE(widget<QCheckBox>(*dialog, "weekdayBox")->isChecked(), own);
    QCOMPARE(widget<QComboBox>(*dialog, "weekdayCombo")->currentIndex(), shownItem);
    QCOMPARE(widget<QComboBox>(*dialog, "weekdayCombo")->toolTip(),
             QString(own ? "benutzerspezifisch" : "Windows-Vorgabe"));
    QCOMPARE(widget<QSpinBox>(*dialog, "minDaysEdit")->value(), shownMinDays);

    // In the unticked row Thursday and 2 are chosen, but both fields return to the locale's
    // values. OK then writes 2 and 4 to the calendar and leaves the user's settings empty.
    widget<QComboBox>(*dialog, "weekdayCombo")->setCurrentIndex(chosenItem);
    widget<QSpinBox>(*dialog, "minDaysEdit")->setValue(chosenMinDays);
    widget<QPushButton>(*dialog, "okButton")->click();

    QCOMPARE(program.calendar, (CalendarValues{startOfWeek, minDays}));
    QCOMPARE(program.settings.firstWeekday, userWeekDay);
    QCOMPARE(program.settings.firstWeekMinDays, userMinDays);
  }

  void tickingAWeekBoxShowsTheCalendarsValue() {
    Program program;
    // Saturday and 7 differ from the locale's Monday and 4, so the values shown after a tick can
    // only come from the calendar.
    program.calendar = {7, 7};
    auto dialog = program.open(OptionsPage::System);
    widget<QCheckBox>(*dialog, "weekdayBox")->click();
    widget<QCheckBox>(*dialog, "minDaysBox")->click();
    QCOMPARE(widget<QComboBox>(*dialog, "weekdayCombo")->currentIndex(), 5); // Saturday
    QCOMPARE(widget<QSpinBox>(*dialog, "minDaysEdit")->value(), 7);
    // Unticking brings the locale's values back: Monday is item 0, with 4 days.
    widget<QCheckBox>(*dialog, "weekdayBox")->click();
    widget<QCheckBox>(*dialog, "minDaysBox")->click();
    QCOMPARE(widget<QComboBox>(*dialog, "weekdayCombo")->currentIndex(), 0);
    QCOMPARE(widget<QSpinBox>(*dialog, "minDaysEdit")->value(), 4);
  }

  void okWithUnchangedValuesKeepsThemAndTakesTheWindowBounds() {
    Program program;
    program.settings.markBirthdays = 2; // the dialog writes flags as 0 or 1
    program.settings.postStartCommand = "/usr/bin/true";
    program.settings.postStartDelay = 30;
    auto dialog = program.open(OptionsPage::Anzeige);
    // Return in a field sets off the dialog's OK, with no click on the button.
    QTest::keyClick(widget<QLineEdit>(*dialog, "commandEdit"), Qt::Key_Return);

    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    // Built on the defaults, so birthday marking is expected as 1 although 2 was stored: the box
    // showed it as ticked, and OK wrote a plain 1.
    Settings expected;
    expected.postStartCommand = "/usr/bin/true";
    expected.postStartDelay = 30;
    expected.windowPlacement = {10, 20, 700, 400};
    expected.columnWidths = {70, 71, 72, 73, 74, 75};
    QVERIFY(program.settings == expected);
    QVERIFY(stateOf(program.dateFormat) == (DateFormatState{"dd.MM.yyyy", ".", false, true}));
    QCOMPARE(program.calendar, (CalendarValues{2, 4})); // the locale's, shown unticked
    QVERIFY(QDir(program.startupFolder()).isEmpty());
  }

  void okAppliesEveryControl() {
    Program program;
    auto dialog = program.open(OptionsPage::Anzeige);
    widget<QSpinBox>(*dialog, "daysAheadEdit")->setValue(5);
    widget<QSpinBox>(*dialog, "daysBackEdit")->setValue(0);
    // Each box is clicked once, which turns it away from its default. The first four start
    // unticked and end as 1; the three for marking and for the calendar date start ticked and end
    // as 0.
    widget<QCheckBox>(*dialog, "endWhenEmptyBox")->click();
    widget<QCheckBox>(*dialog, "stayOnTopBox")->click();
    widget<QCheckBox>(*dialog, "oncePerDayBox")->click();
    widget<QCheckBox>(*dialog, "keepInProfileBox")->click();
    widget<QCheckBox>(*dialog, "markBirthdaysBox")->click();
    widget<QCheckBox>(*dialog, "markHolidaysBox")->click();
    widget<QCheckBox>(*dialog, "calendarSetsRowDateBox")->click();
    // Has to come before the typing, as the pattern field is read-only until this box is ticked.
    widget<QCheckBox>(*dialog, "datePatternBox")->click();
    typeInto(widget<QLineEdit>(*dialog, "datePatternEdit"), "yyyy-MM-dd");
    widget<QLineEdit>(*dialog, "commandEdit")->setText("/usr/bin/xterm");
    widget<QSpinBox>(*dialog, "commandDelayEdit")->setValue(600);
    widget<QCheckBox>(*dialog, "notifyBox")->click();
    auto* region = widget<QComboBox>(*dialog, "regionCombo");
    QCOMPARE(region->currentText(), QString("keins"));
    // "keins" and the sixteen German Länder.
    QCOMPARE(region->count(), 17);
    region->setCurrentIndex(region->findText("Thüringen"));
    widget<QPushButton>(*dialog, "okButton")->click();

    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    const Settings& s = program.settings;
    QCOMPARE(s.daysAhead, 5.0);
    QCOMPARE(s.daysBack, 0.0);
    QCOMPARE((std::array{s.endWhenEmpty, s.stayOnTop, s.oncePerDay, s.keepInProfile}),
             (std::array<std::uint8_t, 4>{1, 1, 1, 1}));
    QCOMPARE((std::array{s.markBirthdays, s.markHolidays, s.calendarSetsRowDate}),
             (std::array<std::uint8_t, 3>{0, 0, 0}));
    QCOMPARE(s.postStartCommand, std::string("/usr/bin/xterm"));
    QCOMPARE(s.postStartDelay, 600);
    QCOMPARE(s.notifyAtStart, std::uint8_t(0));
    // The settings hold a short code for the Land, not the name shown in the list.
    QCOMPARE(s.holidayRegion, std::string("TH"));
    QVERIFY(stateOf(program.dateFormat) == (DateFormatState{"yyyy-MM-dd", "-", true, true}));
    // Shows that the program's own date format was switched, not just the stored text: a date kept
    // as dd.MM.yyyy now comes out as yyyy-MM-dd.
    QCOMPARE(program.dateFormat.internalToDisplay("17.12.2001"), std::string("2001-12-17"));

    // Shown as stored at the next opening; "keins" gives up the Land.
    auto again = program.open(OptionsPage::Anzeige);
    QVERIFY(!widget<QCheckBox>(*again, "notifyBox")->isChecked());
    // The pointer still led into the first dialog, so it has to be fetched again from the new one.
    region = widget<QComboBox>(*again, "regionCombo");
    QCOMPARE(region->currentText(), QString("Thüringen"));
    region->setCurrentIndex(0);
    widget<QPushButton>(*again, "okButton")->click();
    QCOMPARE(program.settings.holidayRegion, std::string());
  }

  void startLinksFollowTheBoxes() {
    Program program;
    // A link made by hand, under another name, is found and removed.
    QFile handMade(QDir(program.startupFolder()).filePath("meins.desktop"));
    QVERIFY(handMade.open(QIODevice::WriteOnly));
    // The path is written in capitals, so finding this link also shows that the search compares
    // programs without regard to case.
    handMade.write("[Desktop Entry]\nType=Application\nName=Meins\nExec=" +
                   program.program().toUpper().toUtf8() + "\n");
    handMade.close();
    auto dialog = program.open(OptionsPage::System);
    QVERIFY(widget<QCheckBox>(*dialog, "autostartBox")->isChecked());
    QVERIFY(!widget<QCheckBox>(*dialog, "desktopLinkBox")->isChecked());

    // The two boxes go opposite ways, so a single OK has to remove one link and make the other.
    widget<QCheckBox>(*dialog, "autostartBox")->click();
    widget<QCheckBox>(*dialog, "desktopLinkBox")->click();
    widget<QPushButton>(*dialog, "okButton")->click();

    QVERIFY(QDir(program.startupFolder()).isEmpty());
    const QString desktopLink = QDir(program.desktopFolder()).filePath("Festorin.desktop");
    // The desktop link passes "?" to the program; the autostart link further down has no argument.
    QCOMPARE(commandOf(desktopLink), (QStringList{program.program(), "?"}));

    // Opened again: the desktop link is found and stays; the autostart link is made.
    auto again = program.open(OptionsPage::System);
    QVERIFY(widget<QCheckBox>(*again, "desktopLinkBox")->isChecked());
    widget<QCheckBox>(*again, "autostartBox")->click();
    widget<QPushButton>(*again, "okButton")->click();
    QCOMPARE(commandOf(QDir(program.startupFolder()).filePath("Festorin.desktop")),
             QStringList{program.program()});
    // Exactly one file: a box that was ticked on opening and stays ticked does not lead to a
    // second link.
    QCOMPARE(QDir(program.desktopFolder()).entryList(QDir::Files), QStringList{"Festorin.desktop"});
  }

  // Only a folder the user named goes into the links; the user's data folder the program finds
  // again by itself.
  void startLinksNameTheGivenDataFolder() {
    // A new Program for each case gives new link folders, so the second round cannot read links
    // left by the first.
    for (const bool given : {true, false}) {
      Program program;
      program.start.dataFolder = "/srv/Gruppe";
      program.start.dataFolderGiven = given;
      auto dialog = program.open(OptionsPage::System);
      widget<QCheckBox>(*dialog, "autostartBox")->click();
      widget<QCheckBox>(*dialog, "desktopLinkBox")->click();
      widget<QPushButton>(*dialog, "okButton")->click();
      // The folder comes last in both links, on the desktop after the "?". When it was not given
      // by the user, the links are the same as without a data folder.
      const QStringList folder = given ? QStringList{"--folder", "/srv/Gruppe"} : QStringList();
      QCOMPARE(commandOf(QDir(program.startupFolder()).filePath("Festorin.desktop")),
               QStringList{program.program()} + folder);
      QCOMPARE(commandOf(QDir(program.desktopFolder()).filePath("Festorin.desktop")),
               (QStringList{program.program(), "?"} + folder));
    }
  }

  void withoutFoldersTheLinkBoxesAreDisabled() {
    Program program;
    // Cleared after construction, which works because target refers to start and the dialog reads
    // it on opening.
    program.start.startupFolder.clear();
    program.start.desktopFolder.clear();
    auto dialog = program.open(OptionsPage::System);
    QVERIFY(!widget<QCheckBox>(*dialog, "autostartBox")->isEnabled());
    QVERIFY(!widget<QCheckBox>(*dialog, "desktopLinkBox")->isEnabled());
    // Without a folder the tooltip has no second line with the path.
    QCOMPARE(widget<QCheckBox>(*dialog, "autostartBox")->toolTip(),
             QString("Eintrag im Startmenü-Autostart"));
    widget<QPushButton>(*dialog, "okButton")->click();
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
  }

  // On a dark theme the previews lighten the colours still at their defaults, as the report
  // and the calendar show them; a chosen colour stays.
  void previewsShowDefaultColoursReadableOnADarkTheme() {
    const QPalette light = QApplication::palette();
    // The palette belongs to the whole application. The guard puts the light one back even when a
    // failing check leaves the function early; otherwise later tests would run on a dark theme.
    const auto restore = qScopeGuard([&] { QApplication::setPalette(light); });
    QPalette dark = light;
    for (auto role : {QPalette::Window, QPalette::Button, QPalette::Base})
      dark.setColor(role, QColor(0x2b, 0x2b, 0x2b));
    QApplication::setPalette(dark);
    Program program;
    // Settings keep a colour with blue in the high byte and red in the low one, so 0x800000 is 128
    // of blue, the QColor(0, 0, 128) expected below.
    program.settings.todayFont.color = 0x800000; // navy
    auto dialog = program.open(OptionsPage::Anzeige);
    for (const char* name : {"fontPreview", "colourPreview"}) {
      auto* preview = widget<QTextEdit>(*dialog, name);
      const QColor base = preview->palette().color(QPalette::Base);
      for (int number = 1; number <= 3; ++number) {
        const QColor shown = lineFormat(preview, number).foreground().color();
        // The second line of the font preview carries the chosen navy and must keep it, poor as
        // its contrast is on the dark base. The other lines are still at their defaults and must
        // reach the readable contrast.
        if (preview->objectName() == "fontPreview" && number == 2)
          QCOMPARE(shown, QColor(0, 0, 128));
        else
          QVERIFY2(platform::contrastRatio(shown, base) >= platform::kReadableContrast,
                   qPrintable(QString("%1 line %2: %3").arg(name).arg(number).arg(shown.name())));
      }
    }
  }

  void previewsTakeWhatTheDialogsAnswer() {
    Program program;
    auto dialog = program.open(OptionsPage::Anzeige);
    QCOMPARE(line(widget<QTextEdit>(*dialog, "fontPreview"), 2).text(), QString("Heute"));
    QCOMPARE(lineFormat(widget<QTextEdit>(*dialog, "fontPreview"), 2).foreground().color(),
             QColor(255, 0, 255));

    // Only a plain left click opens the dialog.
    clickLine(widget<QTextEdit>(*dialog, "fontPreview"), 2, Qt::ShiftModifier);
    QCOMPARE(Dialogs::pendingAnswers(), 0);
    QFont chosen("Liberation Serif", 14);
    chosen.setBold(true);
    // One click on a font line asks twice, first for the font and then for the colour, so the
    // answers are queued in that order.
    Dialogs::pushAnswer(std::optional<QFont>(chosen));
    Dialogs::pushAnswer(std::optional<QColor>(QColor(0, 128, 0)));
    clickLine(widget<QTextEdit>(*dialog, "fontPreview"), 2);
    QCOMPARE(Dialogs::pendingAnswers(), 0);

    const QTextCharFormat heute = lineFormat(widget<QTextEdit>(*dialog, "fontPreview"), 2);
    QCOMPARE(heute.font().family(), QString("Liberation Serif"));
    QCOMPARE(heute.font().pointSize(), 14);
    QVERIFY(heute.font().bold());
    QCOMPARE(heute.foreground().color(), QColor(0, 128, 0));
    // The neighbouring lines keep their default Arial in 9 points, so the choice went to the
    // clicked line alone.
    for (int other : {1, 3}) {
      QCOMPARE(lineFormat(widget<QTextEdit>(*dialog, "fontPreview"), other).font().family(),
               QString("Arial"));
      QCOMPARE(lineFormat(widget<QTextEdit>(*dialog, "fontPreview"), other).font().pointSize(), 9);
    }
    QVERIFY(program.settings.todayFont == (Settings{}.todayFont)); // not before OK

    // A cancelled colour dialog leaves the line; a chosen colour recolours only it.
    Dialogs::pushAnswer(std::optional<QColor>());
    clickLine(widget<QTextEdit>(*dialog, "colourPreview"), 1);
    Dialogs::pushAnswer(std::optional<QColor>(QColor(1, 2, 3)));
    clickLine(widget<QTextEdit>(*dialog, "colourPreview"), 2);
    QCOMPARE(lineFormat(widget<QTextEdit>(*dialog, "colourPreview"), 1).foreground().color(),
             QColor(255, 0, 0));
    QCOMPARE(lineFormat(widget<QTextEdit>(*dialog, "colourPreview"), 2).foreground().color(),
             QColor(1, 2, 3));
    QCOMPARE(line(widget<QTextEdit>(*dialog, "colourPreview"), 3).text(), QString("Geb.tag"));

    widget<QPushButton>(*dialog, "okButton")->click();
    QVERIFY(program.settings.todayFont == (ReportFont{14, 0x008000, FontBold, "Liberation Serif"}));
    QVERIFY(program.settings.aheadFont == Settings{}.aheadFont);
    // Red 1, green 2 and blue 3 are stored with blue highest, giving 0x030201. The cancelled
    // weekend colour stays 255, pure red, and the untouched birthday colour stays 65535, which is
    // red and green together, yellow.
    QCOMPARE(program.settings.holidayColour, 0x030201);
    QCOMPARE(program.settings.weekendColour, 255);
    QCOMPARE(program.settings.birthdayMarkColour, 65535);
  }

  // The real font dialog shows the stored Arial as its installed face; a new size alone keeps
  // the stored name.
  void aNewSizeKeepsTheStoredFamily() {
    Program program;
    auto dialog = program.open(OptionsPage::Anzeige);
    QString preselected;
    // The click further down does not return until the font dialog closes, so the work inside that
    // dialog is set up first.
    QTimer::singleShot(0, dialog.get(), [&preselected] {
      QFontDialog* fonts = nullptr;
      // Keeps trying while events are handled, since the font dialog may not be the active modal
      // window the first time the timer fires.
      QTRY_VERIFY((fonts = qobject_cast<QFontDialog*>(QApplication::activeModalWidget())));
      preselected = fonts->currentFont().family();
      QLineEdit* size = nullptr;
      // The size field is picked out by its integer validator, the one mark it has here that the
      // other line edits lack.
      for (QLineEdit* edit : fonts->findChildren<QLineEdit*>())
        if (qobject_cast<const QIntValidator*>(edit->validator()))
          size = edit;
      QVERIFY(size);
      Dialogs::pushAnswer(std::optional<QColor>()); // the colour dialog that follows
      // Selects the old size, so that "12" replaces it and is not added to it.
      QTest::keyClick(size, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClicks(size, "12");
      QTest::keyClick(size, Qt::Key_Return);
    });
    clickLine(widget<QTextEdit>(*dialog, "fontPreview"), 2);
    // Depends on the installed fonts: Arial has to resolve to Liberation Sans here. The
    // preselected face then differs from the stored name, and without that difference the last
    // check would prove little.
    QCOMPARE(preselected, QString("Liberation Sans"));
    QCOMPARE(lineFormat(widget<QTextEdit>(*dialog, "fontPreview"), 2).font().pointSize(), 12);
    widget<QPushButton>(*dialog, "okButton")->click();
    QVERIFY(program.settings.todayFont == (ReportFont{12, 0xFF00FF, 0, "Arial"}));
  }

  void commandFieldBrowsesAndTests() {
    Program program;
    program.settings.postStartCommand = "/opt/tools/remind";
    auto dialog = program.open(OptionsPage::System);
    Dialogs::pushAnswer(QString()); // cancelled
    widget<QPushButton>(*dialog, "browseButton")->click();
    QCOMPARE(widget<QLineEdit>(*dialog, "commandEdit")->text(), QString("/opt/tools/remind"));
    Dialogs::pushAnswer(QString("/usr/bin/true"));
    widget<QPushButton>(*dialog, "browseButton")->click();
    QCOMPARE(widget<QLineEdit>(*dialog, "commandEdit")->text(), QString("/usr/bin/true"));

    // The field's command runs, not postStartCommand, and a command still waiting is cancelled.
    StartDecision waiting;
    waiting.armTimer = true;
    // Ten minutes, far longer than the test runs. A timer that is no longer active was therefore
    // stopped by the test button and did not simply run out.
    waiting.timerIntervalMs = 600000;
    program.postStart.arm(waiting);
    // Has to exist before the test button is pressed, so that the requests are recorded in it.
    platform::FakeShell shell;
    widget<QPushButton>(*dialog, "testButton")->click();
    QVERIFY(!program.postStart.postStartTimer()->isActive());
    widget<QLineEdit>(*dialog, "commandEdit")->setText("/keine/datei");
    Dialogs::pushAnswer(QMessageBox::Ok);
    widget<QPushButton>(*dialog, "testButton")->click();
    // Both commands were passed on in order, the one that cannot be found included; for that one
    // the message follows.
    QCOMPARE(shell.requests(), (std::vector<platform::ShellRequest>{
                                   {platform::ShellRequest::Kind::Open, "/usr/bin/true", {}},
                                   {platform::ShellRequest::Kind::Open, "/keine/datei", {}}}));
    QCOMPARE(Dialogs::shownMessages().size(), size_t(1));
    QCOMPARE(Dialogs::shownMessages()[0].text,
             QString("Die Datei \"/keine/datei\" wurde nicht gefunden!"));
    // Browsing and testing change the field alone. The stored command would be replaced by OK,
    // which is not pressed here.
    QCOMPARE(program.settings.postStartCommand, std::string("/opt/tools/remind"));
  }

  void infoPictureOpensTheHomePage() {
    Program program;
    auto dialog = program.open(OptionsPage::Info);
    const QImage picture = widget<QLabel>(*dialog, "infoPicture")->pixmap().toImage();
    QVERIFY(!picture.isNull());
    // A point near the corner is fully transparent, so the page's background shows through around
    // the picture.
    QCOMPARE(picture.pixelColor(2, 2).alpha(), 0);
    QCOMPARE(widget<LinkLabel>(*dialog, "homePageLabel")->caption(),
             QString("http://www.festorin.de"));
    QTest::mouseMove(widget<LinkLabel>(*dialog, "homePageLabel"), QPoint(5, 5));
    QCOMPARE(widget<LinkLabel>(*dialog, "homePageLabel")->font().pointSize(), 14);
    // Painted, the link takes a readable size that still fits the 151 x 15 label.
    auto* link = widget<LinkLabel>(*dialog, "homePageLabel");
    // The font is fitted while the label is painted, so grab forces a painting before the font is
    // measured. Until then it reports its nominal 14 points.
    link->grab();
    const QFontMetrics shown(link->font());
    QVERIFY2(QFontInfo(link->font()).pixelSize() >= 11,
             qPrintable(QString::number(QFontInfo(link->font()).pixelSize())));
    QVERIFY(shown.horizontalAdvance(link->caption()) <= link->width());
    // Two pixels of the label's height stay free, which leaves 13 of 15 for the text.
    QVERIFY(shown.height() <= link->height() - 2);

    platform::FakeShell shell;
    // The results are used up in order: the first click opens the page, the second fails and
    // brings up the message about the browser.
    shell.pushResult(true);
    shell.pushResult(false);
    QTest::mouseClick(widget<QLabel>(*dialog, "infoPicture"), Qt::LeftButton);
    QVERIFY(Dialogs::shownMessages().empty());
    Dialogs::pushAnswer(QMessageBox::Ok);
    QTest::mouseClick(widget<QLabel>(*dialog, "infoPicture"), Qt::LeftButton);
    QCOMPARE(shell.requests().size(), size_t(2));
    QCOMPARE(shell.requests()[0].target, QString("http://www.festorin.de"));
    QCOMPARE(Dialogs::shownMessages().size(), size_t(1));
    QCOMPARE(Dialogs::shownMessages()[0].text, QString("Es wurde kein Standardbrowser gefunden!"));
  }
};

// Supplies a main with a QApplication, which the widgets need. The moc file is included after it
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestOptionsDialog)
#include "tst_options_dialog.moc"
