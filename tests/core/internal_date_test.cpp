/*
 * Checks the conversions between the stored date form, day.month.year with year 0004 meaning "no
 * year", and day numbers, and the widening of display patterns to a four-digit year. Reading is
 * lenient about blanks and leading zeros, while writing always gives ten characters. Two
 * table-driven suites cover reading and pattern widening; plain tests cover writing, placing a
 * date into a given year and the strict split.
 */
#include "core/internal_date.h"

#include "core/day_number.h"

#include <gtest/gtest.h>

#include <optional>

using namespace festorin;

namespace {

// Each text is read with two current years, one common and one leap, because a yearless 29
// February depends on it. An empty optional means the text must be refused.
struct InternalCase {
  const char* name;
  const char* text;
  std::optional<CivilDate> in2001;
  std::optional<CivilDate> in2004;
  // GoogleTest finds this friend through its argument and prints the case's name instead of the
  // raw bytes of the struct.
  friend void PrintTo(const InternalCase& c, std::ostream* os) { *os << c.name; }
};

class InternalToDateIn : public testing::TestWithParam<InternalCase> {};

// The ASSERT leaves only this helper, so the check for the other year still runs after a failure.
// It also keeps an empty result from being dereferenced.
void expectDate(std::string_view text, int currentYear, const std::optional<CivilDate>& want) {
  // Adds the current year to failure messages, which otherwise show only the text.
  SCOPED_TRACE(currentYear);
  const std::optional<int> date = internalToDate(text, currentYear);
  if (!want) {
    EXPECT_EQ(date, std::nullopt) << text;
    return;
  }
  ASSERT_TRUE(date) << text;
  EXPECT_EQ(civilDate(*date), *want);
}

TEST_P(InternalToDateIn, TwoThousandOneAndFour) {
  const InternalCase& c = GetParam();
  expectDate(c.text, 2001, c.in2001);
  expectDate(c.text, 2004, c.in2004);
}

// A yearless 29 February takes the current year only if that year has the day. In 2001 it stays in
// year 4 rather than moving to the 28th, as dateInYear would do. The name function supplies the
// test names, so the names must be unique and without blanks.
INSTANTIATE_TEST_SUITE_P(
    Texts, InternalToDateIn,
    testing::Values(
        InternalCase{"YearlessTakesTheCurrentYear", "17.12.0004", CivilDate{2001, 12, 17},
                     CivilDate{2004, 12, 17}},
        InternalCase{"YearlessLeapDayStaysInYearFour", "29.02.0004", CivilDate{4, 2, 29},
                     CivilDate{2004, 2, 29}},
        InternalCase{"FullDate", "17.12.1961", CivilDate{1961, 12, 17}, CivilDate{1961, 12, 17}},
        InternalCase{"NoDot", "17122001", std::nullopt, std::nullopt},
        InternalCase{"OneDot", "17.122001", std::nullopt, std::nullopt},
        InternalCase{"EmptyYear", "17.12.", std::nullopt, std::nullopt},
        InternalCase{"Empty", "", std::nullopt, std::nullopt},
        InternalCase{"LeadingBlanksAllowed", " 1. 2.  2001", CivilDate{2001, 2, 1},
                     CivilDate{2001, 2, 1}},
        InternalCase{"TrailingBlankIsNoNumber", "17.12.2001 ", std::nullopt, std::nullopt},
        InternalCase{"NoSuchDay", "31.02.2001", std::nullopt, std::nullopt},
        InternalCase{"HugeNumber", "17.12.99999999999999999999", std::nullopt, std::nullopt},
        InternalCase{"Letters", "ab.12.2001", std::nullopt, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// Day number 0 is 30 December 1899, the origin that the other day numbers count from.
TEST(dateToInternal, ZeroPaddedTenCharacters) {
  EXPECT_EQ(dateToInternal(dayNumber(4, 5, 1)), "01.05.0004");
  EXPECT_EQ(dateToInternal(dayNumber(2001, 4, 15)), "15.04.2001");
  EXPECT_EQ(dateToInternal(dayNumber(9999, 12, 31)), "31.12.9999");
  EXPECT_EQ(dateToInternal(0), "30.12.1899");
}

// Every day of four centuries, across the leap rules of 1900, 2000 and 2100.
TEST(dateToInternal, RoundTripOverEveryDay) {
  // The range is 400 years, one full Gregorian cycle of 146097 days. None of its texts has the
  // year 0004, so the current year 2001 passed below plays no part.
  const int last = dayNumber(2199, 12, 31);
  for (int n = dayNumber(1800, 1, 1); n <= last; ++n) {
    const std::string text = dateToInternal(n);
    ASSERT_EQ(text.size(), 10u) << n;
    ASSERT_EQ(internalToDate(text, 2001), n) << text;
  }
}

// The year in the text is ignored. A 29 February becomes the 28th where the target year has none,
// and 2100 is such a year because centuries not divisible by 400 are no leap years.
TEST(dateInYear, PlacesDayAndMonthIntoTheYear) {
  EXPECT_EQ(civilDate(dateInYear("29.02.1980", 2001).value()), (CivilDate{2001, 2, 28}));
  EXPECT_EQ(civilDate(dateInYear("29.02.1980", 2004).value()), (CivilDate{2004, 2, 29}));
  EXPECT_EQ(civilDate(dateInYear("29.02.0004", 2100).value()), (CivilDate{2100, 2, 28}));
  EXPECT_EQ(civilDate(dateInYear("17.12.0004", 1961).value()), (CivilDate{1961, 12, 17}));
  EXPECT_EQ(civilDate(dateInYear("31.12.2001", 9999).value()), (CivilDate{9999, 12, 31}));
}

// Only 29 February gives way to another day: 31 April is refused, not moved to the 30th. The
// target year must lie within 1 to 9999.
TEST(dateInYear, FailsForNoNumberOrNoSuchDay) {
  for (const char* text : {"ab.12.2001", "17.xx.2001", "31.04.2001", "17.", "", "00.12.2001"})
    EXPECT_EQ(dateInYear(text, 2001), std::nullopt) << text;
  EXPECT_EQ(dateInYear("17.12.2001", 0), std::nullopt);
  EXPECT_EQ(dateInYear("17.12.2001", 10000), std::nullopt);
}

struct WidenCase {
  const char* name;
  const char* pattern;
  const char* separator;
  const char* expected;
  friend void PrintTo(const WidenCase& c, std::ostream* os) { *os << c.name; }
};

class FourDigitYearOf : public testing::TestWithParam<WidenCase> {};

TEST_P(FourDigitYearOf, Widens) {
  const WidenCase& c = GetParam();
  EXPECT_EQ(fourDigitYearPattern(c.pattern, c.separator), c.expected);
}

// The first run of year letters is filled up to four with a small y in front, so "Y" becomes
// "yyyY"; later runs stay. Without a year one is added at the end, with a separator unless the
// pattern already ends in one. A pattern that begins with a separator gets the year in front.
INSTANTIATE_TEST_SUITE_P(
    Patterns, FourDigitYearOf,
    testing::Values(WidenCase{"German", "dd.MM.yy", ".", "dd.MM.yyyy"},
                    WidenCase{"American", "M/d/yy", "/", "M/d/yyyy"},
                    WidenCase{"YearFirst", "yy-MM-dd", "-", "yyyy-MM-dd"},
                    WidenCase{"NoYear", "dd.MM", ".", "dd.MM.yyyy"},
                    WidenCase{"NoYearEndsWithSeparator", "dd.MM.", ".", "dd.MM.yyyy"},
                    WidenCase{"NoYearBeginsWithSeparator", ".MM.dd", ".", "yyyy.MM.dd"},
                    WidenCase{"AlreadyFour", "dd.MM.yyyy", ".", "dd.MM.yyyy"},
                    WidenCase{"OneCapitalLetter", "d.M.Y", ".", "d.M.yyyY"},
                    WidenCase{"OnlyTheFirstYearWidened", "yy.MM.y", ".", "yyyy.MM.y"},
                    WidenCase{"Empty", "", ".", "yyyy"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

TEST(SplitStrictInternalDate, OnlyTheTenCharacterForm) {
  int day = 0, month = 0, year = 0;
  ASSERT_TRUE(splitStrictInternalDate("07.02.0004", day, month, year));
  EXPECT_EQ(day, 7);
  EXPECT_EQ(month, 2);
  EXPECT_EQ(year, 4);
  // Each of these passes the lenient split but is no stored form.
  for (const char* text : {" 7. 2.2001", "7.2.2001", "07.02.02001", "+7.02.2001"}) {
    EXPECT_TRUE(splitInternalDate(text, day, month, year)) << text;
    EXPECT_FALSE(splitStrictInternalDate(text, day, month, year)) << text;
  }
  for (const char* text : {"07-02-2001", "07.02.200a", "07.02.2001 ", ""})
    EXPECT_FALSE(splitStrictInternalDate(text, day, month, year)) << text;
}
