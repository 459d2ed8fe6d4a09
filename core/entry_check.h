#pragma once
// The fields of the entry dialog without the window: what its date and year fields start with,
// and the checks its OK makes before an entry is written.

#include <optional>
#include <string>
#include <string_view>

namespace festorin {

class DateFormat;

// Day and month of an internal date text (its first six characters) as a display text without
// year, as the date field shows it. Empty when they form no date.
std::string yearlessDisplay(std::string_view internal, const DateFormat& format);

// The year field for an internal date text: its year, or empty for a year-less date.
std::string yearFieldOf(std::string_view internal);

// The date field completed with the separator that makes it year-less: in front when the
// pattern puts the year first, else at the end; an empty field stays empty.
std::string completedDateField(std::string_view field, bool yearFirst, std::string_view separator);

struct EntryCheck {
  std::string dateField;    // as OK leaves the field: completed once the year passed
  std::string internalDate; // the date to store, when accepted
  std::string message;      // the error shown when refused
  bool accepted() const { return message.empty(); }
};

// OK's checks in their order: the year (empty is year-less), the date field, the day in that
// year and, for a holiday, its rule (tested with the year of rules).
EntryCheck checkEntry(std::string_view dateField, std::string_view yearField, bool yearFirst,
                      std::optional<std::string_view> holidayRule, const DateFormat& format);

} // namespace festorin
