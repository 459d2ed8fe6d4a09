/*
 * Tests the conversion between the internal date text dd.MM.yyyy, where the year 0004 stands for
 * no year, and the text shown and typed in the active pattern. FormatAt supplies a format with a
 * fixed clock, because two-digit years and dates typed without a year depend on the current year.
 * Tables cover showing, reading and judging patterns; later tests cover how the system pattern and
 * the user's setting choose the active one. The rule behind them is the round trip: what a usable
 * pattern shows must read back as the same date, within the years it can express.
 */
#include "core/date_format.h"

#include "core/day_number.h"
#include "tests/core/test_date_names.h"

#include <gtest/gtest.h>

using namespace festorin;

namespace {

// A date format whose clock stands on a day of the given year.
struct FormatAt {
  // Leaves the format as it is without a user setting: initDateFormat makes the system pattern
  // active, widened to four year digits, and a test may then replace it through use(). The clock
  // stands half a day into 15 June.
  explicit FormatAt(int year, std::string systemPattern = "dd.MM.yy",
                    std::string systemSeparator = ".")
      : clock(dayNumber(year, 6, 15) + 0.5), format(clock, germanDateNames()) {
    format.initDateFormat(std::move(systemPattern), std::move(systemSeparator));
  }
  // Takes the separator from the pattern itself, so the two cannot disagree: yyyy-MM-dd comes with
  // "-".
  void use(const std::string& pattern) { format.setActive(pattern, format.separatorOf(pattern)); }

  // Must stay declared before format: members are initialised in the order of their declaration,
  // and the constructor of format is given this clock.
  FixedClock clock;
  DateFormat format;
};

struct DisplayCase {
  // Becomes part of the test's name, so it may hold only letters and digits and must be unique
  // within its table.
  const char* name;
  const char* pattern;
  const char* internal;
  const char* display;
  // GoogleTest finds this function through the type of its argument and prints the case's name;
  // without it a failure would show the raw bytes of the struct.
  friend void PrintTo(const DisplayCase& c, std::ostream* os) { *os << c.name; }
};

class internalToDisplay : public testing::TestWithParam<DisplayCase> {};

// The separator next to a missing year stays: 17.12.0004 becomes "17.12." or, with the year in
// front, "-12-17". This leftover separator tells a year-less date from one of this year when the
// text is read back. A date that does not exist, such as 31.02.2001 or one in the year 0000, shows
// as empty text.
TEST_P(internalToDisplay, ShowsWithTheActivePattern) {
  const DisplayCase& c = GetParam();
  FormatAt at(2001);
  at.use(c.pattern);
  EXPECT_EQ(at.format.internalToDisplay(c.internal), c.display);
  // The second overload writes into the caller's string. The old text is longer than any date
  // here, so a result that only overwrote its beginning or was appended to it would fail.
  std::string kept = "the text of an earlier line, longer than a date";
  at.format.internalToDisplay(c.internal, kept);
  EXPECT_EQ(kept, c.display);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, internalToDisplay,
    testing::Values(DisplayCase{"YearlessGerman", "dd.MM.yyyy", "17.12.0004", "17.12."},
                    DisplayCase{"YearlessIso", "yyyy-MM-dd", "17.12.0004", "-12-17"},
                    DisplayCase{"YearlessAmerican", "M/d/yyyy", "17.12.0004", "12/17/"},
                    DisplayCase{"YearlessTwoDigits", "d.M.yy", "17.12.0004", "17.12."},
                    DisplayCase{"YearlessLeapDay", "dd.MM.yyyy", "29.02.0004", "29.02."},
                    DisplayCase{"FullDate", "d.M.yy", "01.05.1961", "1.5.61"},
                    DisplayCase{"FullDateAmerican", "M/d/yyyy", "17.12.1961", "12/17/1961"},
                    DisplayCase{"NoSuchDay", "dd.MM.yyyy", "31.02.2001", ""},
                    DisplayCase{"Empty", "dd.MM.yyyy", "", ""},
                    DisplayCase{"NoNumber", "dd.MM.yyyy", "17.xx.2001", ""},
                    DisplayCase{"YearZero", "dd.MM.yyyy", "17.12.0000", ""}),
    [](const auto& info) { return std::string(info.param.name); });

struct TypedCase {
  const char* name;
  const char* display;
  const char* internal; // empty for a failure
  friend void PrintTo(const TypedCase& c, std::ostream* os) { *os << c.name; }
};

class displayToInternal : public testing::TestWithParam<TypedCase> {};

TEST_P(displayToInternal, GermanPatternIn2001) {
  const TypedCase& c = GetParam();
  FormatAt at(2001);
  at.use("dd.MM.yyyy");
  // An empty expectation stands for refusal, so this table cannot express a successful empty
  // result.
  if (*c.internal)
    EXPECT_EQ(at.format.displayToInternal(c.display), c.internal);
  else
    EXPECT_EQ(at.format.displayToInternal(c.display), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, displayToInternal,
    testing::Values(TypedCase{"TrailingSeparatorIsYearless", "17.12.", "17.12.0004"},
                    TypedCase{"YearlessLeapDay", "29.02.", "29.02.0004"},
                    TypedCase{"TwoNumbersAreThisYear", "17.12", "17.12.2001"},
                    TypedCase{"TwoDigitYear", "17.12.01", "17.12.2001"},
                    TypedCase{"TwoDigitYearWindowEnd", "17.12.50", "17.12.2050"},
                    TypedCase{"BlanksAroundSeparators", "17 . 12 . 2001", "17.12.2001"},
                    TypedCase{"FullDateWithTrailingSeparator", "17.12.2001.", ""},
                    TypedCase{"YearFourIsYearless", "17.12.0004", "17.12.0004"},
                    TypedCase{"YearlessNoSuchDay", "31.02.", ""},
                    TypedCase{"OtherSeparator", "17-12-2001", ""},
                    TypedCase{"LeapDayThisYear", "29.02", ""},
                    TypedCase{"LeadingSeparatorPutsYearFirst", ".17.12", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Empty input is a success with an empty date, not nullopt; callers can tell a cleared field from
// a mistyped one.
TEST(displayToInternal, EmptyTextIsEmptyDate) {
  FormatAt at(2001);
  EXPECT_EQ(at.format.displayToInternal(""), "");
}

TEST(displayToInternal, OtherPatterns) {
  FormatAt at(2001);
  // With the year in front, it is the leading separator that marks the missing year; without it
  // "12-17" is month and day of 2001.
  at.use("yyyy-MM-dd");
  EXPECT_EQ(at.format.displayToInternal("-12-17"), "17.12.0004");
  EXPECT_EQ(at.format.displayToInternal("12-17"), "17.12.2001");
  EXPECT_EQ(at.format.displayToInternal("1961-12-17"), "17.12.1961");
  at.use("M/d/yyyy");
  EXPECT_EQ(at.format.displayToInternal("12/17/"), "17.12.0004");
  EXPECT_EQ(at.format.displayToInternal("2/29/"), "29.02.0004");
  EXPECT_EQ(at.format.displayToInternal("12/17/61"), "17.12.1961");
}

// A pattern with blanks after its separators shows a year-less date as "17. 12. "; it must
// read back without a year, not as a date of this year.
TEST(displayToInternal, BlanksAfterTheLastSeparator) {
  FormatAt at(2001);
  at.use("d. M. yyyy");
  EXPECT_EQ(at.format.internalToDisplay("17.12.0004"), "17. 12. ");
  EXPECT_EQ(at.format.displayToInternal("17. 12. "), "17.12.0004");
  // No separator follows the 12, so this is a date of the clock's year.
  EXPECT_EQ(at.format.displayToInternal(" 17. 12"), "17.12.2001");
}

TEST(internalToDate, UsesTheClocksYear) {
  FormatAt in2001(2001), in2004(2004);
  EXPECT_EQ(civilDate(in2001.format.internalToDate("17.12.0004").value()),
            (CivilDate{2001, 12, 17}));
  EXPECT_EQ(civilDate(in2004.format.internalToDate("29.02.0004").value()),
            (CivilDate{2004, 2, 29}));
  // The internal form needs its dots; bare digits are refused.
  EXPECT_EQ(in2001.format.internalToDate("17122001"), std::nullopt);
}

struct CheckCase {
  const char* name;
  const char* pattern;
  bool usable;
  friend void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }
};

class checkDateFormat : public testing::TestWithParam<CheckCase> {};

TEST_P(checkDateFormat, WithItsOwnSeparator) {
  const CheckCase& c = GetParam();
  // A common year and a leap year: the verdict on a pattern must not change with the year in which
  // it is checked.
  for (const int year : {2001, 2004}) {
    FormatAt at(year);
    // Checking is only a question, so the active pattern must be the same afterwards, whether the
    // checked one was usable or not.
    const std::string before = at.format.activePattern();
    EXPECT_EQ(at.format.checkDateFormat(c.pattern, at.format.separatorOf(c.pattern)), c.usable)
        << year;
    EXPECT_EQ(at.format.activePattern(), before);
  }
}

// Usable patterns have day, month and year as numbers, the year at one end with two or four
// letters, and one kind of separator that neither begins nor ends the pattern. Even a slash, which
// formatDate replaces with the separator, is refused beside a dot or a hyphen. A blank at the end
// does no harm.
INSTANTIATE_TEST_SUITE_P(Patterns, checkDateFormat,
                         testing::Values(CheckCase{"Iso", "yyyy-MM-dd", true},
                                         CheckCase{"GermanShort", "d.M.yy", true},
                                         CheckCase{"American", "M/d/yyyy", true},
                                         CheckCase{"BlanksAfterSeparators", "d. M. yyyy", true},
                                         CheckCase{"TwoSeparators", "yyyy-MM/dd", false},
                                         CheckCase{"BeginsWithSeparator", ".dd.MM.yyyy", false},
                                         CheckCase{"EndsWithSeparator", "dd.MM.yyyy.", false},
                                         CheckCase{"ThreeYearLetters", "dd.MM.yyy", false},
                                         CheckCase{"NoYearLetter", "dd.MM", false},
                                         CheckCase{"MonthName", "dd.MMM.yyyy", false},
                                         CheckCase{"YearInTheMiddle", "MM/yyyy/dd", false},
                                         CheckCase{"WeekdayName", "dddd dd.MM.yyyy", false},
                                         CheckCase{"TrailingBlank", "dd.MM.yyyy ", true},
                                         CheckCase{"SlashAsSecondSeparator", "dd.MM/yyyy", false},
                                         // Year-less dates would come back with this year's date.
                                         CheckCase{"LeadingBlankBeforeYear", " yyyy-MM-dd", false},
                                         CheckCase{"Empty", "", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The digit in "d9M y" is skipped like a letter, and the middle dot, two bytes in UTF-8, comes
// back whole. A pattern without any such character gets the system separator, which the second
// format shows with "/".
TEST(separatorOf, FirstCharacterThatIsNoLetterOrDigit) {
  FormatAt at(2001, "dd.MM.yy", ".");
  EXPECT_EQ(at.format.separatorOf("yyyy-MM/dd"), "-");
  EXPECT_EQ(at.format.separatorOf("d9M y"), " ");
  EXPECT_EQ(at.format.separatorOf("dd·MM·yyyy"), "·");
  FormatAt american(2001, "M/d/yy", "/");
  EXPECT_EQ(american.format.separatorOf("ddMMyyyy"), "/");
  EXPECT_EQ(american.format.separatorOf(""), "/");
}

TEST(initDateFormat, WidensTheSystemPattern) {
  FormatAt german(2001, "dd.MM.yy", ".");
  // The system pattern itself is kept as it was given; only the active one is widened.
  EXPECT_EQ(german.format.systemPattern(), "dd.MM.yy");
  EXPECT_EQ(german.format.activePattern(), "dd.MM.yyyy");
  EXPECT_EQ(german.format.activeSeparator(), ".");
  EXPECT_FALSE(german.format.userFormat());
  EXPECT_TRUE(german.format.fourDigitYear());

  FormatAt american(2001, "M/d/yy", "/");
  EXPECT_EQ(american.format.activePattern(), "M/d/yyyy");
  EXPECT_EQ(american.format.activeSeparator(), "/");
}

// A pattern that stays unusable when widened gives way to dd.MM.yyyy, and then every date
// shown reads back as itself.
TEST(initDateFormat, UnusableSystemPatternFallsBack) {
  // Widening cannot help these: two have month names, one ends with its separator even as yyyy,
  // and one is empty.
  for (const char* pattern : {"dd.MMM.yy", "yy. MM. dd.", "d MMMM y", ""}) {
    FormatAt at(2001, pattern, ".");
    EXPECT_EQ(at.format.activePattern(), "dd.MM.yyyy") << pattern;
    EXPECT_EQ(at.format.activeSeparator(), ".") << pattern;
    const int last = dayNumber(2101, 1, 1);
    // Steps of a week keep this to some ten thousand dates for each pattern. ASSERT ends the test
    // at the first wrong date instead of reporting thousands.
    for (int n = dayNumber(1899, 1, 1); n <= last; n += 7) {
      const std::string internal = dateToInternal(n);
      ASSERT_EQ(at.format.displayToInternal(at.format.internalToDisplay(internal)), internal);
    }
  }
}

// The settings value written for each state reads back into that state.
TEST(applyUserDateFormat, StoredStatesReadBack) {
  // Three outcomes: no line gives the widened system pattern, a usable value becomes the user's
  // pattern, and an empty or unusable value gives the system pattern with its two year digits.
  struct Case {
    const char* name;
    const char* value; // nullptr: no line
    const char* pattern;
    const char* separator;
    bool userFormat;
    bool fourDigitYear;
  } cases[] = {
      {"NoLine", nullptr, "dd.MM.yyyy", ".", false, true},
      {"Empty", "", "dd.MM.yy", ".", false, false},
      {"TwoCharacters", "dM", "dd.MM.yy", ".", false, false},
      {"UserPattern", "yyyy-MM-dd", "yyyy-MM-dd", "-", true, true},
      {"UnusableUserPattern", "dd.MM.yyy", "dd.MM.yy", ".", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FormatAt at(2001);
    // No line is not the same as an empty value: without the call the year keeps four digits, with
    // "" it drops to two.
    if (c.value)
      at.format.applyUserDateFormat(c.value);
    EXPECT_EQ(at.format.activePattern(), c.pattern);
    EXPECT_EQ(at.format.activeSeparator(), c.separator);
    EXPECT_EQ(at.format.userFormat(), c.userFormat);
    EXPECT_EQ(at.format.fourDigitYear(), c.fourDigitYear);

    // Only the resulting state is compared, not the text: a value such as "dM" need not be written
    // back as it was read.
    const std::optional<std::string> stored = storedUserDateFormat(at.format);
    FormatAt reread(2001);
    if (stored)
      reread.format.applyUserDateFormat(*stored);
    EXPECT_EQ(reread.format.activePattern(), c.pattern);
    EXPECT_EQ(reread.format.userFormat(), c.userFormat);
    EXPECT_EQ(reread.format.fourDigitYear(), c.fourDigitYear);
  }
}

TEST(applyUserDateFormat, StoredValues) {
  FormatAt at(2001);
  EXPECT_EQ(storedUserDateFormat(at.format), std::nullopt);
  at.format.applyUserDateFormat("");
  // Present but empty, unlike the nullopt above; writing no line here would bring back the
  // four-digit year at the next start.
  EXPECT_EQ(storedUserDateFormat(at.format), "");
  at.format.applyUserDateFormat("M/d/yyyy");
  EXPECT_EQ(storedUserDateFormat(at.format), "M/d/yyyy");
  EXPECT_EQ(at.format.activeSeparator(), "/");
}

TEST(applyUserDateFormat, UnusableSystemPatternFallsBack) {
  FormatAt at(2001, "yy. MM. dd.", ".");
  at.format.applyUserDateFormat("");
  EXPECT_EQ(at.format.activePattern(), "dd.MM.yyyy");
  EXPECT_EQ(at.format.activeSeparator(), ".");
  // False although the active pattern has yyyy: the empty value asked for the system pattern with
  // two digits, and the fallback came in its place. The flag therefore cannot be used to tell how
  // many digits are shown.
  EXPECT_FALSE(at.format.fourDigitYear());
}

// A later line replaces an earlier one completely.
TEST(applyUserDateFormat, LastLineWins) {
  FormatAt at(2001);
  at.format.applyUserDateFormat("yyyy-MM-dd");
  at.format.applyUserDateFormat("");
  EXPECT_FALSE(at.format.userFormat());
  EXPECT_EQ(at.format.activePattern(), "dd.MM.yy");
  EXPECT_EQ(storedUserDateFormat(at.format), "");
}

// Every date shown in a usable pattern reads back as the same internal date: full dates of
// four centuries in four-digit patterns, the hundred years of the window in two-digit ones,
// and every day without a year.
TEST(DisplayRoundTrip, EveryDayInUsablePatterns) {
  FormatAt at(2001);
  // The two-digit patterns stop at the window for 2001: a date of 1950 would show 50 and read back
  // as 2050.
  struct Span {
    const char* pattern;
    int firstYear, lastYear;
  } spans[] = {
      {"dd.MM.yyyy", 1800, 2199}, {"yyyy-MM-dd", 1800, 2199}, {"M/d/yyyy", 1800, 2199},
      {"d. M. yyyy", 1800, 2199}, {"d.M.yy", 1951, 2050},     {"yy/MM/dd", 1951, 2050},
  };
  for (const Span& s : spans) {
    SCOPED_TRACE(s.pattern);
    // Confirms first that the pattern counts as usable, since the round trip is promised for no
    // others.
    ASSERT_TRUE(at.format.checkDateFormat(s.pattern, at.format.separatorOf(s.pattern)));
    at.use(s.pattern);
    const int last = dayNumber(s.lastYear, 12, 31);
    for (int n = dayNumber(s.firstYear, 1, 1); n <= last; ++n) {
      const std::string internal = dateToInternal(n);
      ASSERT_EQ(at.format.displayToInternal(at.format.internalToDisplay(internal)), internal);
    }
    // Year 4 covers every year-less day, 29 February included, because it is a leap year.
    for (int n = dayNumber(4, 1, 1); n <= dayNumber(4, 12, 31); ++n) {
      const std::string internal = dateToInternal(n);
      ASSERT_EQ(at.format.displayToInternal(at.format.internalToDisplay(internal)), internal);
    }
  }
}

} // namespace
