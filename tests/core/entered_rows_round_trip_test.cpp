// Rows as typing, Esc, paste and import leave them, saved into real files and read at the next
// start: none is lost, none brings a message, and no character entered cuts a file.
#include "core/category_filter.h"
#include "core/cell_editing.h"
#include "core/clipboard_paste.h"
#include "core/import_text.h"
#include "tests/core/test_program.h"
#include "tests/core/test_rows.h"

#include <gtest/gtest.h>

using namespace festorin;
using festorin::test::entriesOf;
using festorin::test::TestFolder;
using festorin::test::TestProgram;

namespace {

// Every entry of a category as first name|name|date|event|info|internal date, in table order.
std::vector<std::string> rowsOf(const EntryTable& table, const std::string& category) {
  std::vector<std::string> rows;
  for (const int column : {ColFirstName, ColName, ColDate, ColEvent, ColInfo, ColInternalDate}) {
    const std::vector<std::string> cells = entriesOf(table, category, column);
    rows.resize(cells.size());
    for (std::size_t i = 0; i < cells.size(); ++i)
      rows[i] += (column == ColFirstName ? "" : "|") + cells[i];
  }
  return rows;
}

} // namespace

TEST(EnteredRowsRoundTrip, RowsWithoutDateAndControlCharactersSurviveASave) {
  TestFolder folder;
  TestProgram first(folder);
  first.readBoth();
  EntryTable& table = first.table;
  Grid& grid = table.visible();
  Row holiday = test::entry("Betriebsfest", "F", "01.07.0004");
  holiday[ColDate] = "01.07.";
  table.appendEntry(holiday);

  // A date typed with two characters empties the date.
  table.appendEntry(test::entry("Kurz", "G", "", "Datum"));
  grid.setCell(ColDate, table.newEntryRow() - 1, "12");
  commitTypedDate(grid, table.newEntryRow() - 1, first.dateFormat);
  // Esc back to the date the row had when entered, which was none.
  table.appendEntry(test::entry("Esc", "G", "01.02.1990", "Ohne"));
  undoRowDate(table, table.newEntryRow() - 1, "", first.dateFormat);

  table.setView(CategoryView::Group);
  ASSERT_EQ(pasteRecords(table, "Paste\tOhne\r\nX\x1AY\tZ\x02\t1.2.1970\r\n", CategoryView::Group,
                         first.dateFormat)
                .count,
            2);
  ASSERT_TRUE(importText(table,
                         "Vorname\tName\tDatum\tEreignis\r\n"
                         "Import\tOhne\r\nIm\x01port\tMit\t3.4.1971\tFe\x1Bst\r\n",
                         CategoryView::Group, first.dateFormat)
                  .ok);
  EXPECT_EQ(entriesOf(table, "G", ColFirstName),
            (std::vector<std::string>{"Kurz", "Esc", "Paste", "X?Y", "Import", "Im?port"}));
  EXPECT_EQ(entriesOf(table, "G", ColDate),
            (std::vector<std::string>{"", "", "", "01.02.1970", "", "03.04.1971"}));

  first.files.writeDataFiles(SaveScope::BothFiles);
  EXPECT_EQ(folder.read("festori0.INI").find('\x1A'), std::string::npos);

  TestProgram second(folder);
  second.readBoth();
  EXPECT_EQ(rowsOf(second.table, "G"), rowsOf(table, "G"));
  EXPECT_EQ(rowsOf(second.table, "F"), rowsOf(table, "F"));
  EXPECT_EQ(entriesOf(second.table, "F").back(), "Betriebsfest");
  EXPECT_TRUE(second.messages.empty());
}
