#pragma once
// Holiday rules: how a holiday's date in any year follows from Easter Sunday or from its
// reference date. A rule is empty, or "o"/"O" (Easter Sunday) and/or steps "+n" (n days later),
// "-n" (n days earlier) and "/w" (on or after, to weekday w: 1 Sunday .. 7 Saturday).

#include <optional>
#include <string>
#include <string_view>

namespace festorin {

struct MonthDay {
  int month = 0;
  int day = 0;
  friend bool operator==(const MonthDay&, const MonthDay&) = default;
};

// Gregorian Easter Sunday of a year 1..9999 (Knuth's computus).
MonthDay easterSunday(int year);

// Whether the rule counts from Easter Sunday.
bool isEasterRule(std::string_view rule);

// The holiday's day number in the year (1..9999); only day and month of the reference date
// ("dd.MM.yyyy") count, and only when the rule does not count from Easter. Nothing when the rule
// is malformed, a number does not fit 32 bits, the reference date has no day or month, or a step
// leaves the years 1..9999. The result may lie in a neighbouring year.
std::optional<int> evalRuleDay(std::string_view rule, std::string_view referenceDate, int year);

// The same as internal date text.
std::optional<std::string> evaluateRule(std::string_view rule, std::string_view referenceDate,
                                        int year);

// Rules from a user or a file are accepted when they evaluate for this year.
inline constexpr int kRuleTestYear = 2004;

inline bool isAcceptedRule(std::string_view rule, std::string_view referenceDate) {
  return evalRuleDay(rule, referenceDate, kRuleTestYear).has_value();
}

} // namespace festorin
