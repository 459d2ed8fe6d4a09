/*
 * Compares the text a save would produce for the group file and the private file, held in memory
 * as strings, with expected bytes and example files. A test fills the table of a Saving, then asks
 * it for one of the two texts; that call first mends the table's rows and then renders them. The
 * mending stays in the table, so a test can check the text and the changed cells after one call.
 * Data flows one way, from rows and settings to text.
 */
#include "core/data_file_writer.h"

#include "core/clock.h"
#include "core/date_format.h"
#include "core/day_number.h"
#include "core/entry_table.h"
#include "core/holiday_rows.h"
#include "core/settings.h"
#include "tests/core/test_date_names.h"
#include "tests/core/test_program.h"
#include "tests/core/test_rows.h"

#include <gtest/gtest.h>

using namespace festorin;
using festorin::test::entry;
using festorin::test::sourceFile;

namespace {

Row person(std::string first, std::string name, std::string date, std::string category,
           std::string event = {}, std::string info = {}) {
  Row row = entry(std::move(first), std::move(category), std::move(date), std::move(name));
  row[ColEvent] = std::move(event);
  row[ColInfo] = std::move(info);
  return row;
}

struct Saving {
  // The pattern is set by hand because no private file is read here that could supply one.
  Saving() { dateFormat.initDateFormat("dd.MM.yy", "."); }
  // As a save builds them: the table brought into saved form first.
  std::string groupText(const std::string& user) {
    // Just the two categories that belong in the group file are mended; private rows wait for
    // privateText.
    bringIntoSavedForm(table, {CategoryView::Group, CategoryView::Holidays});
    return groupFileText(table, user);
  }
  std::string privateText(const std::string& user, const std::string& executable) {
    bringIntoSavedForm(table, {CategoryView::Private});
    return privateFileText(table, settings, dateFormat, user, executable);
  }
  // Must stay above dateFormat: members are initialised in order of declaration, and dateFormat is
  // built from this clock.
  FixedClock clock{double(dayNumber(2003, 12, 24))};
  DateFormat dateFormat{clock, germanDateNames()};
  Settings settings;
  EntryTable table;
};

} // namespace

TEST(DataFileText, FirstSaveWithDefaultHolidaysAndSettings) {
  Saving s;
  s.table.appendEntry(
      person("Erika", "Muster", "12.08.1964", "G", "Hochzeitstag", "Standesamt Leipzig"));
  s.table.appendEntry(person("Anna", "Beispiel", "24.12.1970", "P"));
  s.table.appendEntry(person("Max", "Muster", "03.02.0004", "G"));
  addDefaultHolidays(s.table, s.dateFormat);
  EXPECT_EQ(s.groupText("Hans"), sourceFile("tests/data/group_first_save.ini"));
  EXPECT_EQ(s.privateText("Hans", "C:\\Festorin\\Festorin.exe"),
            sourceFile("tests/data/private_first_save.ini"));
}

TEST(DataFileText, EmptyTable) {
  Saving s;
  // Both section headings and the blank line between them are written even when there is no row to
  // put under them.
  EXPECT_EQ(s.groupText("Hans"), ";Hans\r\n[Festorin-Liste]\r\n\r\n[Feiertage]\r\n");
  const std::string text = s.privateText("Hans", "/p/festorin");
  EXPECT_TRUE(text.starts_with(";Hans\r\n[Festorin-Liste]\r\n\r\n[Festorin-Option]\r\n"
                               "ProgID=Festorin1.10\r\nProgLoc=/p/festorin\r\nVorausTage=30\r\n"));
}

TEST(DataFileText, WhichRowsAreWrittenAndHow) {
  // The first three cells keep their tabs even when empty, as in "Max\t\t". Event and info are
  // written only as far as the last filled one: an info without an event gives two tabs before it,
  // an event without info ends the line.
  const struct {
    const char* name;
    Row row;
    const char* groupLine; // nullptr: not written
    // The category cell after the save. It is reduced to an upper-case first letter even in a row
    // that is not written, as "x" becomes "X".
    const char* categoryAfter;
  } cases[] = {
      {"lower-case category", person("Max", "Muster", "03.02.0004", "g"), "Max\tMuster\t03.02.0004",
       "G"},
      {"category reduced to its first letter", person("Max", "", "", "gruppe"), "Max\t\t", "G"},
      {"unknown category", person("Max", "Muster", "03.02.0004", "x"), nullptr, "X"},
      {"no category", person("Max", "Muster", "03.02.0004", ""), nullptr, ""},
      {"no name", person("", "", "03.02.0004", "G", "Fest"), nullptr, "G"},
      {"surname only, no date", person("", "Muster", "", "G"), "\tMuster\t", "G"},
      {"empty info: no trailing tab", person("A", "B", "01.01.2000", "G", "Fest"),
       "A\tB\t01.01.2000\tFest", "G"},
      {"info without event", person("A", "B", "01.01.2000", "G", "", "Info"),
       "A\tB\t01.01.2000\t\tInfo", "G"},
      {"holiday: info never written", person("Tag", "/1", "25.03.0004", "F", "255", "Info"),
       "Tag\t/1\t25.03.0004\t255", "F"},
      {"leading [ and ;", person("[;[Max", "Muster", "", "G"), "Max\tMuster\t", "G"},
      {"invalid date is written as it is", person("A", "B", "31.02.1990", "G"), "A\tB\t31.02.1990",
       "G"},
      {"umlauts in Windows-1252", person("Jürgen", "Groß", "", "G"), "J\xFCrgen\tGro\xDF\t", "G"},
      {"characters outside Windows-1252", person("Łukasz", "", "", "G"), "?ukasz\t\t", "G"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Saving s;
    s.table.appendEntry(c.row);
    // The mended category picks the section: F goes under [Feiertage], the rest under the first
    // heading. For a row that is not written, line is empty and both sections must stay bare.
    const bool holiday = std::string(c.categoryAfter) == "F";
    const std::string line = c.groupLine ? std::string(c.groupLine) + "\r\n" : "";
    EXPECT_EQ(s.groupText("Hans"), ";Hans\r\n[Festorin-Liste]\r\n" + (holiday ? "" : line) +
                                       "\r\n[Feiertage]\r\n" + (holiday ? line : ""));
    // Entries of the visible part are counted from 1.
    EXPECT_EQ(s.table.visible().cell(ColCategory, 1), c.categoryAfter);
  }
}

TEST(DataFileText, LineBreaksAndLongCellsAreMendedInTheTableToo) {
  Saving s;
  // 5000 characters with a line feed at index 9: the cell must be both cut to 4000 and mended.
  std::string longCell(5000, 'x');
  longCell[9] = '\n';
  s.table.appendEntry(
      person("Erika\r\nMaria", "Mus\tter", "12.08.1964", "P", "Fe\x1Ast", longCell));
  // A parked row is written after the shown ones.
  s.table.parked().setRowCount(2);
  // Parked rows are counted from 0, unlike the visible ones. Row 1 stays empty and must give no
  // line in the text.
  s.table.parked().setRow(0, person("Zoe", "", "", "p"));

  const std::string text = s.privateText("Hans", "/p/f");
  // Each unwanted character becomes one space, so positions do not shift: index 9 is still index
  // 9, and "\r\n" turns into two spaces.
  std::string savedCell(4000, 'x');
  savedCell[9] = ' ';
  EXPECT_TRUE(
      text.starts_with(";Hans\r\n[Festorin-Liste]\r\nErika  Maria\tMus ter\t12.08.1964\tFe st\t" +
                       savedCell + "\r\nZoe\t\t\r\n\r\n[Festorin-Option]\r\n"));
  EXPECT_EQ(s.table.visible().cell(ColFirstName, 1), "Erika  Maria");
  EXPECT_EQ(s.table.visible().cell(ColInfo, 1), savedCell);
  EXPECT_EQ(s.table.parked().cell(ColCategory, 0), "P");
}

TEST(DataFileText, LongCellsAreCutByCharacters) {
  Saving s;
  std::string umlauts;
  // Every ü takes two bytes in UTF-8, so the cell has 8002 bytes. A cut at 4000 bytes would leave
  // only 2000 characters.
  for (int i = 0; i < 4001; ++i)
    umlauts += "ü";
  s.table.appendEntry(person(umlauts, "", "", "G"));
  const std::string text = s.groupText("Hans");
  // In Windows-1252 a ü is the single byte FC, so 4000 kept characters are 4000 such bytes.
  EXPECT_NE(text.find(std::string(4000, '\xFC') + "\t\t\r\n"), std::string::npos);
  EXPECT_EQ(text.find(std::string(4001, '\xFC')), std::string::npos);
}

TEST(DataFileText, NamesAndOptionsStayOneLine) {
  Saving s;
  // Written as it is, this value would end its line early and put a section heading at the start
  // of the next one.
  s.settings.postStartCommand = "a\r\n[Feiertage]";
  const std::string text = s.privateText("Hans\nX\x1A", "/p/fest\rorin\x1A");
  EXPECT_TRUE(text.starts_with(";Hans X \r\n"));
  EXPECT_NE(text.find("\r\nProgLoc=/p/fest orin \r\n"), std::string::npos);
  EXPECT_NE(text.find("\r\nUserRun=a  [Feiertage]\r\n"), std::string::npos);
}
