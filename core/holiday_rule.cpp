/*
 * Turns a rule into a day number: evalRuleDay starts from Easter Sunday or from the reference date
 * moved into the year, then applies the steps from left to right. evaluateRule adds only the
 * conversion to text. A malformed rule gives nullopt, not the result of the steps before the
 * error.
 */
#include "core/holiday_rule.h"

#include "core/day_number.h"
#include "core/internal_date.h"

#include <cstdint>

namespace festorin {
namespace {

const std::int64_t kFirstDay = dayNumber(1, 1, 1);
const std::int64_t kLastDay = dayNumber(9999, 12, 31);

// The digits after an operator at `pos`; at least one, and the value within 32 bits.
std::optional<std::int64_t> readStepNumber(std::string_view rule, std::size_t& pos) {
  const std::size_t start = pos;
  std::int64_t value = 0;
  while (pos < rule.size() && rule[pos] >= '0' && rule[pos] <= '9') {
    value = value * 10 + (rule[pos] - '0');
    // Checked after each digit, so value stays far below the 64-bit limit however many digits
    // follow.
    if (value > INT32_MAX)
      return std::nullopt;
    ++pos;
  }
  if (pos == start)
    return std::nullopt;
  return value;
}

} // namespace

MonthDay easterSunday(int year) {
  const int g = year % 19 + 1;
  const int c = year / 100 + 1;
  const int x = 3 * c / 4 - 12;
  const int z = (8 * c + 5) / 25 - 5;
  const int d = 5 * year / 4 - x - 10;
  int e = (11 * g + 20 + z - x) % 30;
  if ((e == 25 && g > 11) || e == 24)
    ++e;
  int n = 44 - e;
  if (n < 21)
    n += 30;
  // Moves n, counted in days from the start of March, to the Sunday after it, a full week on when
  // n is itself a Sunday. For 2001, d is 2488 and n is 39, which gives 46 and so 15 April.
  n = n + 7 - (d + n) % 7;
  if (n > 31)
    return {4, n - 31};
  return {3, n};
}

bool isEasterRule(std::string_view rule) {
  return !rule.empty() && (rule[0] == 'o' || rule[0] == 'O');
}

std::optional<int> evalRuleDay(std::string_view rule, std::string_view referenceDate, int year) {
  if (year < 1 || year > 9999)
    return std::nullopt;
  std::int64_t base;
  std::size_t pos = 0;
  if (isEasterRule(rule)) {
    const MonthDay easter = easterSunday(year);
    base = dayNumber(year, easter.month, easter.day);
    pos = 1;
  } else {
    const std::optional<int> reference = dateInYear(referenceDate, year);
    if (!reference)
      return std::nullopt;
    base = *reference;
  }
  while (pos < rule.size()) {
    const char op = rule[pos++];
    if (op != '+' && op != '-' && op != '/')
      return std::nullopt;
    const auto n = readStepNumber(rule, pos);
    if (!n)
      return std::nullopt;
    if (op == '+') {
      base += *n;
    } else if (op == '-') {
      base -= *n;
    } else {
      const int weekday = dayOfWeek(static_cast<int>(base));
      // A base already on weekday n stays. From a Wednesday (4), /1 first adds 7 and ends 4 days
      // later, on Sunday; /6 ends 2 days later, on Friday.
      if (weekday > *n)
        base += 7;
      base = base - weekday + *n;
    }
    // Beyond these years no date text exists; stopping here also keeps the sum small.
    if (base < kFirstDay || base > kLastDay)
      return std::nullopt;
  }
  return static_cast<int>(base);
}

std::optional<std::string> evaluateRule(std::string_view rule, std::string_view referenceDate,
                                        int year) {
  const auto day = evalRuleDay(rule, referenceDate, year);
  if (!day)
    return std::nullopt;
  return dateToInternal(*day);
}

} // namespace festorin
