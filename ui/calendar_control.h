#pragma once
// The control in calendar's place on the main window.

#include "calendar/widget/month_calendar.h"

namespace festorin::ui {

using CalendarControl = festorin::calendar::MonthCalendar;

} // namespace festorin::ui
