/*
 * Checks what the calendar shows for one month: the coloured or cornered marks on its days, the
 * holiday texts under it and their breaking into lines. monthMarks reads the table and settings
 * and works each entry out for the year shown; newMonthMarks first redates the Easter rows when
 * the year changes. The fixture gives each test its own empty table and default settings. The
 * line-breaking tests need no table, only a paragraph and a function that measures text.
 */
#include "core/month_marks.h"

#include "core/clock.h"
#include "core/date_format.h"
#include "core/day_number.h"
#include "core/entry_table.h"
#include "core/holiday_list_text.h"
#include "core/holiday_rows.h"
#include "core/settings.h"
#include "tests/core/test_date_names.h"
#include "tests/core/test_rows.h"

#include <gtest/gtest.h>

using namespace festorin;
using festorin::test::entry;

namespace {

// Kept as a string of its own because a hex escape takes in all hex digits that follow: written in
// one literal, the "1" of "1.Advent" would become part of the escape.
const std::string kNbsp = "\xC2\xA0";

std::vector<std::string> itemTexts(const MonthMarks& marks) {
  std::vector<std::string> texts;
  for (const HolidayItem& item : marks.holidays)
    texts.push_back(item.text);
  return texts;
}

class MonthMarksTest : public ::testing::Test {
protected:
  MonthMarksTest() { format.initDateFormat("dd.MM.yyyy", "."); }

  FixedClock clock{double(dayNumber(2001, 12, 10))};
  DateFormat format{clock, germanDateNames()};
  EntryTable table;
  Settings settings;
};

TEST_F(MonthMarksTest, DecemberOfTheDefaultHolidays) {
  addDefaultHolidays(table, format);
  // The first Advent has the rule "/1" from 27 November. That is a Tuesday in 2001, so the mark
  // falls on Sunday, 2 December.
  const MonthMarks marks = monthMarks(table, settings, 2001, 12);

  const std::vector<std::string> expected = {
      "2." + kNbsp + "1.Advent",     "6." + kNbsp + "Nikolaus",     "24." + kNbsp + "Heiligabend",
      "25." + kNbsp + "Weihnachten", "26." + kNbsp + "Weihnachten", "31." + kNbsp + "Silvester"};
  EXPECT_EQ(itemTexts(marks), expected);
  EXPECT_EQ(holidayListText(marks.holidays),
            "2." + kNbsp + "1.Advent; 6." + kNbsp + "Nikolaus; 24." + kNbsp + "Heiligabend; 25." +
                kNbsp + "Weihnachten; 26." + kNbsp + "Weihnachten; 31." + kNbsp + "Silvester");

  // Days of observance carry the system highlight colour, public holidays the holiday colour.
  ASSERT_EQ(marks.marks.size(), 6u);
  EXPECT_EQ(marks.marks[0],
            (CalendarMark{MarkKind::Colour, -2147483635, dayNumber(2001, 12, 2), "1.Advent"}));
  EXPECT_EQ(marks.marks[3], (CalendarMark{MarkKind::Colour, kHolidayMarkColor,
                                          dayNumber(2001, 12, 25), "Weihnachten"}));
}

// When both kinds are marked, persons go to the corner list and leave the colour to the holidays.
// With birthdays alone, persons take the colour list.
struct MarkSettingCase {
  bool markBirthdays, markHolidays;
  std::vector<MarkKind> personLists; // the lists the two persons go into
  std::size_t holidayMarks;
};

class MarkSettings : public MonthMarksTest,
                     public ::testing::WithParamInterface<MarkSettingCase> {};

TEST_P(MarkSettings, DecideWhichListsAreFilled) {
  const MarkSettingCase& c = GetParam();
  settings.markBirthdays = c.markBirthdays;
  settings.markHolidays = c.markHolidays;
  test::fill(table, {entry("Anna", "G", "17.12.1961", "Berg"), entry("Nikolaus", "F", "06.12.0004"),
                     entry("Bob", "P", "06.12.0004")});

  const MonthMarks marks = monthMarks(table, settings, 2001, 12);

  std::vector<MarkKind> personLists;
  std::size_t holidayMarks = 0;
  // Persons are told from holidays by their colour, since the colour list can hold either kind.
  for (const CalendarMark& m : marks.marks) {
    if (m.color == kPersonMarkColor)
      personLists.push_back(m.list);
    else
      ++holidayMarks;
  }
  EXPECT_EQ(personLists, c.personLists);
  EXPECT_EQ(holidayMarks, c.holidayMarks);
  // The list under the calendar does not depend on the marks.
  EXPECT_EQ(itemTexts(marks), std::vector<std::string>{"6." + kNbsp + "Nikolaus"});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MarkSettings,
    ::testing::Values(MarkSettingCase{true, true, {MarkKind::Corner, MarkKind::Corner}, 1},
                      MarkSettingCase{true, false, {MarkKind::Colour, MarkKind::Colour}, 0},
                      MarkSettingCase{false, true, {}, 1}, MarkSettingCase{false, false, {}, 0}));

TEST_F(MonthMarksTest, PersonsOfTheMonthInTableOrderShownRowsFirst) {
  test::fill(table, {entry("Anna", "G", "17.12.1961", "Berg"), entry("Carl", "P", "03.11.1970"),
                     entry("Dora", "G", "01.12.0004")});
  // The second parked row stays empty and must not produce a mark.
  table.parked().setRowCount(2);
  table.parked().setRow(0, entry("Emil", "P", "05.12.1990", "Ernst"));

  const MonthMarks marks = monthMarks(table, settings, 2001, 12);

  // The order is that of the table, not of the dates: the 17th, the 1st, then the parked entry of
  // the 5th. Carl's November date is left out.
  ASSERT_EQ(marks.marks.size(), 3u);
  EXPECT_EQ(marks.marks[0], (CalendarMark{MarkKind::Corner, kPersonMarkColor,
                                          dayNumber(2001, 12, 17), "Anna Berg"}));
  // The hint is first name, blank, surname, so an empty surname leaves the blank at the end.
  EXPECT_EQ(marks.marks[1].hint, "Dora ");
  EXPECT_EQ(marks.marks[1].date, dayNumber(2001, 12, 1));
  EXPECT_EQ(marks.marks[2].hint, "Emil Ernst");
  EXPECT_TRUE(marks.holidays.empty());
}

TEST_F(MonthMarksTest, DatesThatCannotBeWorkedOutAreSkipped) {
  test::fill(table,
             {entry("Leap", "G", "29.02.1980"), entry("Yearless", "P", "29.02.0004"),
              entry("Broken", "G", "ab.02.1980"), entry("Short", "G", "1.2.1980"),
              entry("NoDay", "G", "30.02.0004"), entry("Empty", "G", ""),
              entry("BadRule", "F", "01.02.0004", "o+x"), entry("BadDate", "F", "xx.02.0004")});

  // In 2001 the two entries of 29 February get no mark at all; they are not moved to the 28th.
  // "1.2.1980" is skipped as well, because it is not in the ten-character form.
  EXPECT_TRUE(monthMarks(table, settings, 2001, 2).marks.empty());
  EXPECT_TRUE(monthMarks(table, settings, 2001, 2).holidays.empty());

  // In 2004 the 29th exists and both leap-day entries appear. The other six still fail, which
  // shows that their texts or rules are at fault and not the year.
  const MonthMarks leapYear = monthMarks(table, settings, 2004, 2);
  ASSERT_EQ(leapYear.marks.size(), 2u);
  EXPECT_EQ(leapYear.marks[0].date, dayNumber(2004, 2, 29));
  EXPECT_EQ(leapYear.marks[1].hint, "Yearless ");
}

TEST_F(MonthMarksTest, HolidaysFollowTheirRulesInTheYearShown) {
  test::fill(table,
             {entry("Ostern", "F", "15.04.2001", "o"), entry("Muttertag", "F", "08.05.0004", "/1"),
              entry("Silvester+1", "F", "31.12.0004", "+1")});

  // The stored Easter date is that of 2001. The result for March 2002 comes from the rule alone,
  // without the table being redated first.
  EXPECT_EQ(itemTexts(monthMarks(table, settings, 2002, 3)),
            std::vector<std::string>{"31." + kNbsp + "Ostern"});
  EXPECT_EQ(itemTexts(monthMarks(table, settings, 2001, 5)),
            std::vector<std::string>{"13." + kNbsp + "Muttertag"});
  // A rule that leaves the year still marks its day and month.
  EXPECT_EQ(monthMarks(table, settings, 2001, 1).marks.at(0).date, dayNumber(2001, 1, 1));
}

TEST_F(MonthMarksTest, MoreThanNineteenHolidaysListTheEarliest) {
  // 25 holidays in March, entered from the last day back; two on the 5th.
  std::vector<Row> rows;
  // The dates carry the year 2004 while 2002 is shown: without a rule only day and month count, so
  // the holidays appear every year.
  for (int day = 25; day >= 1; --day)
    rows.push_back(entry("T" + std::to_string(day), "F", dateToInternal(dayNumber(2004, 3, day))));
  rows.push_back(entry("Second5", "F", "05.03.0004"));
  test::fill(table, rows);

  const MonthMarks marks = monthMarks(table, settings, 2002, 3);

  // The limit applies to the list only; all 26 holidays keep their marks. The list holds days 1 to
  // 18 with the 5th twice, which makes 19 items.
  EXPECT_EQ(marks.marks.size(), 26u);
  ASSERT_EQ(marks.holidays.size(), kHolidayListLimit);
  std::vector<int> days;
  for (const HolidayItem& item : marks.holidays)
    days.push_back(item.day);
  EXPECT_EQ(days,
            (std::vector<int>{1, 2, 3, 4, 5, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}));
  // Of one day, the later row comes first.
  EXPECT_EQ(marks.holidays[4].text, "5." + kNbsp + "Second5");
  EXPECT_EQ(marks.holidays[5].text, "5." + kNbsp + "T5");
}

TEST_F(MonthMarksTest, ANewYearBringsTheEasterRowsAlong) {
  addDefaultHolidays(table, format);
  // Returns the first visible row with the name, or -1. The row number found before the year
  // change is used again after it, so redating must leave the rows in place.
  const auto rowNamed = [&](const std::string& name) {
    for (int r = 1; r <= table.visibleEntryCount(); ++r)
      if (table.visible().cell(ColFirstName, r) == name)
        return r;
    return -1;
  };
  const int pfingstmontag = rowNamed("Pfingstmontag");

  // The years are the one shown before and the new one. Easter 2025 is 20 April, and 50 days later
  // is 9 June.
  const MonthMarks june = newMonthMarks(table, format, settings, 2001, 2025, 6);

  EXPECT_EQ(table.visible().cell(ColInternalDate, pfingstmontag), "09.06.2025");
  EXPECT_EQ(table.visible().cell(ColDate, pfingstmontag), "09.06.2025");
  EXPECT_EQ(table.visible().cell(ColInternalDate, rowNamed("Muttertag")), "08.05.0004");
  EXPECT_EQ(table.visible().cell(ColInternalDate, rowNamed("Neujahr")), "01.01.0004");
  EXPECT_NE(std::find(june.holidays.begin(), june.holidays.end(),
                      HolidayItem{9, "9." + kNbsp + "Pfingstmontag"}),
            june.holidays.end());

  // Within the same year the stored dates are left alone.
  table.visible().setCell(ColInternalDate, pfingstmontag, "04.06.2001");
  // The cell was set back to its 2001 date so that any redating would be noticed.
  newMonthMarks(table, format, settings, 2025, 2025, 7);
  EXPECT_EQ(table.visible().cell(ColInternalDate, pfingstmontag), "04.06.2001");
}

// Every character is 6 pixels wide, the non-breaking blank included.
int monospace(std::string_view text) {
  int width = 0;
  // UTF-8 continuation bytes have the top bits 10 and add no width, so the two-byte non-breaking
  // blank counts as one character.
  for (const char c : text)
    width += (static_cast<unsigned char>(c) & 0xC0) == 0x80 ? 0 : 6;
  return width;
}

// A break is possible only at a plain blank, which is then dropped from both lines. The
// non-breaking blank ties a day number to the first word of its name. Empty text gives no lines,
// not one empty line.
TEST(HolidayListLines, BreakBeforeTheDayNumberNeverAfterIt) {
  const std::string paragraph = "2." + kNbsp + "1.Advent; 6." + kNbsp + "Nikolaus; 24." + kNbsp +
                                "Heiligabend; 25." + kNbsp + "Weihnachten";
  // "2. 1.Advent; 6." would fit in 16 characters; the day number goes with its name instead.
  EXPECT_EQ(
      holidayListLines(paragraph, 16 * 6, monospace),
      (std::vector<std::string>{"2." + kNbsp + "1.Advent;", "6." + kNbsp + "Nikolaus;",
                                "24." + kNbsp + "Heiligabend;", "25." + kNbsp + "Weihnachten"}));
  EXPECT_EQ(holidayListLines(paragraph, 1000, monospace), std::vector<std::string>{paragraph});
  EXPECT_TRUE(holidayListLines("", 100, monospace).empty());
}

TEST(HolidayListLines, NamesBreakAtTheirBlanksAndLongWordsStandAlone) {
  const std::string paragraph = "25." + kNbsp + "Beginn Sommerzeit; 31." + kNbsp + "Ostern";
  EXPECT_EQ(holidayListLines(paragraph, 12 * 6, monospace),
            (std::vector<std::string>{"25." + kNbsp + "Beginn", "Sommerzeit;",
                                      "31." + kNbsp + "Ostern"}));
  // At 24 pixels no piece fits: "25. Beginn" alone needs 60. Such pieces are not split but take a
  // line each, so the result is the same as at 72 pixels.
  EXPECT_EQ(holidayListLines(paragraph, 4 * 6, monospace),
            (std::vector<std::string>{"25." + kNbsp + "Beginn", "Sommerzeit;",
                                      "31." + kNbsp + "Ostern"}));
}

} // namespace
