/*
 * Converts dates between internal text such as "17.12.2024" and the text shown under the active
 * pattern. A stored or system pattern is first tried out by checkDateFormat, with the same helpers
 * that later do the conversions; setActive itself checks nothing. initDateFormat has to run before
 * applyUserDateFormat, which falls back on the system pattern and separator kept there. Dates
 * without a year carry kYearlessYear internally: the year is cut off for display and put back on
 * reading.
 */
#include "core/date_format.h"

#include "core/cp1252.h"
#include "core/text_ends.h"

#include <algorithm>
#include <utility>

namespace festorin {
namespace {

void displayOf(std::string_view internal, const DatePattern& compiled, const DateNames& names,
               std::string& display) {
  int day, month, year;
  DateDigits digits;
  bool valid = false;
  // The exact form, which every stored date has, holds the digits to show already.
  if (splitStrictInternalDate(internal, day, month, year)) {
    valid = isValidDate(year, month, day);
    // The copies skip the two separators: "17.12.2024" becomes "17122024", the layout from which
    // DatePattern::appendTo takes its digits.
    std::copy_n(internal.data(), 2, digits.text);
    std::copy_n(internal.data() + 3, 2, digits.text + 2);
    std::copy_n(internal.data() + 6, 4, digits.text + 4);
  } else if (splitInternalDate(internal, day, month, year) && isValidDate(year, month, day)) {
    valid = true;
    digits = DateDigits({year, month, day});
  }
  display.clear();
  // The string is cleared before this return, so an invalid date does not leave the previous
  // date's text in a reused buffer.
  if (!valid)
    return;
  compiled.appendTo(display, {year, month, day}, digits, names);
  if (year == kYearlessYear) {
    const std::string_view kept = compiled.withoutYear(display);
    // The offset is taken while kept still points into unchanged text, and the tail is erased
    // before the front, which would shift it. Under yyyy-MM-dd, "0004-12-17" keeps "-12-17", so
    // from is 4 and the first four characters go.
    const auto from = static_cast<std::size_t>(kept.data() - display.data());
    display.erase(from + kept.size());
    display.erase(0, from);
  }
}

std::string displayOf(std::string_view internal, const DatePattern& compiled,
                      const DateNames& names) {
  std::string display;
  displayOf(internal, compiled, names, display);
  return display;
}

std::optional<std::string> internalOf(std::string_view display, DateOrder order,
                                      std::string_view separator, int currentYear) {
  if (display.empty())
    return std::string();
  // Blanks around the text do not hide a separator at its end: "17. 12. " has no year.
  std::string text(display);
  bool yearless = false;
  if (!separator.empty() && trimmed(text, " ").starts_with(separator)) {
    // The 4 is a placeholder that completes the three numbers; kYearlessYear replaces the year
    // after reading. It also lets 29 February through: "29.2." is read as "29.2.4", and the
    // two-digit rule turns 4 into a leap year such as 2004.
    text.insert(0, "4");
    yearless = true;
  }
  if (!separator.empty() && trimmed(text, " ").ends_with(separator)) {
    text += "4";
    yearless = true;
  }
  std::optional<CivilDate> date = readDateText(text, order, separator, currentYear);
  if (!date)
    return std::nullopt;
  if (yearless)
    date->year = kYearlessYear;
  return dateToInternal(dayNumber(*date));
}

} // namespace

DateFormat::DateFormat(const Clock& clock, DateNames names)
    : clock_(clock), names_(std::move(names)), compiled_(kFallbackPattern, kFallbackSeparator),
      fullYear_(kFallbackPattern, kFallbackSeparator) {}

int DateFormat::currentYear() const {
  return civilDate(clock_.today()).year;
}

void DateFormat::setActive(std::string pattern, std::string separator) {
  // Compared before the members are overwritten; setting the same pattern again leaves the counter
  // alone, so existing display texts stay current. The parameters are moved from last because the
  // lines between still read them.
  if (pattern != activePattern_ || separator != activeSeparator_)
    ++patternChanges_;
  compiled_ = DatePattern(pattern, separator);
  fullYear_ = DatePattern(fourDigitYearPattern(pattern, separator), separator);
  order_ = dateOrderOf(pattern);
  activePattern_ = std::move(pattern);
  activeSeparator_ = std::move(separator);
}

void DateFormat::setActiveOrFallback(std::string pattern, std::string separator) {
  if (checkDateFormat(pattern, separator))
    setActive(std::move(pattern), std::move(separator));
  else
    setActive(std::string(kFallbackPattern), std::string(kFallbackSeparator));
}

void DateFormat::initDateFormat(std::string systemPattern, std::string systemSeparator) {
  systemPattern_ = std::move(systemPattern);
  systemSeparator_ = std::move(systemSeparator);
  setActiveOrFallback(fourDigitYearPattern(systemPattern_, systemSeparator_), systemSeparator_);
}

void DateFormat::applyUserDateFormat(std::string_view storedValue) {
  std::string separator = separatorOf(storedValue);
  if (characterCount(storedValue) > 2 && checkDateFormat(storedValue, separator)) {
    userFormat_ = true;
    setActive(std::string(storedValue), std::move(separator));
    return;
  }
  // A later line overrides an earlier valid one completely, so the state stays one that is
  // written back as it was read.
  userFormat_ = false;
  fourDigitYear_ = false;
  setActiveOrFallback(systemPattern_, systemSeparator_);
}

std::string DateFormat::systemChoice(bool fourDigitYear) const {
  std::string pattern =
      fourDigitYear ? fourDigitYearPattern(systemPattern_, systemSeparator_) : systemPattern_;
  return checkDateFormat(pattern, systemSeparator_) ? pattern : std::string(kFallbackPattern);
}

std::string DateFormat::internalToDisplay(std::string_view internal) const {
  return displayOf(internal, compiled_, names_);
}

void DateFormat::internalToDisplay(std::string_view internal, std::string& display) const {
  displayOf(internal, compiled_, names_, display);
}

std::string DateFormat::internalToFullYearDisplay(std::string_view internal) const {
  return displayOf(internal, fullYear_, names_);
}

std::optional<std::string> DateFormat::displayToInternal(std::string_view display) const {
  return internalOf(display, order_, activeSeparator_, currentYear());
}

std::optional<int> DateFormat::internalToDate(std::string_view internal) const {
  return festorin::internalToDate(internal, currentYear());
}

std::string DateFormat::separatorOf(std::string_view pattern) const {
  const std::string_view separator = separatorIn(pattern);
  return separator.empty() ? systemSeparator_ : std::string(separator);
}

bool DateFormat::checkDateFormat(std::string_view pattern, std::string_view separator) const {
  if (pattern.empty() || separator.empty())
    return false;
  if (firstCharacter(pattern) == separator || lastCharacter(pattern) == separator)
    return false;
  // "/" stands for the separator, so a "/" beside another separator would hide a second
  // separator character.
  if (separator != "/" && pattern.find('/') != std::string_view::npos)
    return false;
  // Letters inside quoted text count as well. Three year letters are refused, although DatePattern
  // would write them as a four-digit year.
  int yearLetters = 0;
  for (const char c : pattern)
    yearLetters += c == 'y' || c == 'Y';
  if (yearLetters != 2 && yearLetters != 4)
    return false;

  // 17 December: a day above 12 shows day and month swapped.
  const int year = currentYear();
  const DatePattern compiled(pattern, separator);
  // The order follows from the first field alone, so the trial also catches patterns whose later
  // fields are swapped: yyyy-dd-MM writes "2024-17-12", which is read as month 17 and refused.
  // Month names fail too, since readDateText takes only numbers.
  const DateOrder order = dateOrderOf(pattern);
  const CivilDate testDate{year, 12, 17};
  const std::optional<CivilDate> back =
      readDateText(compiled.format(testDate, names_), order, separator, year);
  if (!back || *back != testDate)
    return false;

  // Entries without a year must keep it that way when their shown text is read back.
  const std::string yearless = "17.12.0004";
  // This refuses patterns that pass the first trial: dd.MM.'20'yy shows the year-less date as
  // "17.12.20", which would come back as 17 December 2020.
  return internalOf(displayOf(yearless, compiled, names_), order, separator, year) == yearless;
}

// The values are those applyUserDateFormat takes: an empty one makes it clear both flags, while a
// missing line leaves the state that initDateFormat set up.
std::optional<std::string> storedUserDateFormat(const DateFormat& format) {
  if (format.userFormat())
    return format.activePattern();
  if (!format.fourDigitYear())
    return std::string();
  return std::nullopt;
}

} // namespace festorin
