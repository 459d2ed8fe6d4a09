/*
 * Builds a tree of libical components, one VEVENT per event under a VCALENDAR, and turns it into
 * text. The calendar takes over the events added to it, and they their properties, so freeing the
 * calendar frees them all. One time stamp, converted from local time to UTC before the loop,
 * serves all events.
 */
#include "platform/icalendar_text.h"

#include "core/command_line.h"

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <libical/ical.h>
#include <memory>

namespace festorin::platform {
namespace {

struct ComponentDeleter {
  void operator()(icalcomponent* component) const { icalcomponent_free(component); }
};

// Starting from the null date keeps the value marked as a date without a time of day.
icaltimetype dateValue(const CivilDate& date) {
  icaltimetype value = icaltime_null_date();
  value.year = date.year;
  value.month = date.month;
  value.day = date.day;
  return value;
}

icaltimetype utcStamp(DateTime localNow) {
  const int day = static_cast<int>(std::floor(localNow));
  const CivilDate date = civilDate(day);
  // The fraction of localNow is the time of day: .75 gives 64800 seconds, which is 18:00.
  const long seconds = std::lround((localNow - day) * 86400.0);
  std::tm local{};
  local.tm_year = date.year - 1900;
  local.tm_mon = date.month - 1;
  local.tm_mday = date.day;
  local.tm_sec = static_cast<int>(seconds); // mktime carries over into minutes and hours
  // With -1, mktime itself works out whether summer time applies.
  local.tm_isdst = -1;
  return icaltime_from_timet_with_zone(std::mktime(&local), 0, icaltimezone_get_utc_timezone());
}

icalrecurrencetype yearly(bool lastDayOfFebruary) {
  icalrecurrencetype rule;
  icalrecurrencetype_clear(&rule);
  rule.freq = ICAL_YEARLY_RECURRENCE;
  if (lastDayOfFebruary) {
    rule.by_month[0] = 2;
    // The marker ends the list of months, as it does the list of days below.
    rule.by_month[1] = ICAL_RECURRENCE_ARRAY_MAX;
    rule.by_month_day[0] = -1;
    rule.by_month_day[1] = ICAL_RECURRENCE_ARRAY_MAX;
  }
  return rule;
}

} // namespace

std::string icalendarText(const std::vector<CalendarEvent>& events, DateTime localNow) {
  const std::string productId = "-//Festorin//Festorin " + std::string(kProgramVersion) + "//DE";
  // The variadic arguments end at the null pointer; without it libical would read on past them.
  std::unique_ptr<icalcomponent, ComponentDeleter> calendar(
      icalcomponent_vanew(ICAL_VCALENDAR_COMPONENT, icalproperty_new_version("2.0"),
                          icalproperty_new_prodid(productId.c_str()),
                          icalproperty_new_calscale("GREGORIAN"), static_cast<void*>(nullptr)));
  const icaltimetype stamp = utcStamp(localNow);
  for (const CalendarEvent& event : events) {
    icalcomponent* vevent = icalcomponent_new_vevent();
    const icaltimetype start = dateValue(event.start);
    icaltimetype end = start;
    // DTEND is exclusive, so a one-day event ends on the next day; the adjustment carries over,
    // from 31 December to 1 January.
    icaltime_adjust(&end, 1, 0, 0, 0);
    icalcomponent_add_property(vevent, icalproperty_new_uid(event.uid.c_str()));
    icalcomponent_add_property(vevent, icalproperty_new_dtstamp(stamp));
    icalcomponent_add_property(vevent, icalproperty_new_dtstart(start));
    icalcomponent_add_property(vevent, icalproperty_new_dtend(end));
    if (event.repeat != CalendarEvent::Repeat::Once)
      icalcomponent_add_property(
          vevent,
          icalproperty_new_rrule(yearly(event.repeat == CalendarEvent::Repeat::LastDayOfFebruary)));
    icalcomponent_add_property(vevent, icalproperty_new_summary(event.summary.c_str()));
    // A birthday does not make its day busy.
    icalcomponent_add_property(vevent, icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT));
    icalcomponent_add_component(calendar.get(), vevent);
  }
  // The _r form returns memory that belongs to the caller, so it is freed once copied.
  char* text = icalcomponent_as_ical_string_r(calendar.get());
  std::string out(text ? text : "");
  std::free(text);
  return out;
}

} // namespace festorin::platform
