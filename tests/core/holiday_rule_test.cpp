/*
 * Checks the Easter computation and the small rule language for holidays. A rule starts from
 * Easter ("o") or from the day and month of a reference date, then applies its steps from left to
 * right: +n and -n move by days, /n moves to a weekday. Easter is tested first, against known
 * dates and a second algorithm, since the Easter rules rest on it. Failed evaluations give
 * nullopt.
 */
#include "core/holiday_rule.h"

#include "core/day_number.h"

#include <gtest/gtest.h>

using namespace festorin;

namespace {

// The "anonymous Gregorian algorithm" (Meeus, Jones, Butcher): a different computus from the
// one under test.
MonthDay easterByMeeus(int y) {
  // For 2001 this gives a = 6, b = 20, c = 1, d = 5, e = 0, f = 1, g = 6, h = 18, i = 0, k = 1, l
  // = 6 and m = 0. The sum h + l - 7 * m + 114 is then 138, so the month is 138 / 31 = 4 and the
  // day 138 % 31 + 1 = 15.
  const int a = y % 19, b = y / 100, c = y % 100, d = b / 4, e = b % 4;
  const int f = (b + 8) / 25, g = (b - f + 1) / 3;
  const int h = (19 * a + b - d - g + 15) % 30;
  const int i = c / 4, k = c % 4;
  // The 32 keeps the left side from going negative: h is at most 29 and k at most 3. A negative
  // operand would give a negative remainder in C++.
  const int l = (32 + 2 * e + 2 * i - h - k) % 7;
  const int m = (a + 11 * h + 22 * l) / 451;
  const int month = (h + l - 7 * m + 114) / 31;
  const int day = (h + l - 7 * m + 114) % 31 + 1;
  return {month, day};
}

} // namespace

// Includes both ends of the possible range: 22 March in 1818 and 2285, 25 April in 1943 and 2038.
TEST(easterSunday, KnownDates) {
  struct Case {
    int year;
    MonthDay easter;
  } cases[] = {
      {4, {3, 28}},    {1818, {3, 22}}, {1943, {4, 25}}, {2001, {4, 15}},
      {2002, {3, 31}}, {2004, {4, 11}}, {2008, {3, 23}}, {2011, {4, 24}},
      {2025, {4, 20}}, {2038, {4, 25}}, {2285, {3, 22}}, {9999, {3, 28}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(easterSunday(c.year), c.easter) << c.year;
}

TEST(easterSunday, AgreesWithAnotherComputusInEveryYear) {
  for (int year = 1; year <= 9999; ++year) {
    const MonthDay easter = easterSunday(year);
    ASSERT_EQ(easter, easterByMeeus(year)) << year;
    // Weekday 1 is Sunday, the same numbering the /n steps use.
    ASSERT_EQ(dayOfWeek(dayNumber(year, easter.month, easter.day)), 1) << year;
  }
}

// A /n step goes to the first such weekday on or after the date, so a date already on it stays.
// Order matters: 8 May 2001 is a Tuesday, and "/1-7" goes to the 13th and back to the 6th, while
// "-7/1" goes to the 1st and on to the 6th. In "o+2-3/1+0-0" Easter, 15 April, becomes the 17th,
// the 14th and then Sunday the 15th again.
TEST(evaluateRule, Rules) {
  struct Case {
    const char* rule;
    const char* reference;
    int year;
    const char* result;
  } cases[] = {
      {"o", "15.04.2001", 2002, "31.03.2002"},
      {"o-48", "26.02.2001", 2001, "26.02.2001"},
      {"o+39", "24.05.2001", 2001, "24.05.2001"},
      {"o+50", "04.06.2001", 2002, "20.05.2002"},
      {"O+1", "16.04.2001", 2001, "16.04.2001"},
      {"o+100", "01.01.0004", 2001, "24.07.2001"},
      {"o", "no date at all", 2004, "11.04.2004"}, // Easter rules ignore the reference date
      {"/1", "25.03.0004", 2001, "25.03.2001"},    // already a Sunday
      {"/1", "25.03.0004", 2002, "31.03.2002"},
      {"/4", "16.11.0004", 2001, "21.11.2001"},
      {"/4", "16.11.0004", 2002, "20.11.2002"},
      {"/1", "08.05.0004", 2001, "13.05.2001"},
      {"/7", "08.05.0004", 2001, "12.05.2001"},
      {"/1-7", "08.05.0004", 2001, "06.05.2001"},
      {"-7/1", "08.05.0004", 2001, "06.05.2001"},
      {"o+2-3/1+0-0", "01.01.0004", 2001, "15.04.2001"},
      {"o/2", "01.01.0004", 2001, "16.04.2001"},
      {"", "29.02.0004", 2001, "28.02.2001"},
      {"", "29.02.0004", 2004, "29.02.2004"},
      {"", "17.12.1961", 2001, "17.12.2001"},   // only day and month count
      {"+1", "31.12.0004", 2001, "01.01.2002"}, // a step may leave the year
      {"-1", "01.01.0004", 2001, "31.12.2000"},
      {"+0000000000000000000001", "01.01.0004", 2001, "02.01.2001"},
      {"+2147483", "01.01.0004", 2001, "11.08.7880"},
  };
  for (const auto& c : cases) {
    const auto result = evaluateRule(c.rule, c.reference, c.year);
    ASSERT_TRUE(result) << c.rule << " " << c.reference << " " << c.year;
    EXPECT_EQ(*result, c.result) << c.rule << " " << c.reference << " " << c.year;
  }
}

// A rule must be readable to its last character: blanks, a missing number or a second "o" make the
// whole rule fail. Results outside the years 1 to 9999 fail too, and so do such years as input.
TEST(evaluateRule, Failures) {
  struct Case {
    const char* rule;
    const char* reference;
    int year;
  } cases[] = {
      {"x", "01.01.0004", kRuleTestYear},
      {"x+1", "01.01.0004", kRuleTestYear},
      {"o+", "01.01.0004", kRuleTestYear},
      {"o 1", "01.01.0004", kRuleTestYear},
      {" o", "01.01.0004", kRuleTestYear},
      {"o ", "01.01.0004", kRuleTestYear},
      {"+-3", "01.01.0004", kRuleTestYear},
      {"oo", "01.01.0004", kRuleTestYear},
      {"/", "01.01.0004", kRuleTestYear},
      {"+1o", "01.01.0004", kRuleTestYear},
      {"o+1.5", "01.01.0004", kRuleTestYear},
      {"o+2147483648", "01.01.0004", kRuleTestYear}, // does not fit 32 bits
      {"", "", kRuleTestYear},                       // no day and month to start from
      {"/1", "ab.cd.0004", kRuleTestYear},
      {"", "31.02.0004", kRuleTestYear},
      // Steps beyond the years that have a date text.
      {"o+2147483647", "01.01.0004", kRuleTestYear},
      {"-2147483647", "01.01.0004", kRuleTestYear},
      {"+1", "31.12.0004", 9999},
      {"-1", "01.01.0004", 1},
      {"o", "01.01.0004", 0},
      {"o", "01.01.0004", 10000},
  };
  for (const auto& c : cases)
    EXPECT_EQ(evaluateRule(c.rule, c.reference, c.year), std::nullopt)
        << '"' << c.rule << "\" \"" << c.reference << "\" " << c.year;
}

TEST(evaluateRule, AcceptedRulesEvaluateIn2004) {
  EXPECT_TRUE(isAcceptedRule("", "29.02.0004"));
  EXPECT_TRUE(isAcceptedRule("o+1", ""));
  EXPECT_FALSE(isAcceptedRule("x+1", "01.01.0004"));
  EXPECT_FALSE(isAcceptedRule("", "30.02.0004")); // no such day in 2004
}

// evalRuleDay yields the day number itself instead of a date text. An Easter rule is recognised by
// its "o" in either case, whatever steps follow.
TEST(evaluateRule, DayNumberAndEasterTest) {
  EXPECT_EQ(evalRuleDay("o", "", 2001), dayNumber(2001, 4, 15));
  EXPECT_TRUE(isEasterRule("O-2"));
  EXPECT_FALSE(isEasterRule("/1"));
  EXPECT_FALSE(isEasterRule(""));
}
