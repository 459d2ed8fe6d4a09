/*
 * Prints the entry table into a PDF file and checks what arrives there, by counting the pages or
 * reading the text back. PrintWindow switches the printer to PDF output in a temporary directory
 * before a test prints, so no real printer is used. print() asks through the dialog and needs a
 * queued answer, while printTable() prints at once with the settings the printer has.
 */
#include "ui/table_print.h"

#include "tests/ui/test_table_host.h"
#include "ui/dialogs.h"

#include <QApplication>
#include <QFile>
#include <QPageSize>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace festorin;
using festorin::test::EditWindow;
using festorin::test::person;
using festorin::ui::Dialogs;
using festorin::ui::TablePrint;

namespace {

// The pages of a PDF file: its page objects, not the page tree.
int pdfPageCount(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    return -1;
  // The lookahead rejects /Pages, the nodes of the page tree. Latin-1 turns each byte into one
  // character, so binary streams cannot disturb the search; the page objects themselves have to be
  // uncompressed to be found.
  return static_cast<int>(
      QString::fromLatin1(file.readAll()).count(QRegularExpression("/Type\\s*/Page(?![s\\w])")));
}

struct PrintWindow : EditWindow {
  TablePrint print{form, grid()};
  QTemporaryDir dir;
  // Has to be declared after dir, because members are initialized in order and the path is taken
  // from dir.
  QString pdf = dir.filePath("tabelle.pdf");

  explicit PrintWindow(int entries) {
    std::vector<Row> rows;
    for (int i = 1; i <= entries; ++i)
      rows.push_back(person("Vorname " + std::to_string(i), "Name", "03.05.1970"));
    show(CategoryView::Group, rows);
    QPrinter& printer = print.printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
  }

  // A page just high enough for the lines.
  bool setLinesPerPage(int lines) {
    QPrinter& printer = print.printer();
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
    // Trying the heights one by one keeps the tests independent of the font's line height on the
    // machine. If no height below 3000 points fits, the result is false and the test stops there.
    for (int height = 100; height < 3000; ++height) {
      printer.setPageSize(QPageSize(QSizeF(420, height), QPageSize::Point, "Test"));
      if (print.metrics().linesPerPage() == lines)
        return true;
    }
    return false;
  }
};

} // namespace

class TestTablePrint : public QObject {
  Q_OBJECT
private slots:
  // A check that each answer was used would fail here, as nothingIsPrintedWhenCancelledOrEmpty
  // leaves one in the queue.
  void init() { Dialogs::reset(); }

  void sixtyEntriesAtFortyLinesAPageGiveTwoPages() {
    PrintWindow w(60);
    QVERIFY(w.setLinesPerPage(40));
    Dialogs::pushAnswer(true);
    w.print.print();
    QCOMPARE(Dialogs::pendingAnswers(), 0);
    QCOMPARE(w.print.printer().fromPage(), 1); // the dialog offered pages 1 to 2
    QCOMPARE(w.print.printer().toPage(), 2);
    // 60 entries at 40 lines a page: 40 on the first page and 20 on the second.
    QCOMPARE(pdfPageCount(w.pdf), 2);
  }

  // The marker column prints each entry's number; the text comes back through pdftotext.
  void linesCarryTheirNumbers() {
    PrintWindow w(3);
    w.print.printTable();
    QProcess text;
    // Needs pdftotext on the search path. The option -layout keeps the columns of an entry on one
    // line, and the final "-" sends the text to standard output.
    text.start("pdftotext", {"-layout", w.pdf, "-"});
    QVERIFY(text.waitForFinished());
    QCOMPARE(text.exitCode(), 0);
    const QStringList lines = QString::fromUtf8(text.readAllStandardOutput())
                                  .split('\n', Qt::SkipEmptyParts)
                                  .filter(QRegularExpression("\\S"));
    // Three entries give exactly three lines, so no column titles are printed.
    QCOMPARE(lines.size(), 3);
    for (int i = 0; i < 3; ++i) {
      const QStringList words = lines[i].simplified().split(' ');
      QCOMPARE(words.mid(0, 3),
               (QStringList{QString::number(i + 1), "Vorname", QString::number(i + 1)}));
    }
  }

  void pageTwoOnlyGivesOnePage() {
    PrintWindow w(60);
    QVERIFY(w.setLinesPerPage(40));
    w.print.printer().setPrintRange(QPrinter::PageRange);
    w.print.printer().setFromTo(2, 2);
    w.print.printTable();
    QCOMPARE(pdfPageCount(w.pdf), 1);
  }

  void copiesFollowEachOther() {
    PrintWindow w(60);
    QVERIFY(w.setLinesPerPage(40));
    w.print.printer().setCopyCount(2);
    w.print.printTable();
    // The copies are written out as pages of the file: 2 copies of 2 pages make 4.
    QCOMPARE(pdfPageCount(w.pdf), 4);
  }

  void oneEntryPrintsOnePage() {
    PrintWindow w(1);
    Dialogs::pushAnswer(true);
    w.print.print();
    QCOMPARE(w.print.printer().toPage(), 1);
    QCOMPARE(pdfPageCount(w.pdf), 1);
  }

  void nothingIsPrintedWhenCancelledOrEmpty() {
    PrintWindow w(3);
    Dialogs::pushAnswer(false);
    w.print.print();
    QVERIFY(!QFile::exists(w.pdf));

    // This window has a directory of its own, so the check for its file is independent of the
    // first one.
    PrintWindow empty(0);
    Dialogs::pushAnswer(true);
    empty.print.print();
    // The queued answer is still there, so the empty table ended the call before the dialog.
    QCOMPARE(Dialogs::pendingAnswers(), 1); // no dialog was shown
    QVERIFY(!QFile::exists(empty.pdf));
  }

  void theJobIsNamedAfterTheWindow() {
    PrintWindow w(2);
    w.form.setWindowTitle(" Geburtstage am Montag");
    w.print.printTable();
    QCOMPARE(w.print.printer().docName(), QString(" Geburtstage am Montag"));
  }
};

QTEST_MAIN(TestTablePrint)
#include "tst_table_print.moc"
