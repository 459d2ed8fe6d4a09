// The main window with the user's own date pattern: dates shown in it at start, and the stored
// dates kept whole when a two-digit year only pictures them.

#include "tests/ui/find_widget.h"
#include "tests/ui/test_program_folder.h"
#include "ui/dialogs.h"
#include "ui/entry_table_view.h"
#include "ui/main_window.h"

#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTimer>
#include <QtTest>

using festorin::test::at;
using festorin::test::ProgramFolder;
using festorin::test::shownColumn;
using festorin::test::widget;
using festorin::ui::CalendarControl;
using festorin::ui::Dialogs;
using festorin::ui::EntryTableView;

namespace {

// A private file with one entry and the date pattern option after it, as the program writes it.
QByteArray privateFileWith(const QByteArray& userDateFormat) {
  return ";Hans\r\n[Festorin-Liste]\r\nDora\tTest\t01.01.1980\r\n\r\n[Festorin-Option]\r\n"
         "ProgID=Festorin1.10\r\nUserDateFormat=" +
         userDateFormat + "\r\n";
}

QStringList reportLines(const QPlainTextEdit* view) {
  QStringList lines;
  for (QTextBlock block = view->document()->begin(); block.isValid(); block = block.next())
    lines << block.text();
  return lines;
}

QStringList messagesShown() {
  QStringList texts;
  for (const auto& shown : Dialogs::shownMessages())
    texts << shown.text;
  return texts;
}

} // namespace

class TestMainWindowDates : public QObject {
  Q_OBJECT
private slots:
  void init() { Dialogs::reset(); }

  // The pattern stands after the private entries: they must still show in it, and the start's
  // move to today's row must find nothing to correct.
  void privateEntriesShowInThePatternReadAfterThem_data() {
    QTest::addColumn<QByteArray>("pattern");
    QTest::addColumn<QStringList>("dates");
    QTest::newRow("yyyy-MM-dd") << QByteArray("yyyy-MM-dd")
                                << QStringList{"1980-01-01", "1990-01-02", "1961-12-15", "-12-17"};
    QTest::newRow("dd/MM/yyyy") << QByteArray("dd/MM/yyyy")
                                << QStringList{"01/01/1980", "02/01/1990", "15/12/1961", "17/12/"};
  }
  void privateEntriesShowInThePatternReadAfterThem() {
    QFETCH(QByteArray, pattern);
    QFETCH(QStringList, dates);
    ProgramFolder folder(at(2001, 12, 17, 10));
    folder.write(folder.groupFile(), festorin::test::sourceData("window_group.ini"));
    folder.write(folder.privateFile(), privateFileWith(pattern));
    ProgramFolder::setWritten(folder.privateFile(), at(2001, 12, 16, 9));
    Dialogs::pushAnswer(QMessageBox::Ok); // a box must not hold up the test
    auto form = folder.start();
    QVERIFY(form);
    QCOMPARE(messagesShown(), QStringList());
    QVERIFY(festorin::test::showActive(*form));
    QTest::keyClick(form.get(), Qt::Key_F4);
    QCOMPARE(shownColumn(*form, festorin::ColFirstName),
             (QStringList{"Dora", "Clara", "Anna", "Bernd"}));
    QCOMPARE(shownColumn(*form, festorin::ColDate), dates);
    QCOMPARE(widget<EntryTableView>(*form, "entryView")->currentCell().row, 4); // Bernd, today
  }

  // With the system's two-digit year, walking over the rows and saving must not move a date
  // into another century.
  void twoDigitYearsKeepTheirCenturyWhenRowsAreLeft() {
    ProgramFolder folder(at(2026, 12, 21, 10));
    const QByteArray group = ";Hans\r\n[Festorin-Liste]\r\nCarl\tAlt\t01.02.1926\r\n"
                             "Anna\tBerg\t03.05.1970\r\nGerd\tOhm\t07.08.1960\r\n\r\n"
                             "[Feiertage]\r\n";
    folder.write(folder.groupFile(), group);
    folder.write(folder.privateFile(), ";Hans\r\n[Festorin-Option]\r\nUserDateFormat=\r\n");
    ProgramFolder::setWritten(folder.privateFile(), at(2026, 12, 20, 9));
    auto form = folder.start();
    QVERIFY(form);
    QVERIFY(festorin::test::showActive(*form));
    QTest::keyClick(form.get(), Qt::Key_F4);
    QCOMPARE(shownColumn(*form, festorin::ColDate),
             (QStringList{"01.02.26", "03.05.70", "07.08.60"}));

    // From the new-entry row (today's) up to the first row and down again.
    for (int i = 0; i < 3; ++i)
      QTest::keyClick(widget<EntryTableView>(*form, "entryView"), Qt::Key_Up);
    QCOMPARE(widget<EntryTableView>(*form, "entryView")->currentCell().row, 1);
    for (int i = 0; i < 3; ++i)
      QTest::keyClick(widget<EntryTableView>(*form, "entryView"), Qt::Key_Down);
    QCOMPARE(messagesShown(), QStringList());
    QTest::keyClick(form.get(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(folder.read(folder.groupFile()), group);
  }

  // OK in the options dialog rebuilds the report for the calendar's day, which stays today
  // although the current row is an entry of today's day and month in another year.
  void optionsOkKeepsTheReportOnToday() {
    ProgramFolder folder(at(2026, 12, 21, 10));
    folder.write(folder.groupFile(),
                 ";Hans\r\n[Festorin-Liste]\r\nCarl\tAlt\t20.12.1990\r\n"
                 "Bert\tBau\t21.12.1980\r\nAnna\tBerg\t23.12.1970\r\n\r\n[Feiertage]\r\n");
    folder.write(folder.privateFile(), ";Hans\r\n");
    ProgramFolder::setWritten(folder.privateFile(), at(2026, 12, 20, 9));
    auto form = folder.start();
    QVERIFY(form);
    QVERIFY(festorin::test::showActive(*form));
    const QStringList report = reportLines(widget<QPlainTextEdit>(*form, "reportView"));
    QCOMPARE(report.value(1), QString("Alles Gute zum 46. Geburtstag Bert Bau!"));

    QTimer::singleShot(0, this, [] {
      QWidget* dialog = QApplication::activeModalWidget();
      QVERIFY(dialog);
      QTest::mouseClick(dialog->findChild<QPushButton*>("okButton"), Qt::LeftButton);
    });
    QTest::keyClick(form->menuBar(), Qt::Key_D, Qt::AltModifier);
    QMenu* datei = form->menuBar()->actions().first()->menu();
    QTRY_VERIFY(datei->isVisible());
    QTest::keyClick(datei, Qt::Key_O);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QCOMPARE(widget<CalendarControl>(*form, "calendar")->date(), festorin::dayNumber(2026, 12, 21));
    QCOMPARE(reportLines(widget<QPlainTextEdit>(*form, "reportView")), report);
  }
};

QTEST_MAIN(TestMainWindowDates)
#include "tst_main_window_dates.moc"
#include "ui/calendar_control.h"
