/*
 * Turns stored date text into day numbers and back, and widens a date pattern to a four-digit
 * year. splitInternalDate does most of the reading: it tries the strict form first and then
 * searches for the dots. The splitters check the form and not the calendar, so their callers pass
 * the three numbers through isValidDate before relying on them. dateInYear reads day and month
 * from fixed positions instead.
 */
#include "core/internal_date.h"

#include "core/day_number.h"

#include <algorithm>

namespace festorin {
namespace {

// A decimal integer with optional leading blanks and sign; nothing may follow.
bool parseInteger(std::string_view text, int& value) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ')
    ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-'))
    negative = text[i++] == '-';
  if (i == text.size())
    return false;
  // The cap at each step keeps a long run of digits from overflowing; just below the cap the
  // product still exceeds 32 bits, hence the wider type.
  long long v = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9')
      return false;
    v = std::min(v * 10 + (text[i] - '0'), 1'000'000'000LL); // large enough to be no date
  }
  value = static_cast<int>(negative ? -v : v);
  return true;
}

void appendTwoDigits(std::string& out, int value) {
  out += char('0' + value / 10 % 10);
  out += char('0' + value % 10);
}

} // namespace

std::string dateToInternal(int date) {
  const CivilDate d = civilDate(date);
  std::string out;
  out.reserve(10);
  appendTwoDigits(out, d.day);
  out += '.';
  appendTwoDigits(out, d.month);
  out += '.';
  // The year goes out in two halves: 2024 gives 20 and then, as appendTwoDigits keeps the last two
  // digits, 24. The year 4 gives "0004".
  appendTwoDigits(out, d.year / 100);
  appendTwoDigits(out, d.year);
  return out;
}

bool splitStrictInternalDate(std::string_view internal, int& day, int& month, int& year) {
  auto digit = [&](std::size_t i) { return internal[i] >= '0' && internal[i] <= '9'; };
  auto value = [&](std::size_t i) { return internal[i] - '0'; };
  // The length is tested first because the lambdas index without a bounds check.
  if (internal.size() != 10 || internal[2] != '.' || internal[5] != '.' || !digit(0) || !digit(1) ||
      !digit(3) || !digit(4) || !digit(6) || !digit(7) || !digit(8) || !digit(9))
    return false;
  day = value(0) * 10 + value(1);
  month = value(3) * 10 + value(4);
  year = ((value(6) * 10 + value(7)) * 10 + value(8)) * 10 + value(9);
  return true;
}

bool splitInternalDate(std::string_view internal, int& day, int& month, int& year) {
  // The form every stored date has is read without searching.
  if (splitStrictInternalDate(internal, day, month, year))
    return true;
  const std::size_t first = internal.find('.');
  const std::size_t second =
      first == std::string_view::npos ? std::string_view::npos : internal.find('.', first + 1);
  if (second == std::string_view::npos)
    return false; // a missing "." leaves a part empty
  // Parts may have any width, so "1.2.2024" gives 1, 2 and 2024. A third dot lands in the year
  // part and fails there. On failure the earlier outputs may already be overwritten.
  return parseInteger(internal.substr(0, first), day) &&
         parseInteger(internal.substr(first + 1, second - first - 1), month) &&
         parseInteger(internal.substr(second + 1), year);
}

std::optional<int> internalToDate(std::string_view internal, int currentYear) {
  int day, month, year;
  if (!splitInternalDate(internal, day, month, year))
    return std::nullopt;
  // Must come before the validity check: "29.02.0004" becomes a day of 2024, but moved to 2023 it
  // would be rejected.
  if (year == kYearlessYear && !(day == 29 && month == 2 && !isLeapYear(currentYear)))
    year = currentYear;
  if (!isValidDate(year, month, day))
    return std::nullopt;
  return dayNumber(year, month, day);
}

std::optional<int> dateInYear(std::string_view internal, int year) {
  std::string_view dayAndMonth = internal.substr(0, 6);
  if (dayAndMonth == "29.02." && !isLeapYear(year))
    dayAndMonth = "28.02.";
  int day, month;
  // std::min keeps the start inside the text, since substr throws on a start past the end; a short
  // text then gives an empty month, which parseInteger refuses.
  if (!parseInteger(dayAndMonth.substr(0, 2), day) ||
      !parseInteger(dayAndMonth.substr(std::min<std::size_t>(3, dayAndMonth.size()), 2), month) ||
      !isValidDate(year, month, day))
    return std::nullopt;
  return dayNumber(year, month, day);
}

std::string fourDigitYearPattern(std::string_view pattern, std::string_view separator) {
  std::string p(pattern);
  const std::size_t firstYear = p.find_first_of("yY");
  // With the separator ".", "dd.MM." and "dd.MM" both become "dd.MM.yyyy", and ".dd.MM" becomes
  // "yyyy.dd.MM".
  if (firstYear == std::string::npos) {
    if (!separator.empty() && p.ends_with(separator))
      p += "yyyy";
    else if (!separator.empty() && p.starts_with(separator))
      p.insert(0, "yyyy");
    else
      p += std::string(separator) + "yyyy";
  } else {
    auto hasFourYearLetters = [](const std::string& s) {
      int run = 0;
      for (const char c : s) {
        run = c == 'y' || c == 'Y' ? run + 1 : 0;
        if (run == 4)
          return true;
      }
      return false;
    };
    // "dd.MM.yy" takes two more letters; a run of four or more is left as it is.
    while (!hasFourYearLetters(p))
      p.insert(firstYear, 1, 'y');
  }
  if (!separator.empty() && p.starts_with(separator))
    p.erase(0, separator.size());
  return p;
}

bool isValidInternalDate(std::string_view internal) {
  int day, month, year;
  return splitInternalDate(internal, day, month, year) && isValidDate(year, month, day);
}

} // namespace festorin
