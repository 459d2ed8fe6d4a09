#include "core/clock.h"
#include "core/date_format.h"
#include "core/day_number.h"
#include "core/regional_settings.h"
#include "core/settings.h"
#include "core/start_context.h"
#include "core/start_policy.h"
#include "platform/desktop_entry_file.h"
#include "platform/regional_settings.h"
#include "platform/shell.h"
#include "platform/start_links.h"
#include "ui/dialogs.h"
#include "ui/mya_super_label.h"
#include "ui/post_start_command.h"
#include "ui/tform2.h"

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
#include <QtTest>
#include <memory>

using namespace festorin;
using festorin::ui::CalendarValues;
using festorin::ui::Dialogs;
using festorin::ui::OptionsPage;
using festorin::ui::OptionsTarget;
using festorin::ui::TForm2;

Q_DECLARE_METATYPE(std::string)
Q_DECLARE_METATYPE(std::optional<int>)

namespace {

// The program's state as the main window holds it: German regional settings with the system
// pattern dd.MM.yy, Monday first, four days in week 1, today 15 May 2025, link folders in a
// temporary folder.
struct Program {
  QTemporaryDir dir;
  FixedClock clock{double(dayNumber({2025, 5, 15}))};
  RegionalSettings regional;
  DateFormat dateFormat;
  Settings settings;
  CalendarValues calendar{1, 1};
  StartContext start;
  OptionsTarget target;
  ui::PostStartCommand postStart{settings};

  explicit Program(const std::string& systemPattern = "dd.MM.yy")
      : regional(germanRegional(systemPattern)),
        dateFormat(clock, regional.names), target{settings, dateFormat, calendar, start, regional,
                                                  clock,    {},         {},       {}} {
    dateFormat.InitDateFormat(regional.shortDatePattern, regional.dateSeparator);
    start.executablePath = dir.filePath("bin/festorin").toStdString();
    start.startupFolder = dir.filePath("autostart").toStdString();
    start.desktopFolder = dir.filePath("Schreibtisch").toStdString();
    start.profilePrivateFile = dir.filePath("Festorin.INI").toStdString();
    QDir().mkpath(startupFolder());
    QDir().mkpath(desktopFolder());
    target.formPos = {10, 20, 700, 400};
    target.columnWidths = {70, 71, 72, 73, 74, 75};
    target.runCommand = [this](QObject* sender, const QString& command, QWidget* dialog) {
      postStart.Timer1Timer(sender, command, dialog);
    };
  }

  static RegionalSettings germanRegional(const std::string& systemPattern) {
    RegionalSettings regional = platform::readRegionalSettings();
    regional.shortDatePattern = systemPattern;
    regional.dateSeparator = platform::dateSeparatorOf(systemPattern);
    regional.firstDayOfWeek = 2;
    regional.firstWeekMinDays = 4;
    return regional;
  }

  QString startupFolder() const { return QString::fromStdString(start.startupFolder); }
  QString desktopFolder() const { return QString::fromStdString(start.desktopFolder); }
  QString program() const { return QString::fromStdString(start.executablePath); }

  // The dialog as the menu opens it, shown but not modal, so a test can work it.
  std::unique_ptr<TForm2> open(OptionsPage page) {
    auto dialog = std::make_unique<TForm2>(target);
    dialog->showPage(page);
    dialog->show();
    return dialog;
  }
};

struct DateFormatState {
  std::string pattern, separator;
  bool userFormat, fourDigitYear;
  bool operator==(const DateFormatState&) const = default;
};

DateFormatState stateOf(const DateFormat& format) {
  return {format.activePattern(), format.activeSeparator(), format.userFormat(),
          format.fourDigitYear()};
}

void typeInto(QLineEdit* edit, const QString& text) {
  edit->selectAll();
  QTest::keyClicks(edit, text);
}

// The line of a preview, for clicking it and reading its look.
QTextBlock line(QTextEdit* edit, int number) {
  return edit->document()->findBlockByNumber(number - 1);
}

void clickLine(QTextEdit* edit, int number, Qt::KeyboardModifiers modifiers = {}) {
  QTextCursor cursor(line(edit, number));
  cursor.movePosition(QTextCursor::NextCharacter);
  QTest::mouseClick(edit->viewport(), Qt::LeftButton, modifiers, edit->cursorRect(cursor).center());
}

QTextCharFormat lineFormat(QTextEdit* edit, int number) {
  return line(edit, number).begin().fragment().charFormat();
}

// The program and arguments a link starts; empty when it is unreadable.
QStringList commandOf(const QString& file) {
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
  void init() { Dialogs::reset(); }
  void cleanup() { QCOMPARE(Dialogs::pendingAnswers(), 0); }

  void menuEntryShowsTheDialogModallyOnItsPage() {
    Program program;
    int shownPage = -1;
    auto answer = [&](QPushButton* TForm2::*button) {
      QTimer::singleShot(0, [&, button] {
        auto* dialog = qobject_cast<TForm2*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        shownPage = dialog->PageControl1->currentIndex();
        dialog->PageControl1->setCurrentIndex(0);
        (dialog->*button)->click();
      });
    };
    answer(&TForm2::Button2);
    QVERIFY(!festorin::ui::showOptions(nullptr, OptionsPage::Info, program.target));
    QCOMPARE(shownPage, 2);
    QVERIFY(program.settings == Settings{});
    answer(&TForm2::Button1);
    QVERIFY(festorin::ui::showOptions(nullptr, OptionsPage::Anzeige, program.target));
    QCOMPARE(shownPage, 0);
    QCOMPARE(program.settings.SpBreite, program.target.columnWidths);
  }

  void infoPageLoadsNothingUntilAnotherPageIsChosen() {
    Program program;
    platform::CreateStartLink(program.startupFolder(), program.program(), false);
    auto dialog = program.open(OptionsPage::Info);

    QCOMPARE(dialog->PageControl1->currentWidget(), dialog->TabSheet3);
    QCOMPARE(dialog->windowTitle(), QString("über Festorin 1.22"));
    QVERIFY(!dialog->Button1->isEnabled());
    QVERIFY(!dialog->CheckBox4->isChecked()); // the links were not searched
    QCOMPARE(dialog->SpinEdit1->toolTip(), QString());
    QTest::keyClick(dialog.get(), Qt::Key_Return);
    QVERIFY(dialog->isVisible());

    dialog->PageControl1->setCurrentWidget(dialog->TabSheet1);
    QCOMPARE(dialog->windowTitle(), QString("Optionen"));
    QVERIFY(dialog->Button1->isEnabled());
    QVERIFY(dialog->CheckBox4->isChecked());
    QVERIFY(!dialog->CheckBox5->isChecked());
    QCOMPARE(dialog->SpinEdit1->value(), 30);
    QCOMPARE(dialog->SpinEdit1->toolTip(), QString("Werte von 0 bis 364 eintragen"));
    QCOMPARE(dialog->CheckBox4->toolTip(),
             "Eintrag im Startmenü-Autostart\n" + program.startupFolder());
    QCOMPARE(dialog->CheckBox6->toolTip(),
             "speichert die Einstellungen und Privat-Einträge im User-Profile\n" +
                 QString::fromStdString(program.start.profilePrivateFile));

    // Loaded once: edits survive a change of page.
    dialog->SpinEdit1->setValue(100);
    dialog->PageControl1->setCurrentWidget(dialog->TabSheet3);
    dialog->PageControl1->setCurrentWidget(dialog->TabSheet2);
    QCOMPARE(dialog->SpinEdit1->value(), 100);
  }

  void typedPatternShowsItsSeparatorAndTodayAndCancelKeepsEverything() {
    Program program;
    const Settings settingsBefore = program.settings;
    const DateFormatState formatBefore = stateOf(program.dateFormat);
    auto dialog = program.open(OptionsPage::System);

    dialog->CheckBox10->click();
    QVERIFY(!dialog->Edit1->isReadOnly());
    QVERIFY(!dialog->CheckBox13->isEnabled());
    typeInto(dialog->Edit1, "yyyy-MM-dd");
    QCOMPARE(dialog->Edit3->text(), QString("-"));
    QCOMPARE(dialog->Edit2->text(), QString("2025-05-15"));
    typeInto(dialog->Edit1, "dddd, d. MMMM yyyy");
    QCOMPARE(dialog->Edit3->text(), QString(","));
    QCOMPARE(dialog->Edit2->text(), QString("Donnerstag, 15. Mai 2025"));

    dialog->CheckBox1->click();
    dialog->CheckBox4->click();
    dialog->CheckBox5->click();
    dialog->SpinEdit1->setValue(100);
    dialog->Button2->click();

    QCOMPARE(dialog->result(), int(QDialog::Rejected));
    QVERIFY(program.settings == settingsBefore);
    QVERIFY(stateOf(program.dateFormat) == formatBefore);
    QCOMPARE(program.calendar, (CalendarValues{1, 1}));
    QVERIFY(QDir(program.startupFolder()).isEmpty());
    QVERIFY(QDir(program.desktopFolder()).isEmpty());
  }

  void unusablePatternIsRefusedOnTheSystemPage_data() {
    QTest::addColumn<QString>("typed");
    QTest::newRow("three year letters") << "dd.MM.yyy";
    QTest::newRow("month name") << "d MMM yyyy";
  }
  void unusablePatternIsRefusedOnTheSystemPage() {
    QFETCH(QString, typed);
    Program program;
    const Settings settingsBefore = program.settings;
    const DateFormatState formatBefore = stateOf(program.dateFormat);
    auto dialog = program.open(OptionsPage::Anzeige);
    dialog->CheckBox10->click();
    typeInto(dialog->Edit1, typed);
    dialog->CheckBox1->click();

    Dialogs::pushAnswer(QMessageBox::Ok);
    dialog->Button1->click();

    QCOMPARE(Dialogs::shownMessages().size(), size_t(1));
    QCOMPARE(Dialogs::shownMessages()[0].kind, festorin::ui::MessageKind::Error);
    QCOMPARE(Dialogs::shownMessages()[0].text,
             QString("Das Datumsformat ist ungültig. Bitte noch ändern!"));
    QCOMPARE(Dialogs::shownMessages()[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->PageControl1->currentWidget(), dialog->TabSheet2);
    QCOMPARE(dialog->focusWidget(), dialog->Edit1);
    QVERIFY(program.settings == settingsBefore);
    QVERIFY(stateOf(program.dateFormat) == formatBefore);
  }

  void fourDigitYearSwitchesTheSystemPattern() {
    Program program;
    auto dialog = program.open(OptionsPage::System);
    QVERIFY(!dialog->CheckBox10->isChecked());
    QVERIFY(dialog->Edit1->isReadOnly());
    QCOMPARE(dialog->Edit1->text(), QString("dd.MM.yyyy"));
    QCOMPARE(dialog->Edit1->palette().color(QPalette::Base),
             dialog->palette().color(QPalette::Button));

    dialog->CheckBox13->click();
    QCOMPARE(dialog->Edit1->text(), QString("dd.MM.yy"));
    QCOMPARE(dialog->Edit2->text(), QString("15.05.25"));
    dialog->CheckBox13->click();
    QCOMPARE(dialog->Edit1->text(), QString("dd.MM.yyyy"));
    dialog->CheckBox13->click();

    dialog->Button1->click();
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
    QCOMPARE(dialog->Edit1->text(), QString("dd.MM.yyyy"));
    dialog->CheckBox13->click();
    QCOMPARE(dialog->Edit1->text(), QString("dd.MM.yyyy"));
    dialog->CheckBox1->click();

    dialog->Button1->click();
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QVERIFY(Dialogs::shownMessages().empty());
    QCOMPARE(program.settings.AutoEnde, 1);
    QVERIFY(stateOf(program.dateFormat) == (DateFormatState{"dd.MM.yyyy", ".", false, false}));
  }

  void weekValuesFollowTheLocaleUnlessTicked_data() {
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
    QTest::newRow("own values, Wednesday and full weeks")
        << true << 6 << 1 << 2 << 7 << 4 << 7 << std::optional<int>(4) << std::optional<int>(7);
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
    if (own) {
      program.settings.UserWeekDay = 1;
      program.settings.UserMinDays = 1;
    }
    auto dialog = program.open(OptionsPage::System);
    QCOMPARE(dialog->ComboBox11->count(), 7);
    QCOMPARE(dialog->ComboBox11->itemText(0), QString("Montag"));
    QCOMPARE(dialog->ComboBox11->itemText(6), QString("Sonntag"));
    QCOMPARE(dialog->CheckBox11->isChecked(), own);
    QCOMPARE(dialog->ComboBox11->currentIndex(), shownItem);
    QCOMPARE(dialog->ComboBox11->toolTip(),
             QString(own ? "benutzerspezifisch" : "Windows-Vorgabe"));
    QCOMPARE(dialog->SpinEdit12->value(), shownMinDays);

    dialog->ComboBox11->setCurrentIndex(chosenItem);
    dialog->SpinEdit12->setValue(chosenMinDays);
    dialog->Button1->click();

    QCOMPARE(program.calendar, (CalendarValues{startOfWeek, minDays}));
    QCOMPARE(program.settings.UserWeekDay, userWeekDay);
    QCOMPARE(program.settings.UserMinDays, userMinDays);
  }

  void tickingAWeekBoxShowsTheCalendarsValue() {
    Program program;
    program.calendar = {7, 7};
    auto dialog = program.open(OptionsPage::System);
    dialog->CheckBox11->click();
    dialog->CheckBox12->click();
    QCOMPARE(dialog->ComboBox11->currentIndex(), 5); // Saturday
    QCOMPARE(dialog->SpinEdit12->value(), 7);
    dialog->CheckBox11->click();
    dialog->CheckBox12->click();
    QCOMPARE(dialog->ComboBox11->currentIndex(), 0);
    QCOMPARE(dialog->SpinEdit12->value(), 4);
  }

  void okWithUnchangedValuesKeepsThemAndTakesTheWindowBounds() {
    Program program;
    program.settings.GebMark = 2; // the dialog writes flags as 0 or 1
    program.settings.UserRun = "/usr/bin/true";
    program.settings.UserRunDelay = 30;
    auto dialog = program.open(OptionsPage::Anzeige);
    QTest::keyClick(dialog->Edit4, Qt::Key_Return);

    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    Settings expected;
    expected.UserRun = "/usr/bin/true";
    expected.UserRunDelay = 30;
    expected.FormPos = {10, 20, 700, 400};
    expected.SpBreite = {70, 71, 72, 73, 74, 75};
    QVERIFY(program.settings == expected);
    QVERIFY(stateOf(program.dateFormat) == (DateFormatState{"dd.MM.yyyy", ".", false, true}));
    QCOMPARE(program.calendar, (CalendarValues{2, 4})); // the locale's, shown unticked
    QVERIFY(QDir(program.startupFolder()).isEmpty());
  }

  void okAppliesEveryControl() {
    Program program;
    auto dialog = program.open(OptionsPage::Anzeige);
    dialog->SpinEdit1->setValue(5);
    dialog->SpinEdit2->setValue(0);
    dialog->CheckBox1->click();
    dialog->CheckBox2->click();
    dialog->CheckBox3->click();
    dialog->CheckBox6->click();
    dialog->CheckBox7->click();
    dialog->CheckBox8->click();
    dialog->CheckBox14->click();
    dialog->CheckBox10->click();
    typeInto(dialog->Edit1, "yyyy-MM-dd");
    dialog->Edit4->setText("/usr/bin/xterm");
    dialog->SpinEdit14->setValue(600);
    dialog->Button1->click();

    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    const Settings& s = program.settings;
    QCOMPARE(s.VorausTage, 5.0);
    QCOMPARE(s.ZurueckTage, 0.0);
    QCOMPARE((std::array{s.AutoEnde, s.ImmerOben, s.EinmalTgl, s.Profile1}),
             (std::array<std::uint8_t, 4>{1, 1, 1, 1}));
    QCOMPARE((std::array{s.GebMark, s.FeiertagMark, s.CalSetTab}),
             (std::array<std::uint8_t, 3>{0, 0, 0}));
    QCOMPARE(s.UserRun, std::string("/usr/bin/xterm"));
    QCOMPARE(s.UserRunDelay, 600);
    QVERIFY(stateOf(program.dateFormat) == (DateFormatState{"yyyy-MM-dd", "-", true, true}));
    QCOMPARE(program.dateFormat.InternalToDisplay("17.12.2001"), std::string("2001-12-17"));
  }

  void startLinksFollowTheBoxes() {
    Program program;
    // A link made by hand, under another name, is found and removed.
    QFile handMade(QDir(program.startupFolder()).filePath("meins.desktop"));
    QVERIFY(handMade.open(QIODevice::WriteOnly));
    handMade.write("[Desktop Entry]\nType=Application\nName=Meins\nExec=" +
                   program.program().toUpper().toUtf8() + "\n");
    handMade.close();
    auto dialog = program.open(OptionsPage::System);
    QVERIFY(dialog->CheckBox4->isChecked());
    QVERIFY(!dialog->CheckBox5->isChecked());

    dialog->CheckBox4->click();
    dialog->CheckBox5->click();
    dialog->Button1->click();

    QVERIFY(QDir(program.startupFolder()).isEmpty());
    const QString desktopLink = QDir(program.desktopFolder()).filePath("Festorin.desktop");
    QCOMPARE(commandOf(desktopLink), (QStringList{program.program(), "?"}));

    // Opened again: the desktop link is found and stays; the autostart link is made.
    auto again = program.open(OptionsPage::System);
    QVERIFY(again->CheckBox5->isChecked());
    again->CheckBox4->click();
    again->Button1->click();
    QCOMPARE(commandOf(QDir(program.startupFolder()).filePath("Festorin.desktop")),
             QStringList{program.program()});
    QCOMPARE(QDir(program.desktopFolder()).entryList(QDir::Files), QStringList{"Festorin.desktop"});
  }

  void withoutFoldersTheLinkBoxesAreDisabled() {
    Program program;
    program.start.startupFolder.clear();
    program.start.desktopFolder.clear();
    auto dialog = program.open(OptionsPage::System);
    QVERIFY(!dialog->CheckBox4->isEnabled());
    QVERIFY(!dialog->CheckBox5->isEnabled());
    QCOMPARE(dialog->CheckBox4->toolTip(), QString("Eintrag im Startmenü-Autostart"));
    dialog->Button1->click();
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
  }

  void previewsTakeWhatTheDialogsAnswer() {
    Program program;
    auto dialog = program.open(OptionsPage::Anzeige);
    QCOMPARE(line(dialog->RichEdit1, 2).text(), QString("Heute"));
    QCOMPARE(lineFormat(dialog->RichEdit1, 2).foreground().color(), QColor(255, 0, 255));

    // Only a plain left click opens the dialog.
    clickLine(dialog->RichEdit1, 2, Qt::ShiftModifier);
    QCOMPARE(Dialogs::pendingAnswers(), 0);
    QFont chosen("Liberation Serif", 14);
    chosen.setBold(true);
    Dialogs::pushAnswer(std::optional<QFont>(chosen));
    Dialogs::pushAnswer(std::optional<QColor>(QColor(0, 128, 0)));
    clickLine(dialog->RichEdit1, 2);
    QCOMPARE(Dialogs::pendingAnswers(), 0);

    const QTextCharFormat heute = lineFormat(dialog->RichEdit1, 2);
    QCOMPARE(heute.font().family(), QString("Liberation Serif"));
    QCOMPARE(heute.font().pointSize(), 14);
    QVERIFY(heute.font().bold());
    QCOMPARE(heute.foreground().color(), QColor(0, 128, 0));
    for (int other : {1, 3}) {
      QCOMPARE(lineFormat(dialog->RichEdit1, other).font().family(), QString("Arial"));
      QCOMPARE(lineFormat(dialog->RichEdit1, other).font().pointSize(), 9);
    }
    QVERIFY(program.settings.EreignFont == (Settings{}.EreignFont)); // not before OK

    // A cancelled colour dialog leaves the line; a chosen colour recolours only it.
    Dialogs::pushAnswer(std::optional<QColor>());
    clickLine(dialog->RichEdit2, 1);
    Dialogs::pushAnswer(std::optional<QColor>(QColor(1, 2, 3)));
    clickLine(dialog->RichEdit2, 2);
    QCOMPARE(lineFormat(dialog->RichEdit2, 1).foreground().color(), QColor(255, 0, 0));
    QCOMPARE(lineFormat(dialog->RichEdit2, 2).foreground().color(), QColor(1, 2, 3));
    QCOMPARE(line(dialog->RichEdit2, 3).text(), QString("Geb.tag"));

    dialog->Button1->click();
    QVERIFY(program.settings.EreignFont == (FontVar{14, 0x008000, FontBold, "Liberation Serif"}));
    QVERIFY(program.settings.VorausFont == Settings{}.VorausFont);
    QCOMPARE(program.settings.KalFeiertagColor, 0x030201);
    QCOMPARE(program.settings.KalEndColor, 255);
    QCOMPARE(program.settings.KalGebColor, 65535);
  }

  // The real font dialog shows the stored Arial as its installed face; a new size alone keeps
  // the stored name.
  void aNewSizeKeepsTheStoredFamily() {
    Program program;
    auto dialog = program.open(OptionsPage::Anzeige);
    QString preselected;
    QTimer::singleShot(0, dialog.get(), [&preselected] {
      QFontDialog* fonts = nullptr;
      QTRY_VERIFY((fonts = qobject_cast<QFontDialog*>(QApplication::activeModalWidget())));
      preselected = fonts->currentFont().family();
      QLineEdit* size = nullptr;
      for (QLineEdit* edit : fonts->findChildren<QLineEdit*>())
        if (qobject_cast<const QIntValidator*>(edit->validator()))
          size = edit;
      QVERIFY(size);
      Dialogs::pushAnswer(std::optional<QColor>()); // the colour dialog that follows
      QTest::keyClick(size, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClicks(size, "12");
      QTest::keyClick(size, Qt::Key_Return);
    });
    clickLine(dialog->RichEdit1, 2);
    QCOMPARE(preselected, QString("Liberation Sans"));
    QCOMPARE(lineFormat(dialog->RichEdit1, 2).font().pointSize(), 12);
    dialog->Button1->click();
    QVERIFY(program.settings.EreignFont == (FontVar{12, 0xFF00FF, 0, "Arial"}));
  }

  void commandFieldBrowsesAndTests() {
    Program program;
    program.settings.UserRun = "/opt/tools/remind";
    auto dialog = program.open(OptionsPage::System);
    Dialogs::pushAnswer(QString()); // cancelled
    dialog->Button14->click();
    QCOMPARE(dialog->Edit4->text(), QString("/opt/tools/remind"));
    Dialogs::pushAnswer(QString("/usr/bin/true"));
    dialog->Button14->click();
    QCOMPARE(dialog->Edit4->text(), QString("/usr/bin/true"));

    // The field's command runs, not UserRun, and a command still waiting is cancelled.
    StartDecision waiting;
    waiting.armTimer = true;
    waiting.timerIntervalMs = 600000;
    program.postStart.arm(waiting);
    platform::FakeShell shell;
    dialog->Button15->click();
    QVERIFY(!program.postStart.Timer1()->isActive());
    dialog->Edit4->setText("/keine/datei");
    Dialogs::pushAnswer(QMessageBox::Ok);
    dialog->Button15->click();
    QCOMPARE(shell.requests(), (std::vector<platform::ShellRequest>{
                                   {platform::ShellRequest::Kind::Open, "/usr/bin/true", {}},
                                   {platform::ShellRequest::Kind::Open, "/keine/datei", {}}}));
    QCOMPARE(Dialogs::shownMessages().size(), size_t(1));
    QCOMPARE(Dialogs::shownMessages()[0].text,
             QString("Die Datei \"/keine/datei\" wurde nicht gefunden!"));
    QCOMPARE(program.settings.UserRun, std::string("/opt/tools/remind"));
  }

  void infoPictureOpensTheHomePage() {
    Program program;
    auto dialog = program.open(OptionsPage::Info);
    const QImage picture = dialog->Image1->pixmap().toImage();
    QVERIFY(!picture.isNull());
    QCOMPARE(picture.pixelColor(2, 2).alpha(), 0);
    QCOMPARE(dialog->SuperLabel1->Caption(), QString("http://www.festorin.de"));
    QTest::mouseMove(dialog->SuperLabel1, QPoint(5, 5));
    QCOMPARE(dialog->SuperLabel1->font().pointSize(), 14);
    // Painted, the link takes a readable size that still fits the 151 x 15 label.
    auto* link = dialog->SuperLabel1;
    link->grab();
    const QFontMetrics shown(link->font());
    QVERIFY2(QFontInfo(link->font()).pixelSize() >= 11,
             qPrintable(QString::number(QFontInfo(link->font()).pixelSize())));
    QVERIFY(shown.horizontalAdvance(link->Caption()) <= link->width());
    QVERIFY(shown.height() <= link->height() - 2);

    platform::FakeShell shell;
    shell.pushResult(true);
    shell.pushResult(false);
    QTest::mouseClick(dialog->Image1, Qt::LeftButton);
    QVERIFY(Dialogs::shownMessages().empty());
    Dialogs::pushAnswer(QMessageBox::Ok);
    QTest::mouseClick(dialog->Image1, Qt::LeftButton);
    QCOMPARE(shell.requests().size(), size_t(2));
    QCOMPARE(shell.requests()[0].target, QString("http://www.festorin.de"));
    QCOMPARE(Dialogs::shownMessages().size(), size_t(1));
    QCOMPARE(Dialogs::shownMessages()[0].text, QString("Es wurde kein Standardbrowser gefunden!"));
  }
};

QTEST_MAIN(TestOptionsDialog)
#include "tst_options_dialog.moc"
