/*
 * Checks the item model through which Qt shows an EntryTable. Table coordinates count a header row
 * and a marker column that the model leaves out, so table cell (column, row) becomes model row - 1
 * and column - 1, and the last model row is the new-entry row. Most tests change the table
 * directly and watch the model's signals, counts and captions; one goes the other way and writes
 * through setData. The table is declared before the model throughout, so the model is destroyed
 * first and can detach from a table that still exists.
 */
#include "ui/entry_table_model.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

using festorin::CategoryView;
using festorin::ColCategory;
using festorin::ColDate;
using festorin::ColFirstName;
using festorin::ColInfo;
using festorin::ColInternalDate;
using festorin::ColMarker;
using festorin::EntryTable;
using festorin::Row;
using festorin::TableBatch;
using festorin::ui::EntryTableModel;

namespace {

// The hidden internal date gets the same text as the shown date. Cells not set here keep what a
// fresh Row holds; the first test expects ColInfo to read as empty text.
Row person(const char* firstName, const char* date = "03.04.1970") {
  Row row;
  row[ColFirstName] = firstName;
  row[ColDate] = date;
  row[ColCategory] = "G";
  row[ColInternalDate] = date;
  return row;
}

} // namespace

// Qt Test runs each private slot as a test of its own. A slot whose name ends in _data supplies
// the data rows for the slot of the same name without that ending.
class TestEntryTableModel : public QObject {
  Q_OBJECT
private slots:
  void showsVisibleGridWithoutHeaderRowMarkerColumnAndInternalDate() {
    EntryTable table;
    table.appendEntry(person("Anna"));
    EntryTableModel model(table);
    // The tester listens to the model's signals and turns a breach of the item model contract,
    // such as a row count that disagrees with an announced insertion, into a test failure.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);

    QCOMPARE(model.rowCount(), 2); // the entry and the new-entry row
    QCOMPARE(model.columnCount(), 6);
    QCOMPARE(model.data(model.indexOf(ColFirstName, 1), Qt::DisplayRole).toString(), "Anna");
    QCOMPARE(model.data(model.indexOf(ColInfo, 1), Qt::DisplayRole).toString(), "");
    // indexOf takes table coordinates, column first, and answers with an invalid index for a
    // column that is not shown.
    QVERIFY(!model.indexOf(ColInternalDate, 1).isValid());
    QVERIFY(!model.indexOf(ColMarker, 1).isValid());
    QCOMPARE(model.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), "Vorname");
    QCOMPARE(model.headerData(0, Qt::Vertical, Qt::DisplayRole).toString(), "1");
    QCOMPARE(model.headerData(1, Qt::Vertical, Qt::DisplayRole).toString(), "*");
  }

  void appendsDeletesAndBatchesReachTheView() {
    EntryTable table;
    EntryTableModel model(table);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);

    for (const char* name : {"Anna", "Bodo", "Clara"})
      table.appendEntry(person(name));
    QCOMPARE(model.rowCount(), 4);
    QCOMPARE(inserted.count(), 3);
    // Argument 1 of rowsInserted is the first new row. The third append grows the model from 3
    // rows to 4: Clara takes over the former new-entry row at index 2, and index 3 is announced.
    QCOMPARE(inserted.last().at(1).toInt(), 3); // the new new-entry row
    QCOMPARE(model.headerData(2, Qt::Vertical, Qt::DisplayRole).toString(), "3");

    // deleteEntry counts in table rows, so 1 is the first entry, Anna, and the model announces row
    // 0.
    table.deleteEntry(1);
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(removed.count(), 1);
    QCOMPARE(removed.last().at(1).toInt(), 0); // the deleted row goes, the others move up
    QCOMPARE(model.data(model.indexOf(ColFirstName, 1), Qt::DisplayRole).toString(), "Bodo");
    QCOMPARE(model.headerData(0, Qt::Vertical, Qt::DisplayRole).toString(), "1");
    QCOMPARE(model.headerData(2, Qt::Vertical, Qt::DisplayRole).toString(), "*");

    {
      // The reset comes when the batch ends, so the inner braces must close before the checks.
      // Bodo and Clara were left; 2 + 50 - 1 gives 51 entries, and the new-entry row makes 52
      // model rows.
      TableBatch batch(table);
      for (int i = 0; i < 50; ++i)
        table.appendEntry(person("Dora"));
      table.deleteEntry(1);
    }
    QCOMPARE(reset.count(), 1);
    QCOMPARE(model.rowCount(), 52);
    QCOMPARE(inserted.count(), 3); // nothing one by one inside the batch

    table.clear();
    QCOMPARE(reset.count(), 2);
    // Clearing keeps the new-entry row, so the model is left with one row and not with none.
    QCOMPARE(model.rowCount(), 1);
  }

  void shrinkingAndGrowingTheGridDirectly() {
    EntryTable table;
    EntryTableModel model(table);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The table's row count includes the header, hence 10 gives 9 model rows. The steps then go
    // down to no model rows and up again, the two places where the first and last row of an
    // announced range are easily off by one.
    table.visible().setRowCount(10);
    QCOMPARE(model.rowCount(), 9);
    table.visible().setRowCount(1); // only the header row: no model rows
    QCOMPARE(model.rowCount(), 0);
    table.visible().setRowCount(3);
    QCOMPARE(model.rowCount(), 2);
  }

  // Row numbers are made, not stored: the row that stops being the new-entry row is redrawn.
  void theRowThatStopsBeingLastShowsItsNumber() {
    EntryTable table;
    table.appendEntry(person("Anna"));
    EntryTableModel model(table);
    QCOMPARE(model.headerData(1, Qt::Vertical, Qt::DisplayRole).toString(), "*");
    QList<int> heard;
    // The signal carries a range of sections; it is unrolled into single numbers, and horizontal
    // ranges are passed over.
    connect(&model, &QAbstractItemModel::headerDataChanged, this,
            [&](Qt::Orientation orientation, int first, int last) {
              for (int section = first; orientation == Qt::Vertical && section <= last; ++section)
                heard << section;
            });
    table.appendEntry(person("Bodo"));
    // Other sections may be announced as well, so the check asks for section 1 alone and not for
    // an exact list.
    QVERIFY(heard.contains(1));
    QCOMPARE(model.headerData(1, Qt::Vertical, Qt::DisplayRole).toString(), "2");
    QCOMPARE(model.headerData(2, Qt::Vertical, Qt::DisplayRole).toString(), "*");
  }

  void cellChangesGoWhereTheCellIsShown_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("expected");
    // Table column 3 and table row 2 become model column 2 and model row 1; the text gives the row
    // first.
    QTest::newRow("data cell") << int(ColDate) << 2 << "data 1,2";
    // The internal date has no model column, so a change there must stay silent. The empty text
    // stands for no signal at all.
    QTest::newRow("internal date") << int(ColInternalDate) << 2 << "";
  }

  void cellChangesGoWhereTheCellIsShown() {
    QFETCH(int, column);
    QFETCH(int, row);
    QFETCH(QString, expected);
    EntryTable table;
    table.appendEntry(person("Anna"));
    table.appendEntry(person("Bodo"));
    EntryTableModel model(table);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QStringList heard;
    // Cell, header and corner notices feed one list, so a stray signal of another kind would also
    // spoil the joined text. A failing QCOMPARE in here leaves just the lambda, but the test is
    // still marked as failed.
    connect(&model, &QAbstractItemModel::dataChanged, this,
            [&](const QModelIndex& from, const QModelIndex& to) {
              QCOMPARE(from, to);
              heard << QString("data %1,%2").arg(from.row()).arg(from.column());
            });
    connect(&model, &QAbstractItemModel::headerDataChanged, this,
            [&](Qt::Orientation orientation, int first, int last) {
              QCOMPARE(first, last);
              heard << QString(orientation == Qt::Horizontal ? "horizontal %1" : "vertical %1")
                           .arg(first);
            });
    connect(&model, &EntryTableModel::cornerChanged, this, [&] { heard << "corner"; });

    table.visible().setCell(column, row, "neu");
    QCOMPARE(heard.join(";"), expected);
  }

  // The corner is redrawn when the marker appears or goes, not on every edit.
  void theCornerShowsTheModifiedState() {
    EntryTable table;
    EntryTableModel model(table);
    int heard = 0;
    connect(&model, &EntryTableModel::cornerChanged, this, [&] { ++heard; });
    QCOMPARE(model.cornerText(), "");
    table.setModify(false); // an edit pending
    QCOMPARE(model.cornerText(), "*");
    // Either argument leaves the corner at "*". The text does not change with the second call, so
    // no second signal may come.
    table.setModify(true);
    QCOMPARE(model.cornerText(), "*");
    QCOMPARE(heard, 1);
    table.clearModified();
    QCOMPARE(model.cornerText(), "");
    QCOMPARE(heard, 2);
  }

  // The captions follow the view the table is filtered for.
  void aViewChangeRedrawsEveryCaption() {
    EntryTable table;
    EntryTableModel model(table);
    QList<int> heard;
    connect(&model, &QAbstractItemModel::headerDataChanged, this,
            [&](Qt::Orientation orientation, int first, int last) {
              for (int section = first; orientation == Qt::Horizontal && section <= last; ++section)
                heard << section;
            });
    table.setView(CategoryView::Holidays);
    QCOMPARE(heard, (QList<int>{0, 1, 2, 3, 4, 5}));
    QCOMPARE(model.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), "Feiertag");
    // Setting the view that is already set announces nothing, so the list stays at six sections.
    table.setView(CategoryView::Holidays);
    QCOMPARE(heard.size(), 6);
  }

  void typedTextIsStoredAsItWillBeSaved() {
    EntryTable table;
    EntryTableModel model(table);
    // With an empty table, table row 1 is the new-entry row, and it accepts text. The euro sign is
    // kept, while U+0141 is replaced by "?" as soon as it is stored.
    QVERIFY(model.setData(model.indexOf(ColFirstName, 1), QString("Jürgen \u20AC \u0141"),
                          Qt::EditRole));
    QCOMPARE(table.visible().cell(ColFirstName, 1), "Jürgen \u20AC ?");
    QVERIFY(!model.setData(model.indexOf(ColFirstName, 1), "x", Qt::DisplayRole));
  }

  void detachesFromTheTableWhenDestroyed() {
    EntryTable table;
    {
      EntryTableModel model(table);
      QVERIFY(table.observer() != nullptr);
    }
    // The model's destructor has to clear this pointer, or the append below would call a destroyed
    // object. The three table rows are the header, Anna and the new-entry row.
    QCOMPARE(table.observer(), nullptr);
    table.appendEntry(person("Anna")); // no observer left to call
    QCOMPARE(table.visible().rowCount(), 3);
  }
};

// A Q_OBJECT class defined in a .cpp file needs its moc output included in that same file, after
// the class.
QTEST_MAIN(TestEntryTableModel)
#include "tst_entry_table_model.moc"
