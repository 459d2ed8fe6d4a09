/*
 * Checks that a rebuild writes the shown dates of the entries anew from their internal dates in
 * the active pattern, for visible and parked rows alike, and wraps the work in one reset for the
 * observer. Rows that are no entries keep their text. A last test fixes the hint that names the
 * two storage files.
 */
#include "core/display_dates.h"

#include "core/date_format.h"
#include "core/entry_table.h"
#include "tests/core/test_date_names.h"

#include <gtest/gtest.h>

using namespace festorin;

namespace {

Row entry(std::string internalDate, std::string shown, std::string category) {
  Row r;
  r[ColFirstName] = "Anna";
  r[ColDate] = std::move(shown);
  r[ColCategory] = std::move(category);
  r[ColInternalDate] = std::move(internalDate);
  return r;
}

struct ResetCounter : TableObserver {
  int started = 0, finished = 0;
  void cellChanged(int, int) override {}
  void rowCountAboutToChange(int, int) override {}
  void rowAboutToBeRemoved(int) override {}
  void rowRemoved(int) override {}
  void rowCountChanged(int, int) override {}
  void resetAboutToStart() override { ++started; }
  void resetFinished() override { ++finished; }
};

TEST(RebuildDisplayDates, ShownAndParkedRowsFollowTheActivePattern) {
  FixedClock clock(dayNumber(2001, 6, 1));
  DateFormat format(clock, germanDateNames());
  format.initDateFormat("dd.MM.yy", ".");
  // The active pattern differs from the initial one, so the results below show which of the two
  // the rebuild takes.
  format.setActive("yyyy-MM-dd", "-");

  EntryTable table;
  table.appendEntry(entry("17.12.1961", "17.12.1961", "G"));
  // Year 0004 stands for no year, and as a leap year it has a 29 February. The rebuilt text drops
  // the year but keeps the separator that followed it: -02-29.
  table.appendEntry(entry("29.02.0004", "29.02.", "P"));
  table.appendEntry(entry("31.02.2001", "31.02.2001", "P"));
  table.visible().setCell(ColDate, 0, "Datum");
  table.visible().setCell(ColDate, table.newEntryRow(), "1.2.");
  Grid& parked = table.parked();
  // Two entries and a free last row. Unlike the visible grid this one has no header, so row 0 is
  // an entry and has to be rebuilt.
  parked.setRowCount(3);
  parked.setRow(0, entry("01.05.0004", "01.05.", "F"));
  parked.setRow(1, entry("24.12.2001", "24.12.2001", "F"));
  parked.setCell(ColDate, 2, "frei");

  ResetCounter observer;
  table.setObserver(&observer);
  rebuildDisplayDates(table, format);

  EXPECT_EQ(table.visible().cell(ColDate, 1), "1961-12-17");
  EXPECT_EQ(table.visible().cell(ColDate, 2), "-02-29");
  EXPECT_EQ(table.visible().cell(ColDate, 3), ""); // no such day
  EXPECT_EQ(parked.cell(ColDate, 0), "-05-01");
  EXPECT_EQ(parked.cell(ColDate, 1), "2001-12-24");
  // Header, new-entry row and the free parked row are no entries.
  EXPECT_EQ(table.visible().cell(ColDate, 0), "Datum");
  EXPECT_EQ(table.visible().cell(ColDate, table.newEntryRow()), "1.2.");
  EXPECT_EQ(parked.cell(ColDate, 2), "frei");
  // Internal dates stay as they were.
  EXPECT_EQ(table.visible().cell(ColInternalDate, 2), "29.02.0004");
  EXPECT_EQ(observer.started, 1);
  EXPECT_EQ(observer.finished, 1);
}

TEST(RebuildDisplayDates, EmptyTable) {
  FixedClock clock(dayNumber(2001, 6, 1));
  DateFormat format(clock, germanDateNames());
  EntryTable table;
  // Neither an observer nor a pattern has been set, and the rebuild must still leave both grids at
  // their smallest size.
  rebuildDisplayDates(table, format);
  EXPECT_EQ(table.visible().rowCount(), 2);
  EXPECT_EQ(table.parked().rowCount(), 1);
  EXPECT_EQ(table.visible().row(1), Row{});
}

TEST(FileLocationHint, NamesBothFiles) {
  EXPECT_EQ(fileLocationHint("/srv/festori0.INI", "/home/anna/.config/Festorin.INI"),
            "Gruppe speichert in /srv/festori0.INI\r\n"
            "Privat speichert in /home/anna/.config/Festorin.INI");
}

} // namespace
