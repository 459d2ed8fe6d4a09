#pragma once
// The control in Calendar1's place on the main window.

#include "calendar/widget/tcalendar97.h"

namespace festorin::ui {

using CalendarControl = festorin::calendar::TCalendar97;

} // namespace festorin::ui
