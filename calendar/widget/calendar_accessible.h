#pragma once
// What screen readers see of the month calendar: its title, the four arrow buttons, the today
// button and a cell for every day of the shown month, named with weekday, date and the hints
// of the day's marks. The selected date is the selected cell, and the focused one while the
// calendar has the focus.

namespace festorin::calendar {

class MonthCalendar;

// Gives every MonthCalendar its interface; calling it again changes nothing.
void installCalendarAccessibility();

// Tell assistive tools that the selected date moved, or that another month is shown.
void announceSelectedDate(MonthCalendar& calendar);
void announceMonth(MonthCalendar& calendar);

} // namespace festorin::calendar
