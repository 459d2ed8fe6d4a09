/*
 * Tests the pattern functions that need no DateFormat: writing a date by a pattern, finding the
 * order of day, month and year, reading a typed date and cutting the year from a shown one.
 * Separator, current year and names are passed in as arguments, so each result can be traced from
 * its row alone. Text that is not a full match comes back as nullopt rather than as a guessed
 * date.
 */
#include "core/date_pattern.h"

#include "tests/core/test_date_names.h"

#include <gtest/gtest.h>

using namespace festorin;

namespace {

struct FormatCase {
  const char* name;
  const char* pattern;
  CivilDate date;
  const char* expected;
  friend void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.name; }
};

// Letters count in runs of up to four: ddddd is dddd followed by d, which gives "Montag17". One or
// two y write two digits, three or four write four. Quoted text is copied without its quotes, and
// a quote left open runs to the end of the pattern.
class FormatDate : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatDate, WritesThePattern) {
  const FormatCase& c = GetParam();
  // The separator "-" appears only where a pattern has a slash, so d/M/yyyy gives 17-12-2001 while
  // dots in a pattern stay dots.
  EXPECT_EQ(formatDate(c.pattern, "-", c.date, germanDateNames()), c.expected);
  std::string text = "am ";
  // The other way to the same text: appendTo must add to what the string already holds and leave
  // "am " in front.
  DatePattern(c.pattern, "-").appendTo(text, c.date, germanDateNames());
  EXPECT_EQ(text, std::string("am ") + c.expected);
}

// 17 December 2001 was a Monday.
INSTANTIATE_TEST_SUITE_P(
    Patterns, FormatDate,
    testing::Values(
        FormatCase{"ZeroPadded", "dd.MM.yyyy", {2001, 5, 1}, "01.05.2001"},
        FormatCase{"Unpadded", "d.M.yy", {2001, 5, 1}, "1.5.01"},
        FormatCase{"CaseInsensitive", "DD.mm.YYYY", {2001, 12, 17}, "17.12.2001"},
        FormatCase{"ThreeYearLettersAreFour", "yyy", {1961, 1, 1}, "1961"},
        FormatCase{"OneYearLetterIsTwo", "y", {1905, 1, 1}, "05"},
        FormatCase{"YearFour", "dd.MM.yyyy|yy", {4, 2, 29}, "29.02.0004|04"},
        FormatCase{"Names", "dddd, d. MMMM yyyy", {2001, 12, 17}, "Montag, 17. Dezember 2001"},
        FormatCase{"ShortNames", "ddd d. MMM", {2001, 3, 4}, "So 4. Mär"},
        FormatCase{"LongRunsTakenFourAtATime", "ddddd", {2001, 12, 17}, "Montag17"},
        FormatCase{"SlashIsTheSeparator", "d/M/yyyy", {2001, 12, 17}, "17-12-2001"},
        FormatCase{"QuotedTextIsCopied", "'d/y' d \"Mon\"", {2001, 12, 17}, "d/y 17 Mon"},
        FormatCase{"UnclosedQuoteRunsToTheEnd", "d 'M.y", {2001, 12, 17}, "17 M.y"},
        FormatCase{"OtherCharactersCopied", "d. M. yyyy г.", {2001, 12, 17}, "17. 12. 2001 г."},
        FormatCase{"LongerThanTheBufferOfPieces",
                   "dddd, dd.MM.yyyy 'und ein langer Text danach', dddd, MMMM",
                   {2001, 12, 17},
                   "Montag, 17.12.2001 und ein langer Text danach, Montag, Dezember"}),
    [](const auto& info) { return std::string(info.param.name); });

struct ReadCase {
  const char* name;
  const char* text;
  DateOrder order;
  // Used for a date of two numbers and to place a year of one or two digits.
  int currentYear;
  std::optional<CivilDate> expected;
  friend void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }
};

class ReadDateText : public testing::TestWithParam<ReadCase> {};

// The separator is a dot in every row, which is why 17-12-2001 is refused.
TEST_P(ReadDateText, ReadsOrRefuses) {
  const ReadCase& c = GetParam();
  EXPECT_EQ(readDateText(c.text, c.order, ".", c.currentYear), c.expected);
}

constexpr auto DMY = DateOrder::DayMonthYear;
constexpr auto MDY = DateOrder::MonthDayYear;
constexpr auto YMD = DateOrder::YearMonthDay;

// A year of one or two digits falls into the hundred years from 50 before the current year to 49
// after it: 1951 to 2050 for 2001, 2050 to 2149 for 2100. Three digits are taken as they are, so
// 004 is the year 4. Leading zeros do not count towards the limit of four digits, but in 20011 the
// last 1 is left over and the text is refused. Unlike displayToInternal, this function reads
// "17.12." as a date of the current year.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadDateText,
    testing::Values(
        ReadCase{"DayMonthYear", "17.12.1961", DMY, 2001, CivilDate{1961, 12, 17}},
        ReadCase{"MonthDayYear", "12.17.1961", MDY, 2001, CivilDate{1961, 12, 17}},
        ReadCase{"YearMonthDay", "1961.12.17", YMD, 2001, CivilDate{1961, 12, 17}},
        ReadCase{"OneDigitYearInWindow", "17.12.4", DMY, 2001, CivilDate{2004, 12, 17}},
        ReadCase{"WindowStart", "17.12.51", DMY, 2001, CivilDate{1951, 12, 17}},
        ReadCase{"WindowEnd", "17.12.50", DMY, 2001, CivilDate{2050, 12, 17}},
        ReadCase{"WindowMovesWithTheYear", "17.12.50", DMY, 2100, CivilDate{2050, 12, 17}},
        ReadCase{"WindowNextCentury", "17.12.49", DMY, 2100, CivilDate{2149, 12, 17}},
        ReadCase{"TwoDigitYearFirst", "01.12.17", YMD, 2001, CivilDate{2001, 12, 17}},
        ReadCase{"ThreeDigitYearUnchanged", "29.2.004", DMY, 2001, CivilDate{4, 2, 29}},
        ReadCase{"LeadingZerosDoNotStopTheNumber", "17.12.00001", DMY, 2001, CivilDate{1, 12, 17}},
        ReadCase{"TwoNumbersDayFirst", "17.12", DMY, 2001, CivilDate{2001, 12, 17}},
        ReadCase{"TwoNumbersMonthFirst", "12.17", MDY, 2001, CivilDate{2001, 12, 17}},
        ReadCase{"TwoNumbersYearFirstAreMonthAndDay", "12.17", YMD, 2001, CivilDate{2001, 12, 17}},
        ReadCase{"TwoNumbersTrailingSeparator", "17.12. ", DMY, 2001, CivilDate{2001, 12, 17}},
        ReadCase{"BlanksBeforeNumbersAndSeparators", "  17 . 12 .  2001 . ", DMY, 2001,
                 CivilDate{2001, 12, 17}},
        ReadCase{"FiveDigitsStopAfterFour", "17.12.20011", DMY, 2001, std::nullopt},
        ReadCase{"YearZero", "17.12.0000", DMY, 2001, std::nullopt},
        ReadCase{"LeapDayInCommonYear", "29.02.2001", DMY, 2001, std::nullopt},
        ReadCase{"LeapDayInLeapYear", "29.02.2000", DMY, 2001, CivilDate{2000, 2, 29}},
        ReadCase{"NoLeapDayIn1900", "29.02.1900", DMY, 2001, std::nullopt},
        ReadCase{"MonthThirteen", "17.13.2001", DMY, 2001, std::nullopt},
        ReadCase{"DayZero", "0.12.2001", DMY, 2001, std::nullopt},
        ReadCase{"OneNumber", "17", DMY, 2001, std::nullopt},
        ReadCase{"FourNumbers", "17.12.2001.4", DMY, 2001, std::nullopt},
        ReadCase{"TwoSeparators", "17..12.2001", DMY, 2001, std::nullopt},
        ReadCase{"OtherSeparator", "17-12-2001", DMY, 2001, std::nullopt},
        ReadCase{"TextAfterTheDate", "17.12.2001x", DMY, 2001, std::nullopt},
        ReadCase{"Sign", "+17.12.2001", DMY, 2001, std::nullopt},
        ReadCase{"Empty", "", DMY, 2001, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// Upper and lower case count alike, and other characters are passed over, such as the quoted x.
// With none of the three letters the order is month first.
TEST(DateOrder, FirstOfTheThreeLettersDecides) {
  EXPECT_EQ(dateOrderOf("dd.MM.yyyy"), DMY);
  EXPECT_EQ(dateOrderOf("Y-m-d"), YMD);
  EXPECT_EQ(dateOrderOf("M/d/yy"), MDY);
  EXPECT_EQ(dateOrderOf("'x' D.M.Y"), DMY);
  EXPECT_EQ(dateOrderOf("---"), MDY);
}

// The separator is a string and must match as a whole, here the two bytes of the middle dot in
// UTF-8. An empty one does not make the dots optional: the text is refused.
TEST(ReadDateText, SeparatorOfSeveralBytes) {
  EXPECT_EQ(readDateText("17·12·2001", DMY, "·", 2001), (CivilDate{2001, 12, 17}));
  EXPECT_EQ(readDateText("17.12.2001", DMY, "·", 2001), std::nullopt);
  EXPECT_EQ(readDateText("17.12.2001", DMY, "", 2001), std::nullopt);
}

TEST(stripYear, CutsTheYearFromTheFrontOrTheBack) {
  // The pattern says at which end the year stands and how much to cut; the text is not parsed.
  // Four characters go from the end here, from the front in the next case, and the separator stays
  // as the mark of a year-less date.
  EXPECT_EQ(stripYear("dd.MM.yyyy", "17.12.0004"), "17.12.");
  EXPECT_EQ(stripYear("yyyy-MM-dd", "0004-12-17"), "-12-17");
  EXPECT_EQ(stripYear("d.M.yy", "17.12.04"), "17.12.");
  EXPECT_EQ(stripYear("YY/M/d", "04/12/17"), "/12/17");
  // Without a year letter in the pattern nothing is cut.
  EXPECT_EQ(stripYear("dd.MM", "17.12"), "17.12");
  // A text shorter than the pattern says runs out without harm.
  EXPECT_EQ(stripYear("dd.MM.yyyy", "1.2"), "");
  // Characters, not bytes, are cut.
  EXPECT_EQ(stripYear("dd.MM.yy年", "17.12.04年"), "17.12.");
}

} // namespace
