#pragma once
// The internal date text "dd.MM.yyyy" of every entry (the year "0004" marks a date that
// recurs every year) and the conversions that need no date pattern.

#include <optional>
#include <string>
#include <string_view>

namespace festorin {

inline constexpr int kYearlessYear = 4;

// Day number to "dd.MM.yyyy".
std::string dateToInternal(int date);

// "dd.MM.yyyy" to a day number. The year 4 becomes the current year, except 29 February in a
// current year without one, which stays in the year 4. Nothing for text that is no valid date.
std::optional<int> internalToDate(std::string_view internal, int currentYear);

// The entry's day and month placed into the year (1..9999); 29 February falls on 28 February
// in years without one. Nothing when that gives no valid date.
std::optional<int> dateInYear(std::string_view internal, int year);

// The pattern with a four-digit year: "yyyy" added with the separator when it has no year,
// else its year letters widened to four.
std::string fourDigitYearPattern(std::string_view pattern, std::string_view separator);

// The three numbers of the exact ten-character form "dd.MM.yyyy", or false for any other text.
bool splitStrictInternalDate(std::string_view internal, int& day, int& month, int& year);

// Whether the text reads as a date: the exact form or "d.M.y", with a day that exists.
bool isValidInternalDate(std::string_view internal);

// The three numbers of "d.M.y" (each before, between and after the first two dots), or false
// when one of them is not a decimal number.
bool splitInternalDate(std::string_view internal, int& day, int& month, int& year);

} // namespace festorin
