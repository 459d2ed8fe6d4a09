/*
 * Both functions ask the platform layer at each call and keep no copy here.
 */
#include "calendar/widget/locale_week.h"

#include "platform/regional_settings.h"

namespace festorin::calendar {

int localeFirstDayOfWeek() {
  return platform::readRegionalSettings().firstDayOfWeek;
}

int localeFirstWeekMinDays() {
  return platform::localeFirstWeekMinDays();
}

} // namespace festorin::calendar
