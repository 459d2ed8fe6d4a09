#pragma once
// The user's regional week settings in the digits the calendar's rules take.

namespace festorin::calendar {

// First day of the week: 0 = Monday ... 6 = Sunday.
int regionalFirstDayDigit();
// First week of the year: 0 = the week of 1 January, 1 = the first full week, 2 = the first
// week with four days.
int regionalFirstWeekDigit();

} // namespace festorin::calendar
