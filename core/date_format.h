#pragma once
// The program's date format: which pattern display dates are written and read in, and the
// conversions between internal date text and display date text. One instance per program,
// owned with the program's other state.

#include "core/clock.h"
#include "core/date_pattern.h"
#include "core/internal_date.h"

#include <optional>
#include <string>
#include <string_view>

namespace festorin {

class DateFormat {
public:
  static constexpr std::string_view kFallbackPattern = "dd.MM.yyyy";
  static constexpr std::string_view kFallbackSeparator = ".";

  // The clock gives the current year; it must outlive the format.
  DateFormat(const Clock& clock, DateNames names);

  // At start, with the system's short date pattern and date separator: the system pattern
  // widened to a four-digit year, or the fallback when that is unusable.
  void initDateFormat(std::string systemPattern, std::string systemSeparator);
  // The stored value of the setting: a usable pattern becomes the user's own; anything else
  // (an empty value included) selects the system pattern as it is.
  void applyUserDateFormat(std::string_view storedValue);

  // For the options dialog, which sets the state directly when it is confirmed.
  void setActive(std::string pattern, std::string separator);
  void setUserFormat(bool on) { userFormat_ = on; }
  void setFourDigitYear(bool on) { fourDigitYear_ = on; }

  // The pattern in force when no user pattern is active: the system pattern, widened to a
  // four-digit year on request, or the fallback when that is unusable.
  std::string systemChoice(bool fourDigitYear) const;

  const std::string& systemPattern() const { return systemPattern_; }
  const std::string& systemSeparator() const { return systemSeparator_; }
  const std::string& activePattern() const { return activePattern_; }
  const std::string& activeSeparator() const { return activeSeparator_; }
  bool userFormat() const { return userFormat_; }
  bool fourDigitYear() const { return fourDigitYear_; }
  const DateNames& names() const { return names_; }
  // Grows whenever the active pattern or separator changes: display dates made before then
  // are out of date.
  int patternChanges() const { return patternChanges_; }
  int currentYear() const;

  // Internal date text to display text; a year-less date is shown without its year. Empty for
  // text that is no valid internal date.
  std::string internalToDisplay(std::string_view internal) const;
  // The same into an existing string, which keeps its buffer.
  void internalToDisplay(std::string_view internal, std::string& display) const;
  // As internalToDisplay, but with a four-digit year also when the active pattern has two: a
  // text that leaves the table (clipboard, export) must read back as the same date.
  std::string internalToFullYearDisplay(std::string_view internal) const;
  // Display text (as typed) to internal date text; empty for empty text. A text that begins or
  // ends with the separator has no year. Nothing for text that reads as no date.
  std::optional<std::string> displayToInternal(std::string_view display) const;
  // internalToDate with the current year.
  std::optional<int> internalToDate(std::string_view internal) const;

  // The first character of the pattern that is no ASCII letter or digit, else the system
  // separator.
  std::string separatorOf(std::string_view pattern) const;
  // Whether the pattern can serve as the active one with that separator: dates written in it
  // read back as the same dates (those without year included), it uses one separator
  // character, neither begins nor ends with it, and has two or four year letters.
  bool checkDateFormat(std::string_view pattern, std::string_view separator) const;

private:
  void setActiveOrFallback(std::string pattern, std::string separator);

  const Clock& clock_;
  DateNames names_;
  std::string systemPattern_;
  std::string systemSeparator_;
  std::string activePattern_{kFallbackPattern};
  std::string activeSeparator_{kFallbackSeparator};
  DatePattern compiled_; // activePattern_ with activeSeparator_
  DatePattern fullYear_; // the same widened to a four-digit year
  DateOrder order_ = DateOrder::DayMonthYear;
  int patternChanges_ = 0;
  bool userFormat_ = false;
  bool fourDigitYear_ = true;
};

// The value the settings writer stores under "UserDateFormat": the user's pattern, an empty
// value for the system pattern with its own year digits, or no line at all for the default
// (the system pattern widened to four digits).
std::optional<std::string> storedUserDateFormat(const DateFormat& format);

} // namespace festorin
