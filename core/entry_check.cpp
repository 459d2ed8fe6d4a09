/*
 * Prepares the date and year fields of an entry and checks them when they are confirmed.
 * checkEntry takes the year from its own field and only day and month from the date field, then
 * joins them into the internal date. Each failed check sets the message and returns, so later
 * checks can rely on the earlier ones.
 */
#include "core/entry_check.h"

#include "core/date_format.h"
#include "core/day_number.h"
#include "core/holiday_rule.h"
#include "core/internal_date.h"

namespace festorin {
namespace {

// A decimal integer with optional leading blanks and sign, within int.
std::optional<int> decimalNumber(std::string_view text) {
  std::size_t i = text.find_first_not_of(' ');
  if (i == std::string_view::npos)
    return std::nullopt;
  const bool negative = text[i] == '-';
  if (text[i] == '+' || text[i] == '-')
    ++i;
  if (i == text.size())
    return std::nullopt;
  long long value = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9')
      return std::nullopt;
    value = value * 10 + (text[i] - '0');
    // Stops before the sum can overflow. The limit is one above the largest int so that
    // -2147483648 still passes; the positive value is refused after the sign is applied.
    if (value > 2147483648LL)
      return std::nullopt;
  }
  value = negative ? -value : value;
  if (value > 2147483647LL)
    return std::nullopt;
  return static_cast<int>(value);
}

} // namespace

std::string yearlessDisplay(std::string_view internal, const DateFormat& format) {
  // "24.12.2023" becomes "24.12.0004", the internal form of a date without a year.
  std::string yearless(internal.substr(0, 6));
  yearless += "0004";
  return format.internalToDisplay(yearless);
}

std::string yearFieldOf(std::string_view internal) {
  // The min keeps substr from throwing on a text shorter than six characters; such a text gives an
  // empty year.
  const std::string_view year = internal.substr(std::min<std::size_t>(6, internal.size()), 4);
  return year == "0004" ? std::string() : std::string(year);
}

std::string completedDateField(std::string_view field, bool yearFirst, std::string_view separator) {
  std::string text(field);
  if (text.empty())
    return text;
  // With "." as separator "24.12" becomes "24.12."; with the year first and "/" as separator
  // "12/24" becomes "/12/24". A separator already in place is not doubled.
  if (yearFirst && !text.starts_with(separator))
    text.insert(0, separator);
  else if (!yearFirst && !text.ends_with(separator))
    text += separator;
  return text;
}

EntryCheck checkEntry(std::string_view dateField, std::string_view yearField, bool yearFirst,
                      std::optional<std::string_view> holidayRule, const DateFormat& format) {
  EntryCheck check;
  check.dateField = dateField;
  int year = kYearlessYear;
  if (!yearField.empty()) {
    const std::optional<int> number = decimalNumber(yearField);
    if (!number || *number <= 0 || *number > 9999) {
      check.message = std::string(yearField) + " ist keine gültige Jahreszahl!";
      return check;
    }
    year = *number;
  }

  check.dateField = completedDateField(dateField, yearFirst, format.activeSeparator());
  const std::string dateRefused = check.dateField + " ist kein gültiges Datum!";
  if (check.dateField.empty()) {
    check.message = dateRefused;
    return check;
  }
  int day, month, ignoredYear;
  // The year read from the date field is ignored; the one from the year field counts.
  const std::optional<std::string> typed = format.displayToInternal(check.dateField);
  if (!typed || !splitInternalDate(*typed, day, month, ignoredYear)) {
    check.message = dateRefused;
    return check;
  }
  // Tests the day against the real year: 29 February passes for 2024 and is refused for 2023.
  if (!isValidDate(year, month, day)) {
    check.message = check.dateField + " gibt es im Jahr " + std::to_string(year) + " nicht!";
    return check;
  }

  const std::string internal = dateToInternal(dayNumber(year, month, day));
  if (holidayRule && !isAcceptedRule(*holidayRule, internal)) {
    check.message = std::string(*holidayRule) + " ist keine gültige Formel!";
    return check;
  }
  // Set only after every check, so a refused entry carries no date to store.
  check.internalDate = internal;
  return check;
}

} // namespace festorin
