#include "calendar/widget/locale_week.h"

#include "platform/regional_settings.h"

namespace festorin::calendar {

int LocaleFirstDayOfWeek() {
  return platform::readRegionalSettings().firstDayOfWeek;
}

int LocaleFirstWeekMinDays() {
  return platform::localeFirstWeekMinDays();
}

} // namespace festorin::calendar
