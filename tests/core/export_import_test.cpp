/*
 * Checks the exchange of entries as tab-separated text, from a table to the bytes of a file and
 * back. The export writes a header and the rows of the current view in Windows-1252. The import
 * tests the header against the view it is given, reads the rows and adds them with that view's
 * category. It takes over all rows or none: a failure reports a line and leaves the table
 * untouched. The fixture fills and filters the table first, since the export depends on what is
 * visible.
 */
#include "core/category_filter.h"
#include "core/exchange_messages.h"
#include "core/export_text.h"
#include "core/import_text.h"

#include "tests/core/test_date_format.h"
#include "tests/core/test_rows.h"

#include <gtest/gtest.h>

using namespace festorin;
using festorin::test::shownColumn;

namespace {

Row shown(std::string first, std::string name, std::string date, std::string category,
          std::string event = {}, std::string internal = {}) {
  Row r;
  r[ColFirstName] = std::move(first);
  r[ColName] = std::move(name);
  r[ColDate] = std::move(date);
  r[ColCategory] = std::move(category);
  r[ColEvent] = std::move(event);
  // Present in each row built here, so an export that let this column through would differ from
  // the expected text.
  r[ColInfo] = "Info wird nie exportiert";
  r[ColInternalDate] = std::move(internal);
  return r;
}

struct ExchangeTest : testing::Test {
  test::GermanDates dates;
  EntryTable table;

  // The table shows the view with these entries.
  void show(CategoryView view, const std::vector<Row>& rows) {
    // The rows are filled in first and filtered afterwards, so entries of other categories are out
    // of the visible grid when a test starts.
    test::fill(table, rows);
    filterView(table, view);
  }
  // The view given here decides which header is expected and which category the rows get. Some
  // tests pass one without setting it on the table.
  ImportResult import(std::string_view bytes, CategoryView view) {
    return importText(table, bytes, view, dates.format);
  }
  // Every cell of the visible grid, to see that a failed import leaves it as it was.
  std::vector<Row> snapshot() const { return festorin::test::allRows(table.visible()); }
};

TEST_F(ExchangeTest, ExportWritesTheHeaderAndTheShownColumnsWithoutTrailingTabs) {
  show(CategoryView::Group, {shown("Anna", "Berg", "03.05.1970", "G", "", "03.05.1970"),
                             shown("Karl", "Stein", "17.08.", "G", "Hochzeitstag", "17.08.0004"),
                             shown("", "", "", "G"), shown("Privat", "", "", "P")});
  // Empty cells at the end of a row lose their tabs, so Anna's line stops after the date and a row
  // without any text is a bare line end. The private entry is missing because the group view does
  // not show it.
  EXPECT_EQ(exportText(table, dates.format), "Vorname\tName\tDatum\tEreignis\r\n"
                                             "Anna\tBerg\t03.05.1970\r\n"
                                             "Karl\tStein\t17.08.\tHochzeitstag\r\n"
                                             "\r\n");
}

TEST_F(ExchangeTest, ExportIsWindows1252AndKeepsEachCellInItsField) {
  show(CategoryView::Private, {shown("Jürgen", "Groß\tmann", "", "P", "Feier\r\nam Abend")});
  // A tab inside a cell becomes one blank, and a carriage return with line feed becomes two. Left
  // in place, they would start a new field or line. The empty date keeps its tab, since the event
  // follows it.
  EXPECT_EQ(exportText(table, dates.format), "Vorname\tName\tDatum\tEreignis\r\n"
                                             "J\xFCrgen\tGro\xDF mann\t\tFeier  am Abend\r\n");
}

TEST_F(ExchangeTest, AnExportedViewImportsBackWithTheViewsCategory) {
  show(CategoryView::Group, {shown("Anna", "Berg", "03.05.1970", "G", "", "03.05.1970"),
                             shown("Karl", "Stein", "17.08.", "G", "Hochzeitstag", "17.08.0004"),
                             shown("Eva", "", "", "G")});
  const std::string file = exportText(table, dates.format);

  EntryTable other;
  // The table already holds an entry, which shows that an import adds to the rows and does not
  // replace them.
  test::fill(other, {shown("Olaf", "", "", "P")});
  filterView(other, CategoryView::All);
  const ImportResult result = importText(other, file, CategoryView::All, dates.format);
  ASSERT_TRUE(result.ok) << result.errorLine;
  EXPECT_EQ(result.imported, 3);
  EXPECT_EQ(shownColumn(other), (std::vector<std::string>{"Olaf", "Anna", "Karl", "Eva"}));
  // The entry left the other table with category G and arrives with P, because the file carries no
  // category. Its date without a year comes back as 17.08.0004.
  EXPECT_EQ(other.visible().row(3),
            (Row{"", "Karl", "Stein", "17.08.", "P", "Hochzeitstag", "", "17.08.0004"}));
  EXPECT_EQ(other.visible().row(4), (Row{"", "Eva", "", "", "P", "", "", ""}));
  EXPECT_EQ(other.visible().row(5), Row{});
  EXPECT_EQ(other.state(), ModifiedState::Modified);
}

// Exported dates carry four-digit years, so that a two-digit pattern does not move them into
// another century on import; a file typed in that pattern still reads with its window.
TEST_F(ExchangeTest, TwoDigitYearsExportAndImportWithoutChangingTheCentury) {
  dates.format.applyUserDateFormat(""); // the system's dd.MM.yy
  show(CategoryView::Group, {shown("Carl", "Alt", "01.02.26", "G", "", "01.02.1926"),
                             shown("Karl", "Stein", "17.08.", "G", "", "17.08.0004")});
  const std::string file = exportText(table, dates.format);
  EXPECT_EQ(file, "Vorname\tName\tDatum\tEreignis\r\n"
                  "Carl\tAlt\t01.02.1926\r\n"
                  "Karl\tStein\t17.08.\r\n");

  EntryTable other;
  // The added line is typed with two digits and lands in 2026, while the exported 01.02.1926 keeps
  // its century.
  ASSERT_TRUE(importText(other, file + "Dora\t\t01.02.26\r\n", CategoryView::All, dates.format).ok);
  // Carl and Dora show the same text here, so the internal dates below are needed to tell the two
  // centuries apart.
  EXPECT_EQ(shownColumn(other, ColDate),
            (std::vector<std::string>{"01.02.26", "17.08.", "01.02.26"}));
  EXPECT_EQ(shownColumn(other, ColInternalDate),
            (std::vector<std::string>{"01.02.1926", "17.08.0004", "01.02.2026"}));
}

TEST_F(ExchangeTest, TheHolidayViewsExportIsRefusedInTheGroupView) {
  show(CategoryView::Holidays, {shown("Neujahr", "", "01.01.", "F", "", "01.01.0004")});
  const std::string file = exportText(table, dates.format);
  EXPECT_TRUE(file.starts_with("Feiertag\tFormel\tDatum\tFarbe\r\n"));

  // The filter runs before the snapshot, because it changes the visible rows itself and the
  // comparison is meant for the import alone.
  filterView(table, CategoryView::Group);
  const std::vector<Row> before = snapshot();
  const ImportResult result = import(file, CategoryView::Group);
  EXPECT_FALSE(result.ok);
  // The text in brackets is the column name that was expected, not the Feiertag found in its
  // place.
  EXPECT_EQ(result.errorLine, "1 (Vorname)");
  EXPECT_EQ(snapshot(), before);
  // A refused import must not mark the table as modified either.
  EXPECT_EQ(table.state(), ModifiedState::Clean);
}

TEST_F(ExchangeTest, TheHeaderIsComparedInUpperCaseAndMustBeTheFirstLine) {
  EXPECT_TRUE(
      import("vorname\tNAME\tdAtUm\tEreignis\tweitere Spalte\r\nA\r\n", CategoryView::Private).ok);
  // Further columns after the fourth are ignored, as above, but a missing one is an error that
  // names it.
  EXPECT_EQ(import("Vorname\tName\tDatum\r\n", CategoryView::Private).errorLine, "1 (Ereignis)");
  // An empty line is skipped among the rows but not before the header: here it is taken as the
  // header and fails at the first column. An empty file ends the same way.
  EXPECT_EQ(import("\r\nVorname\tName\tDatum\tEreignis\r\n", CategoryView::Private).errorLine,
            "1 (Vorname)");
  EXPECT_EQ(import("", CategoryView::Private).errorLine, "1 (Vorname)");
}

TEST_F(ExchangeTest, AHeaderOnlyFileImportsNothingButMarksTheTableModified) {
  const ImportResult result = import("Vorname\tName\tDatum\tEreignis\r\n", CategoryView::Private);
  EXPECT_TRUE(result.ok);
  EXPECT_EQ(result.imported, 0);
  // The two rows are the header and the new-entry row, so nothing was added although the state
  // below is Modified.
  EXPECT_EQ(table.visible().rowCount(), 2);
  EXPECT_EQ(table.state(), ModifiedState::Modified);
  EXPECT_EQ(importedMessage(result.imported), "Es wurden 0 Datensätze importiert");
}

TEST_F(ExchangeTest, AnInvalidDateStopsTheImportNamingItsLineAndTheTableStaysAsItWas) {
  show(CategoryView::Private, {shown("Olaf", "", "", "P")});
  const std::vector<Row> before = snapshot();
  // Anna's row is valid and comes before the faulty one. It must not stay in the table, which the
  // comparison with the snapshot shows.
  const ImportResult result = import("Vorname\tName\tDatum\tEreignis\r\n"
                                     "Anna\tBerg\t03.05.1970\r\n"
                                     "\r\n" // empty lines are not counted
                                     "Karl\tStein\t31.02.1970\tFeier\r\n"
                                     "Eva\r\n",
                                     CategoryView::Private);
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.errorLine, "3 (31.02.1970)");
  EXPECT_EQ(snapshot(), before);
}

TEST_F(ExchangeTest, LineEndsOfEveryKindAndCtrlZReadTheSame) {
  // Reading stops at the \x1A character, so the invalid date 99.99.99 behind it in the last file
  // is never reached. The file with bare carriage returns also lacks a final line end, and its
  // last row still counts.
  const std::vector<std::string> files = {
      "Vorname\tName\tDatum\tEreignis\r\nAnna\tBerg\t1.2.70\r\nKarl\r\n",
      "Vorname\tName\tDatum\tEreignis\nAnna\tBerg\t1.2.70\nKarl\n",
      "Vorname\tName\tDatum\tEreignis\rAnna\tBerg\t1.2.70\rKarl",
      "Vorname\tName\tDatum\tEreignis\r\nAnna\tBerg\t1.2.70\r\nKarl\r\n\x1A",
      "Vorname\tName\tDatum\tEreignis\nAnna\tBerg\t1.2.70\nKarl\x1A\nOtto\t\t99.99.99\n",
  };
  for (const std::string& file : files) {
    EntryTable t;
    t.setView(CategoryView::Group);
    const ImportResult result = importText(t, file, CategoryView::Group, dates.format);
    // PrintToString writes the control characters as escapes, since the files differ in little
    // else.
    ASSERT_TRUE(result.ok) << testing::PrintToString(file) << " " << result.errorLine;
    EXPECT_EQ(result.imported, 2);
    // The typed 1.2.70 is shown and stored with padded day and month and a four-digit year. Karl's
    // line has no tabs, and its missing fields come out empty.
    EXPECT_EQ(t.visible().row(1),
              (Row{"", "Anna", "Berg", "01.02.1970", "G", "", "", "01.02.1970"}));
    EXPECT_EQ(t.visible().row(2), (Row{"", "Karl", "", "", "G", "", "", ""}));
  }
}

TEST_F(ExchangeTest, Utf8AndWindows1252FilesGiveTheSameNames) {
  // The byte \x80 is the euro sign in Windows-1252 but cannot begin a character in UTF-8, so the
  // two encodings can be told apart by their bytes.
  const std::string cp1252 =
      "Vorname\tName\tDatum\tEreignis\r\nJ\xFCrgen\tGro\xDF\t\t\x80-Feier\r\n";
  const std::string utf8 = "Vorname\tName\tDatum\tEreignis\r\nJürgen\tGroß\t\t€-Feier\r\n";
  // The byte order mark has to be removed before the header is compared, or it would stick to
  // Vorname and the first column would not match.
  const std::string withMark = "\xEF\xBB\xBF" + utf8;
  for (const std::string* file : {&cp1252, &utf8, &withMark}) {
    EntryTable t;
    t.setView(CategoryView::Private);
    ASSERT_TRUE(importText(t, *file, CategoryView::Private, dates.format).ok);
    EXPECT_EQ(t.visible().row(1), (Row{"", "Jürgen", "Groß", "", "P", "€-Feier", "", ""}));
  }
  // Valid UTF-8 is still limited to the characters of the export's encoding, so the first letter
  // of this name is replaced.
  EntryTable t;
  t.setView(CategoryView::Private);
  ASSERT_TRUE(
      importText(t, "Vorname\tName\tDatum\tEreignis\nŁukasz\n", CategoryView::Private, dates.format)
          .ok);
  EXPECT_EQ(t.visible().cell(ColFirstName, 1), "?ukasz") << "what Windows-1252 cannot hold";
}

TEST_F(ExchangeTest, TheCategoryFollowsTheView) {
  const std::string file = "Vorname\tName\tDatum\tEreignis\r\nA\r\n";
  // The holiday view expects its own column names, so it needs a file of its own. The date is left
  // empty, which is no error.
  const std::string holidayFile = "Feiertag\tFormel\tDatum\tFarbe\r\nOstern\to\t\r\n";
  // The view of all entries has no category of its own and gives P, the same as the private view.
  for (const auto& [view, category] :
       {std::pair{CategoryView::All, "P"}, std::pair{CategoryView::Group, "G"},
        std::pair{CategoryView::Private, "P"}, std::pair{CategoryView::Holidays, "F"}}) {
    EntryTable t;
    t.setView(view);
    ASSERT_TRUE(
        importText(t, view == CategoryView::Holidays ? holidayFile : file, view, dates.format).ok);
    EXPECT_EQ(t.visible().cell(ColCategory, 1), category) << "view '" << categoryText(view) << "'";
  }
}

TEST(ExchangeMessages, Texts) {
  // The singular wording belongs to exactly 1, so 0 takes the plural like 12.
  EXPECT_EQ(exportedMessage(12), "Es wurden 12 Datensätze exportiert");
  EXPECT_EQ(exportedMessage(1), "Es wurde ein Datensatz exportiert");
  EXPECT_EQ(exportedMessage(0), "Es wurden 0 Datensätze exportiert");
  EXPECT_EQ(importedMessage(1), "Es wurde ein Datensatz importiert");
  EXPECT_EQ(exportFailedMessage("/tmp/x.txt"), "Die Datei /tmp/x.txt konnte nicht angelegt werden");
  // The second argument is the errorLine of a failed import and is put in unchanged, brackets
  // included.
  EXPECT_EQ(importFailedMessage("/tmp/x.txt", "1 (Vorname)"),
            "Die Datei /tmp/x.txt enthält in Zeile 1 (Vorname) einen Fehler. Es wurden keine "
            "Datensätze importiert.");
}

} // namespace
