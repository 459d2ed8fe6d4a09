/*
 * Runs the table's text, address book and calendar exchange against files on disk and checks three
 * things afterwards: the message shown, the table's rows and the host's counters. Each test fills
 * a window of its own and queues the dialog answers before the call that needs them, in the order
 * in which they are used: first the file name, then the button that closes the message. The calls
 * ending in To and From take a path directly, so they need only the button. Shown messages and
 * queued answers live in Dialogs, outside the window, which is why they are reset between tests.
 */
#include "tests/core/test_rows.h"
#include "ui/table_exchange.h"

#include "tests/ui/test_table_host.h"
#include "ui/dialogs.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace festorin;
using festorin::test::EditWindow;
using festorin::test::person;
using festorin::ui::Dialogs;
using festorin::ui::MessageKind;
using festorin::ui::TableExchange;

namespace {

// A file that cannot be opened gives the same empty array as an empty file, so a missing export
// shows up as a failed comparison with the expected bytes.
QByteArray readFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  // Opened without QIODevice::Text, so the bytes go out unchanged on every platform; the tests for
  // line feeds and Ctrl-Z depend on that.
  QVERIFY(file.open(QIODevice::WriteOnly));
  QCOMPARE(file.write(bytes), bytes.size());
}

// The base EditWindow is constructed before the members, so exchange can be bound to its form,
// grid and host right in the initializer. QTemporaryDir deletes its directory with the window, so
// files of one window are not seen by the next.
struct ExchangeWindow : EditWindow {
  TableExchange exchange{form, grid(), host};
  QTemporaryDir dir;

  QString path(const char* name) const { return dir.filePath(name); }
  // The one message shown since the last call, answered.
  ui::ShownMessage lastMessage() {
    const auto& shown = Dialogs::shownMessages();
    // Copied before the reset, since shown may refer to the very list that is emptied there. If
    // there was no message, the text "none shown" makes the caller's comparison fail, where back()
    // on an empty list would be undefined.
    ui::ShownMessage message =
        shown.empty() ? ui::ShownMessage{MessageKind::Error, {}, "none shown", {}} : shown.back();
    Dialogs::reset();
    return message;
  }
};

const QByteArray kGroupHeader = "Vorname\tName\tDatum\tEreignis\r\n";

// The sample files are found through the environment variable, so it has to be set for the address
// book tests; unset, it gives an empty string and the path starts at /tests.
QString addressBook(const char* name) {
  return qEnvironmentVariable("FESTORIN_SOURCE_DIR") + "/tests/data/vcard/" + name;
}

} // namespace

class TestTableExchange : public QObject {
  Q_OBJECT
private slots:
  void init() { Dialogs::reset(); }
  // A message nobody answered would wait for a click.
  void cleanup() { QCOMPARE(Dialogs::pendingAnswers(), 0); }

  void exportWritesTheViewAndCountsIt() {
    ExchangeWindow w;
    w.show(CategoryView::Group, {person("Anna", "Berg", "03.05.1970"),
                                 person("Jürgen", "Stein", "17.08.0004", "G", "Hochzeitstag")});
    Dialogs::pushAnswer(w.path("gruppe.txt"));
    Dialogs::pushAnswer(QMessageBox::Ok);
    w.exchange.exportTable();
    // The year 0004 does not reach the file: 17.08.0004 is written as 17.08. with no year. The ü
    // is the single byte FC, and Anna's line, which has no event, ends after the date without a
    // trailing tab.
    QCOMPARE(readFile(w.path("gruppe.txt")), kGroupHeader +
                                                 "Anna\tBerg\t03.05.1970\r\n"
                                                 "J\xFCrgen\tStein\t17.08.\tHochzeitstag\r\n");
    const ui::ShownMessage message = w.lastMessage();
    QCOMPARE(message.kind, MessageKind::Information);
    QCOMPARE(message.text, QString("Es wurden 2 Datensätze exportiert"));
  }

  void anExportFileThatCannotBeCreated() {
    ExchangeWindow w;
    w.show(CategoryView::Group, {person("Anna", "Berg", "")});
    // The folder "kein" is not created, so the file cannot be opened for writing.
    const QString path = w.path("kein/Ordner.txt");
    Dialogs::pushAnswer(QMessageBox::Ok);
    w.exchange.exportTo(path);
    const ui::ShownMessage message = w.lastMessage();
    QCOMPARE(message.kind, MessageKind::Error);
    QCOMPARE(message.text, "Die Datei " + path + " konnte nicht angelegt werden");
  }

  void theHolidayViewsExportIsRefusedInTheGroupView() {
    ExchangeWindow w;
    w.show(CategoryView::Holidays,
           {person("Neujahr", "", "01.01.0004", "F"), person("Anna", "Berg", "")});
    Dialogs::pushAnswer(QMessageBox::Ok);
    w.exchange.exportTo(w.path("feiertage.txt"));
    // One of the two entries is exported: only Neujahr has category F, while Anna takes the
    // default category of person() and is not part of the holiday view. A single record has its
    // own wording.
    QCOMPARE(w.lastMessage().text, QString("Es wurde ein Datensatz exportiert"));

    w.showView(CategoryView::Group);
    // Taken after the switch to the group view, because these are the rows that the refused import
    // has to leave alone.
    const std::vector<Row> before = festorin::test::allRows(w.table().visible());
    Dialogs::pushAnswer(w.path("feiertage.txt"));
    Dialogs::pushAnswer(QMessageBox::Ok);
    w.exchange.importTable();
    const ui::ShownMessage message = w.lastMessage();
    QCOMPARE(message.kind, MessageKind::Error);
    QCOMPARE(message.text, "Die Datei " + w.path("feiertage.txt") +
                               " enthält in Zeile 1 (Vorname) einen Fehler. Es wurden keine "
                               "Datensätze importiert.");
    // A refused file changes nothing: the rows are the same, the table is still Clean and the host
    // was not called.
    QVERIFY(festorin::test::allRows(w.table().visible()) == before);
    QCOMPARE(w.table().state(), ModifiedState::Clean);
    QCOMPARE(w.host.counts, 0);
  }

  void lineFeedsAndCtrlZReadLikeCrLf() {
    // All three files hold the same two entries: with bare line feeds, with a Ctrl-Z after the
    // last line, and with a Ctrl-Z in the middle. In the third, reading has to stop at 0x1A,
    // otherwise Otto's date 99.99.99 would make the whole import fail.
    const QByteArray files[] = {
        "Vorname\tName\tDatum\tEreignis\nAnna\tBerg\t3.5.70\nKarl\tStein\n",
        kGroupHeader + "Anna\tBerg\t3.5.70\r\nKarl\tStein\r\n\x1A",
        kGroupHeader + "Anna\tBerg\t3.5.70\r\nKarl\tStein\x1A\r\nOtto\t\t99.99.99\r\n",
    };
    for (const QByteArray& bytes : files) {
      ExchangeWindow w;
      w.show(CategoryView::Group, {person("Olaf", "Alt", "01.01.1950")});
      w.grid().setCurrentCell(ColName, 2); // the new-entry row, which the import fills
      writeFile(w.path("liste.txt"), bytes);
      Dialogs::pushAnswer(QMessageBox::Ok);
      w.exchange.importFrom(w.path("liste.txt"));
      QCOMPARE(w.lastMessage().text, QString("Es wurden 2 Datensätze importiert"));
      // Olaf keeps row 1 and the entries follow from row 2. The short date 3.5.70 becomes
      // 03.05.1970, both in the date column and in the last one; category G is not in the file but
      // follows from the shown view.
      QCOMPARE(w.table().visible().row(2),
               (Row{"", "Anna", "Berg", "03.05.1970", "G", "", "", "03.05.1970"}));
      QCOMPARE(w.table().visible().row(3), (Row{"", "Karl", "Stein", "", "G", "", "", ""}));
      QCOMPARE(w.table().visible().row(4), Row{});
      QCOMPARE(w.table().state(), ModifiedState::Modified);
      // The host is called once for the whole import and not once per entry; the row it gets for
      // the calendar is 2, the first one filled.
      QCOMPARE(w.host.counts, 1);
      QCOMPARE(w.host.remembered, 1);
      QCOMPARE(w.host.calendarRows, std::vector<int>{2});
    }
  }

  void aHeaderOnlyFile() {
    ExchangeWindow w;
    w.show(CategoryView::Private);
    // Upper and lower case do not matter in the column titles.
    writeFile(w.path("leer.txt"), "VORNAME\tname\tDatum\tEreignis\r\n");
    Dialogs::pushAnswer(QMessageBox::Ok);
    w.exchange.importFrom(w.path("leer.txt"));
    QCOMPARE(w.lastMessage().text, QString("Es wurden 0 Datensätze importiert"));
    QCOMPARE(w.table().visibleEntryCount(), 0);
    // Even an import of no entries marks the table as modified, since the file itself was
    // accepted.
    QCOMPARE(w.table().state(), ModifiedState::Modified);
  }

  void utf8AndWindows1252FilesGiveTheSameNames() {
    // The importer gets no hint about the encoding. The first file is Windows-1252, where 0x80 is
    // the euro sign, the second is plain UTF-8, and the third adds a byte order mark, which must
    // not become part of the title Vorname.
    const QByteArray utf8 = QString("Jürgen\tGroß\t\t€-Fest\r\n").toUtf8();
    const QByteArray files[] = {kGroupHeader + "J\xFCrgen\tGro\xDF\t\t\x80-Fest\r\n",
                                kGroupHeader + utf8, "\xEF\xBB\xBF" + kGroupHeader + utf8};
    for (const QByteArray& bytes : files) {
      ExchangeWindow w;
      w.show(CategoryView::Private);
      writeFile(w.path("namen.txt"), bytes);
      Dialogs::pushAnswer(QMessageBox::Ok);
      w.exchange.importFrom(w.path("namen.txt"));
      QCOMPARE(w.lastMessage().text, QString("Es wurde ein Datensatz importiert"));
      QCOMPARE(w.table().visible().row(1), (Row{"", "Jürgen", "Groß", "", "P", "€-Fest", "", ""}));
    }
  }

  void anInvalidDateNamesItsLine() {
    ExchangeWindow w;
    w.show(CategoryView::Group, {person("Olaf", "Alt", "")});
    const std::vector<Row> before = festorin::test::allRows(w.table().visible());
    writeFile(w.path("falsch.txt"), kGroupHeader + "Anna\r\n\r\nBodo\t\t31.02.1970\r\n");
    Dialogs::pushAnswer(QMessageBox::Ok);
    w.exchange.importFrom(w.path("falsch.txt"));
    QVERIFY(w.lastMessage().text.contains(" enthält in Zeile 3 (31.02.1970) einen Fehler."));
    QVERIFY(festorin::test::allRows(w.table().visible()) == before);
  }

  void addressBooksComeInThroughEitherImportItem() {
    ExchangeWindow w;
    w.show(CategoryView::Group, {person("Olaf", "Alt", "")});
    Dialogs::pushAnswer(addressBook("thunderbird.vcf"));
    Dialogs::pushAnswer(QMessageBox::Ok);
    w.exchange.importAddressBook();
    QCOMPARE(w.lastMessage().text, QString("Es wurden 4 Datensätze importiert."));
    // Olaf is in row 1, so the four cards fill rows 2 to 5 and row 6 is the new-entry row.
    QCOMPARE(w.table().visible().row(3), (Row{"", "Hans Peter", "Schmidt", "10.09.2005", "G",
                                              "Hochzeitstag", "", "10.09.2005"}));
    // A date can come in without a year and is then shown as day and month only.
    QCOMPARE(w.table().visible().cell(ColDate, 5), std::string("24.12."));
    QVERIFY(w.table().isNewEntryRow(6));
    QCOMPARE(w.host.counts, 1);
    QCOMPARE(w.host.remembered, 1);
    QCOMPARE(w.table().state(), ModifiedState::Modified);

    // The text import's dialog takes the same file and finds every date there already.
    Dialogs::pushAnswer(addressBook("thunderbird.vcf"));
    Dialogs::pushAnswer(QMessageBox::Ok);
    w.exchange.importTable();
    const ui::ShownMessage message = w.lastMessage();
    QCOMPARE(message.kind, MessageKind::Information);
    QCOMPARE(message.text, QString("Es wurden 0 Datensätze importiert.\n"
                                   "Schon vorhanden und übersprungen: 4."));
    QCOMPARE(w.table().visibleEntryCount(), 5);
    // Still 1 from the first import: when every date is skipped, the host is not called again.
    QCOMPARE(w.host.counts, 1);
  }

  void addressBooksDoNotBecomeHolidays() {
    ExchangeWindow w;
    w.show(CategoryView::Holidays);
    Dialogs::pushAnswer(QMessageBox::Ok);
    w.exchange.importFrom(addressBook("apple.vcf"));
    const ui::ShownMessage message = w.lastMessage();
    QCOMPARE(message.kind, MessageKind::Error);
    QVERIFY(message.text.startsWith("Adressbücher lassen sich nicht in die Feiertage"));
    // The address book is recognized and refused because of the shown view, before anything is
    // changed. The table stays Clean, unlike after a text file without entries.
    QCOMPARE(w.table().visibleEntryCount(), 0);
    QCOMPARE(w.table().state(), ModifiedState::Clean);
  }

  void calendarExportWritesTheShownView() {
    ExchangeWindow w;
    w.show(CategoryView::Group, {person("Anna", "Berg", "03.05.1970"),
                                 person("Jürgen", "Stein", "17.08.0004", "G", "Hochzeitstag"),
                                 person("Paula", "Privat", "01.01.1980", "P")});
    Dialogs::pushAnswer(w.path("gruppe.ics"));
    Dialogs::pushAnswer(QMessageBox::Ok);
    w.exchange.exportCalendar();
    // The calendar file is UTF-8, whereas the text export writes single bytes for the umlauts.
    const QString text = QString::fromUtf8(readFile(w.path("gruppe.ics")));
    QVERIFY(text.startsWith("BEGIN:VCALENDAR\r\n"));
    // Paula has category P and is not in the group view, so three entries give two events.
    QCOMPARE(text.count("BEGIN:VEVENT"), 2);
    // An entry without an event name gets Geburtstag in its summary; one with a name, like
    // Hochzeitstag, gets that name instead.
    QVERIFY(text.contains("SUMMARY:Geburtstag Anna Berg\r\n"));
    QVERIFY(text.contains("SUMMARY:Hochzeitstag Jürgen Stein\r\n"));
    QCOMPARE(w.lastMessage().text, QString("Es wurden 2 Datensätze exportiert"));

    Dialogs::pushAnswer(QMessageBox::Ok);
    w.exchange.exportCalendarTo(w.path("fehlt/gruppe.ics"));
    const ui::ShownMessage failed = w.lastMessage();
    QCOMPARE(failed.kind, MessageKind::Error);
    QVERIFY(failed.text.endsWith("gruppe.ics konnte nicht angelegt werden"));
  }

  void cancelledDialogsAndMissingFilesDoNothing() {
    ExchangeWindow w;
    w.show(CategoryView::Group, {person("Anna", "Berg", "")});
    // An empty file name stands for a cancelled dialog; one is queued for the export and one for
    // the import.
    Dialogs::pushAnswer(QString());
    Dialogs::pushAnswer(QString());
    w.exchange.exportTable();
    w.exchange.importTable();
    // A path that does not exist is passed over without a message, so no button answer is queued
    // for it.
    w.exchange.importFrom(w.path("gibt-es-nicht.txt"));
    QVERIFY(Dialogs::shownMessages().empty());
    // Both empty answers are used up, which shows that both file dialogs were really asked for.
    QCOMPARE(Dialogs::pendingAnswers(), 0);
    QCOMPARE(w.table().state(), ModifiedState::Clean);
  }
};

QTEST_MAIN(TestTableExchange)
#include "tst_table_exchange.moc"
