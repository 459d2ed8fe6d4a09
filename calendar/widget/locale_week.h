#pragma once
// The user's regional week settings as the calendar and the options dialog take them.

namespace festorin::calendar {

// The regional first day of the week, 1 = Sunday ... 7 = Saturday.
int localeFirstDayOfWeek();
// The least number of days of the new year that week 1 must hold, 1..7.
int localeFirstWeekMinDays();

} // namespace festorin::calendar
