/*
 * Pastes tab-separated text into an entry table and compares the stored cells, the reported row
 * range and the record count with the expected ones. The fixture supplies an empty table and a
 * German date format; paste writes to that table, while count runs the same text without one, so
 * the two numbers can be compared. Some tests build rows with person and copy them out first,
 * which makes them round trips through the clipboard text.
 */
#include "core/clipboard_paste.h"

#include "core/category_filter.h"
#include "core/clipboard_text.h"
#include "tests/core/test_date_format.h"
#include "tests/core/test_rows.h"

#include <gtest/gtest.h>

using namespace festorin;
using festorin::test::shownColumn;

namespace {

struct PasteTest : testing::Test {
  test::GermanDates dates;
  EntryTable table;

  PastedRows paste(std::string_view text, CategoryView view = CategoryView::Group) {
    return pasteRecords(table, text, view, dates.format);
  }
  int count(std::string_view text, CategoryView view = CategoryView::Group) {
    return countPasteRecords(text, view, dates.format);
  }
};

// Takes the shown and the internal date separately because they can differ: a shown 01.02.26 may
// stand for 01.02.1926.
Row person(std::string first, std::string name, std::string shown, std::string internal,
           std::string event = {}, std::string info = {}) {
  Row r;
  r[ColFirstName] = std::move(first);
  r[ColName] = std::move(name);
  r[ColDate] = std::move(shown);
  r[ColCategory] = "G";
  r[ColEvent] = std::move(event);
  r[ColInfo] = std::move(info);
  r[ColInternalDate] = std::move(internal);
  return r;
}

// Copied dates carry four-digit years, so that a two-digit pattern does not move them into
// another century; text typed in that pattern still reads with the pattern's window.
TEST_F(PasteTest, TwoDigitYearsCopyAndPasteWithoutChangingTheCentury) {
  dates.format.applyUserDateFormat(""); // the system's dd.MM.yy
  EntryTable from;
  test::fill(from, {person("Carl", "Alt", "01.02.26", "01.02.1926"),
                    person("Karl", "Stein", "17.08.", "17.08.0004"),
                    person("Eva", "Ohm", "1.2.26", "")}); // typed, not yet read
  const std::string text = rowsAsClipboardText(from.visible(), 1, 3, dates.format);
  // The year comes from the internal date: Carl's row shows 01.02.26 but copies as 01.02.1926.
  // Internal year 0004 marks a date without a year, so 17.08. stays short; Eva's date has no
  // internal form and is copied as typed.
  EXPECT_EQ(text, "Carl\tAlt\t01.02.1926\t\t\r\nKarl\tStein\t17.08.\t\t\r\n"
                  "Eva\tOhm\t1.2.26\t\t\r\n");

  ASSERT_EQ(paste(text + "Dora\t\t01.02.26\r\n").count, 4);
  EXPECT_EQ(shownColumn(table, ColDate),
            (std::vector<std::string>{"01.02.26", "17.08.", "01.02.26", "01.02.26"}));
  // Carl, Eva and Dora all show 01.02.26, so only this column tells Carl's 1926 from the 2026 read
  // for the others.
  EXPECT_EQ(shownColumn(table, ColInternalDate),
            (std::vector<std::string>{"01.02.1926", "17.08.0004", "01.02.2026", "01.02.2026"}));
}

TEST_F(PasteTest, CopiedRowsPasteIntoAnotherViewWithItsCategory) {
  const std::vector<Row> source = {
      person("Anna", "Berg", "03.05.1970", "03.05.1970", "Hochzeit", "Büro"),
      person("Karl", "Stein", "17.08.", "17.08.0004"),
      person("Eva", "", "", "", "", "ohne Datum"),
  };
  EntryTable from;
  test::fill(from, source);
  const std::string text = rowsAsClipboardText(from.visible(), 1, 3, dates.format);

  for (const auto& [view, category] :
       {std::pair{CategoryView::Private, "P"}, std::pair{CategoryView::All, "G"}}) {
    EntryTable to;
    // With one entry already there, the three records must land in rows 2 to 4 and push the
    // new-entry row to 5.
    test::fill(to, {person("Olaf", "Alt", "", "")});
    const PastedRows pasted = pasteRecords(to, text, view, dates.format);
    EXPECT_EQ(pasted.count, 3);
    EXPECT_EQ(pasted.first, 2);
    EXPECT_EQ(pasted.last, 4);
    ASSERT_EQ(to.visibleEntryCount(), 4);
    for (int i = 0; i < 3; ++i) {
      Row expected = source[i];
      // The copied text carries no category, so the view pasted into decides it.
      expected[ColCategory] = category;
      EXPECT_EQ(to.visible().row(i + 2), expected)
          << "row " << i + 2 << " view '" << categoryText(view) << "'";
    }
    EXPECT_EQ(rowsAsClipboardText(to.visible(), 2, 4, dates.format), text);
    EXPECT_TRUE(to.isNewEntryRow(5));
    EXPECT_EQ(to.visible().row(5), Row{});
    EXPECT_EQ(to.state(), ModifiedState::Modified);
    EXPECT_TRUE(to.markerShown());
  }
}

TEST_F(PasteTest, LineEndsOfEveryKindEndARecordAndEmptyLinesBetweenDoNotCount) {
  struct Case {
    const char* text;
    std::vector<std::string> firstNames;
  };
  // CR LF is one line end, as is a lone CR or LF. Empty lines after a record are skipped, but at
  // the start they make one empty record, however many there are.
  const Case cases[] = {
      {"Anna\tBerg\t03.05.1970", {"Anna"}}, // no line end at the very end
      {"Anna\r\n", {"Anna"}},
      {"A\r\nB\nC\rD", {"A", "B", "C", "D"}},
      {"A\r\n\r\n\n\r\nB\n\n", {"A", "B"}},
      {"\r\nA", {"", "A"}}, // a leading empty line is an empty entry
      {"\n\n\nA", {"", "A"}},
      {"A\tB\n", {"A"}},
  };
  for (const Case& c : cases) {
    EntryTable t;
    const PastedRows pasted = pasteRecords(t, c.text, CategoryView::Private, dates.format);
    EXPECT_EQ(shownColumn(t), c.firstNames) << testing::PrintToString(c.text);
    EXPECT_EQ(pasted.count, static_cast<int>(c.firstNames.size()));
    EXPECT_EQ(count(c.text), pasted.count) << testing::PrintToString(c.text);
  }
}

TEST_F(PasteTest, MissingFieldsAreEmptyAndFieldsAfterTheFifthIgnored) {
  paste("Anna\r\nBodo\tBerg\t1.2.70\tFeier\tInfo\tmehr\tnoch mehr\r\n");
  // The five fields fill cells 1, 2, 3, 5 and 6; cell 4 is the view's category and cell 7 the date
  // as read.
  EXPECT_EQ(table.visible().row(1), (Row{"", "Anna", "", "", "G", "", "", ""}));
  EXPECT_EQ(table.visible().row(2),
            (Row{"", "Bodo", "Berg", "01.02.1970", "G", "Feier", "Info", "01.02.1970"}));
}

TEST_F(PasteTest, DatesAreStoredInTheShownFormAndYearlessDatesStayWithoutYear) {
  // A date without a year is stored with year 4, a leap year, so 29.02. is accepted too.
  paste("A\t\t1.2.70\r\nB\t\t17.8.\r\nC\t\t29.02.\r\n");
  EXPECT_EQ(shownColumn(table, ColDate),
            (std::vector<std::string>{"01.02.1970", "17.08.", "29.02."}));
  EXPECT_EQ(shownColumn(table, ColInternalDate),
            (std::vector<std::string>{"01.02.1970", "17.08.0004", "29.02.0004"}));
}

TEST_F(PasteTest, AFailingRecordEndsThePasteSilentlyKeepingTheRecordsBefore) {
  // 31.02. is no date, so reading stops at Bodo and never reaches Carl, whose record is valid.
  const std::string text = "Anna\tBerg\t03.05.1970\r\nBodo\tStein\t31.02.1970\r\nCarl\t\t\r\n";
  EXPECT_EQ(count(text), 1);
  EXPECT_EQ(table.visibleEntryCount(), 0) << "counting leaves the table alone";
  EXPECT_EQ(table.state(), ModifiedState::Clean);

  const PastedRows pasted = paste(text);
  EXPECT_EQ(pasted.count, 1);
  EXPECT_EQ(shownColumn(table), std::vector<std::string>{"Anna"});
  // The failing record's first fields do not stay behind in the new-entry row.
  EXPECT_EQ(table.visible().row(2), Row{});
}

TEST_F(PasteTest, TheHolidayViewChecksTheFormula) {
  // A bare + is no formula, so the Holidays view stops after the first record and does not reach
  // Neujahr. The Group view takes the + as a surname and reads all three.
  const std::string text = "Ostermontag\to+1\t\r\nFest\t+\t\r\nNeujahr\t\t01.01.2001\r\n";
  EXPECT_EQ(count(text, CategoryView::Holidays), 1);
  EXPECT_EQ(count(text, CategoryView::Group), 3) << "other views take the name as it is";
  paste(text, CategoryView::Holidays);
  EXPECT_EQ(table.visible().row(1), (Row{"", "Ostermontag", "o+1", "", "F", "", "", ""}));
}

TEST_F(PasteTest, FieldsOf253CharactersAndMoreAreNotStored) {
  const std::string longest(252, 'x');
  std::string umlauts;
  for (int i = 0; i < 252; ++i)
    umlauts += "ä"; // 504 bytes, 252 characters
  // The limit counts characters, not bytes, and a longer field is left empty, not shortened: 252
  // umlauts in 504 bytes are kept, 253 are dropped, and the record itself stays.
  const std::string tooLong(253, 'y');
  paste(longest + "\t" + tooLong + "\t\t" + umlauts + "\t" + umlauts + "ä\r\nNext\r\n");
  EXPECT_EQ(table.visible().row(1), (Row{"", longest, "", "", "G", umlauts, "", ""}));
  EXPECT_EQ(table.visible().cell(ColFirstName, 2), "Next");
}

TEST_F(PasteTest, CharactersWindows1252CannotHoldBecomeQuestionMarks) {
  paste("Zoë\tŁukasz\t\tСвадьба\r\n");
  EXPECT_EQ(table.visible().row(1), (Row{"", "Zoë", "?ukasz", "", "G", "???????", "", ""}));
}

TEST_F(PasteTest, AnEmptyTextChangesNothing) {
  EXPECT_EQ(paste("").count, 0);
  EXPECT_EQ(count(""), 0);
  EXPECT_EQ(table.visible().rowCount(), 2);
  EXPECT_EQ(table.state(), ModifiedState::Clean);
}

} // namespace
