// Saving from the window and closing it with the question whether to save.

#include "tests/ui/test_program_folder.h"
#include "ui/dialogs.h"
#include "ui/entry_table_model.h"
#include "ui/tform1.h"
#include "ui/tstringgridx.h"

#include <QAction>
#include <QDir>
#include <QHeaderView>
#include <QSignalSpy>
#include <QtTest>

using festorin::ColEvent;
using festorin::ModifiedState;
using festorin::test::at;
using festorin::test::ProgramFolder;
using festorin::test::sourceData;
using festorin::ui::Dialogs;
using festorin::ui::MessageKind;
using festorin::ui::TForm1;

class TestMainWindowClose : public QObject {
  Q_OBJECT

  std::unique_ptr<festorin::test::StartedWindow> started;
  ProgramFolder* folder = nullptr;
  TForm1* form = nullptr;
  QByteArray groupBefore;
  QByteArray privateBefore;

  // In the table, Anna's event typed in but not yet committed by leaving the cell: a pending
  // change.
  void typeAnnasEvent() {
    QTest::keyClick(form, Qt::Key_F4);
    festorin::ui::EntryTableModel* model = form->StringGrid1->tableModel();
    QVERIFY(model->setData(model->indexOf(ColEvent, 2), "Jubiläum", Qt::EditRole));
    form->entries().setModify(false);
  }

  QString questionsAsked() const {
    QStringList texts;
    for (const auto& box : Dialogs::shownMessages())
      if (box.kind == MessageKind::Confirmation)
        texts << box.text;
    return texts.join("|");
  }

  QByteArray expectedPrivateFile() const {
    return sourceData("window_private.ini")
        .replace("ProgLoc=/opt/festorin/festorin",
                 "ProgLoc=" + QFile::encodeName(folder->path("festorin")));
  }

private slots:
  void init() {
    Dialogs::reset();
    started = std::make_unique<festorin::test::StartedWindow>();
    QVERIFY(started->start());
    folder = &started->folder;
    form = started->form.get();
    groupBefore = folder->read(folder->groupFile());
    privateBefore = folder->read(folder->privateFile());
  }

  void cleanup() { started.reset(); }

  void closingWithoutChangesAsksNothing() {
    QVERIFY(form->close());
    QVERIFY(Dialogs::shownMessages().empty());
    QCOMPARE(folder->read(folder->groupFile()), groupBefore);
  }

  void yesSavesBothFilesAndCloses() {
    typeAnnasEvent();
    Dialogs::pushAnswer(QMessageBox::Yes);
    QVERIFY(form->close());
    QCOMPARE(questionsAsked(), QString("Möchten Sie die geänderten Daten speichern?"));
    QCOMPARE(folder->read(folder->groupFile()), sourceData("window_group_saved.ini"));
    QCOMPARE(folder->read(folder->privateFile()), expectedPrivateFile());
    QVERIFY(!form->entries().markerShown());
  }

  void noClosesWithoutSaving() {
    typeAnnasEvent();
    Dialogs::pushAnswer(QMessageBox::No);
    QVERIFY(form->close());
    QCOMPARE(folder->read(folder->groupFile()), groupBefore);
    QCOMPARE(folder->read(folder->privateFile()), privateBefore);
  }

  void cancelKeepsTheWindowAndTheChange() {
    typeAnnasEvent();
    Dialogs::pushAnswer(QMessageBox::Cancel);
    QVERIFY(!form->close());
    QVERIFY(form->isVisible());
    QCOMPARE(form->entries().visible().cell(ColEvent, 2), std::string("Jubiläum"));
    QVERIFY(form->entries().markerShown());
    QCOMPARE(form->entries().state(), ModifiedState::Pending);
    QCOMPARE(folder->read(folder->groupFile()), groupBefore);
  }

  void escClosesTheReportButNotTheTable() {
    QTest::keyClick(form, Qt::Key_F4);
    QTest::keyClick(form->StringGrid1, Qt::Key_Escape);
    QVERIFY(form->isVisible());
    QCOMPARE(form->Beenden1->shortcut(), QKeySequence("Ctrl+Q"));
    QTest::keyClick(form, Qt::Key_F4);
    QTest::keyClick(form, Qt::Key_Escape);
    QVERIFY(!form->isVisible());
  }

  void ctrlQClosesInBothModes() {
    QTest::keyClick(form, Qt::Key_F4);
    QTest::keyClick(form, Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(!form->isVisible());
  }

  void theCornerCellSavesOnlyWhenMarked() {
    QTest::keyClick(form, Qt::Key_F4);
    QWidget* corner = form->StringGrid1->childAt(2, 2);
    QVERIFY(corner);
    QTest::mouseClick(corner, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(folder->read(folder->groupFile()), groupBefore);

    festorin::ui::EntryTableModel* model = form->StringGrid1->tableModel();
    QVERIFY(model->setData(model->indexOf(ColEvent, 2), "Jubiläum", Qt::EditRole));
    form->entries().setModify(true);
    QTest::mouseClick(corner, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(folder->read(folder->groupFile()), sourceData("window_group_saved.ini"));
    QVERIFY(!form->entries().markerShown());
    QVERIFY(form->close());
    QVERIFY(Dialogs::shownMessages().empty());
  }

  // Another user saved the group file meanwhile: this save keeps the private file, warns,
  // reads both files anew and still closes.
  void aConflictWarnsReloadsAndStillCloses() {
    typeAnnasEvent();
    const QByteArray other = QByteArray(";Erika\r\n[Festorin-Liste]\r\nEmil\tProbe\t01.01.1952\r\n"
                                        "\r\n[Feiertage]\r\n");
    folder->write(folder->groupFile(), other);
    ProgramFolder::setWritten(folder->groupFile(), at(2001, 12, 17, 9, 30));
    Dialogs::pushAnswer(QMessageBox::Yes);
    Dialogs::pushAnswer(QMessageBox::Ok);
    QVERIFY(form->close());
    QCOMPARE(Dialogs::shownMessages().size(), std::size_t(2));
    const auto& warning = Dialogs::shownMessages()[1];
    QCOMPARE(warning.kind, MessageKind::Warning);
    QVERIFY(warning.text.startsWith(
        "Änderungen konnten nicht gespeichert werden, statt dessen wurde die von Erika "));
    QCOMPARE(folder->read(folder->groupFile()), other);
    QCOMPARE(folder->read(folder->privateFile()), expectedPrivateFile());
    QCOMPARE(festorin::test::shownColumn(*form), (QStringList{"Emil", "Dora"}));
  }

  void aFileThatCannotBeWrittenEndsTheProgram() {
    typeAnnasEvent();
    QSignalSpy ends(form, &TForm1::programEnds);
    QVERIFY(QDir(folder->dir.path()).removeRecursively());
    Dialogs::pushAnswer(QMessageBox::Ok);
    form->Speichern1->trigger();
    QCOMPARE(ends.size(), 1);
    QCOMPARE(ends[0][0].toInt(), 1);
    QCOMPARE(Dialogs::shownMessages().back().kind, MessageKind::Error);
    QVERIFY(Dialogs::shownMessages().back().text.contains("konnte nicht geschrieben werden"));
    QVERIFY(form->close()); // no question any more
    QCOMPARE(Dialogs::shownMessages().size(), std::size_t(1));
  }
};

QTEST_MAIN(TestMainWindowClose)
#include "tst_main_window_close.moc"
