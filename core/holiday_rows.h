#pragma once
// Holiday rows of the entry table (category "F"): the built-in default holidays, their dates in
// the year the calendar shows, and their mark colour.

#include "core/entry_table.h"

#include <cstdint>
#include <string_view>

namespace festorin {

class DateFormat;

// The colour cell of a day of observance in the default table: the system highlight colour.
inline constexpr std::string_view kObservanceColor = "-2147483635";

// A holiday row: name, rule and reference date ("dd.MM.yyyy") with its display date.
Row holidayRow(std::string_view name, std::string_view rule, std::string_view referenceDate,
               const DateFormat& format);

// Appends the 30 default holidays (the public holidays of Saxony and further days of
// observance) to the end of the table, with their display dates.
void addDefaultHolidays(EntryTable& table, const DateFormat& format);

// Every holiday row with an Easter rule, shown or parked, gets the date of that year in columns
// 7 and 3. A rule that fails leaves its row as it is.
void dateHolidays(EntryTable& table, const DateFormat& format, int year);

// The colour a holiday is marked with: its colour cell when that holds a number, else the
// holiday colour of the settings.
std::int32_t holidayMarkColor(std::string_view colorCell, std::int32_t holidayColor);

} // namespace festorin
