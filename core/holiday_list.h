#pragma once
// The holidays of the table in one year, as the terminal prints them.

#include <string>
#include <vector>

namespace festorin {

class DateFormat;
class EntryTable;

// One line per holiday row, shown or parked, whose rule gives a date in `year`: the date in the
// active pattern with its year, a tab, the name; ordered by date, rows of one date in table
// order.
std::vector<std::string> holidayList(const EntryTable& table, const DateFormat& format, int year);

} // namespace festorin
