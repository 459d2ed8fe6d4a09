#pragma once
// Date patterns: formatting a date with a pattern, and the one rule by which date text in a
// pattern is read back.
//
// Pattern letters are case-insensitive: d, dd (day), ddd, dddd (short and long weekday name),
// M, MM (month), MMM, MMMM (short and long month name), y, yy (two-digit year), yyy, yyyy
// (four-digit year). "/" stands for the separator, text in single or double quotes is copied
// without the quotes, every other character is copied unchanged. Longer runs of one letter
// are taken four at a time.

#include "core/day_number.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace festorin {

// Month and weekday names of the user's language, from the regional settings.
struct DateNames {
  std::array<std::string, 12> shortMonths; // index 0 = January
  std::array<std::string, 12> longMonths;
  std::array<std::string, 7> shortWeekdays; // index 0 = Sunday
  std::array<std::string, 7> longWeekdays;
};

// What stripYear cuts for a pattern: for each character of the pattern it drops, one character
// of the text from the same end.
class YearCuts {
public:
  explicit YearCuts(std::string_view pattern);
  // The part of `text` that stays.
  std::string_view apply(std::string_view text) const;

private:
  std::vector<bool> fromFront_;
};

// The digits of a valid date as "ddMMyyyy": every number a pattern shows is a part of them.
struct DateDigits {
  DateDigits() = default;
  explicit DateDigits(const CivilDate& date);
  char text[8];
};

// A pattern taken apart once, so that formatting many dates does not read it again.
class DatePattern {
public:
  DatePattern(std::string_view pattern, std::string_view separator);

  // The date must be valid (year 1..9999).
  std::string format(const CivilDate& date, const DateNames& names) const;
  // The same, appended to `out`.
  void appendTo(std::string& out, const CivilDate& date, const DateNames& names) const;
  // With the date's digits at hand, as an internal date text holds them.
  void appendTo(std::string& out, const CivilDate& date, const DateDigits& digits,
                const DateNames& names) const;
  // The part of a date's text in this pattern that stripYear keeps.
  std::string_view withoutYear(std::string_view text) const { return yearCuts_.apply(text); }

private:
  enum class Field : unsigned char {
    Text,
    Day,
    Day2,
    WeekdayShort,
    WeekdayLong,
    Month,
    Month2,
    MonthShort,
    MonthLong,
    Year2,
    Year4,
  };
  struct Piece {
    Field field;
    std::string text; // for Text
  };
  void addText(std::string_view text);

  std::vector<Piece> pieces_;
  YearCuts yearCuts_;
};

std::string formatDate(std::string_view pattern, std::string_view separator, const CivilDate& date,
                       const DateNames& names);

// The first character of the pattern that is no ASCII letter or digit; empty when it has none.
std::string_view separatorIn(std::string_view pattern);

// The order of day, month and year in a pattern, decided by the first of the letters d, M, y.
enum class DateOrder : unsigned char { DayMonthYear, MonthDayYear, YearMonthDay };
DateOrder dateOrderOf(std::string_view pattern);

// Reads two or three numbers joined by the separator, in the pattern's order; blanks before
// numbers and separators are skipped, one separator and blanks may follow. Two numbers give a
// date of the current year; a one- or two-digit year falls into the 100 years that begin 50
// years before the current year. Nothing for text that does not form a valid date.
std::optional<CivilDate> readDateText(std::string_view text, DateOrder order,
                                      std::string_view separator, int currentYear);

// The display text of a full date without its year: for each year letter of the pattern, one
// character is cut from the front when the pattern's first year letter is its first
// character, else from the back.
std::string stripYear(std::string_view pattern, std::string_view text);

} // namespace festorin
