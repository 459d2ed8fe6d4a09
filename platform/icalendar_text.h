#pragma once
// Calendar events as an iCalendar file (RFC 5545), written by libical.

#include "core/calendar_events.h"
#include "core/clock.h"

#include <string>
#include <vector>

namespace festorin::platform {

// A VCALENDAR of all-day VEVENTs (DTSTART;VALUE=DATE, DTEND the day after), yearly ones with
// RRULE:FREQ=YEARLY, 29 February with BYMONTH=2;BYMONTHDAY=-1. `localNow` (the clock's local
// time) gives every event's DTSTAMP in UTC.
std::string icalendarText(const std::vector<CalendarEvent>& events, DateTime localNow);

} // namespace festorin::platform
