#pragma once
// Date rules of the month calendar on whole day numbers (days since 30 December 1899).
// Two weekday numberings meet here: 1 = Sunday ... 7 = Saturday for the first column of the
// grid, and 1 = Monday ... 7 = Sunday for the weekend.

namespace festorin::calendar {

// Dates the calendar can show: 1 January 1 to 31 December 9999.
bool isShowableDate(int date);

// The cell (1..42) of day 1 of a month when the grid's first column is `startOfWeek`.
int firstCell(int year, int month, int startOfWeek);

// Week number of a date; 0 when it cannot be computed. No wrap into week 1 of the next year.
int weekNumber(int date, int startOfWeek, int firstWeekMinDays);

// `weekEndDays` consecutive weekdays from `startOfWeekEnd` (1 = Monday), wrapping after Sunday.
bool isWeekendDay(int date, int startOfWeekEnd, int weekEndDays);

// Distances in days of the moves, from the displayed year, month and day.
int monthBackDistance(int year, int month, int day);
int monthForwardDistance(int year, int month, int day);
// To the same day and month `years` away (+1 or -1), on the month's last day when too short.
int yearStepDistance(int year, int month, int day, int years);

// The year offered by item 0..11 of the year menu: Y-21, Y-9, Y-7 ... Y+9, Y+21.
int popupYear(int year, int item);

} // namespace festorin::calendar
