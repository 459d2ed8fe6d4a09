#include "calendar/widget/regional_week.h"

#include <QLocale>
#include <langinfo.h>

namespace festorin::calendar {

int regionalFirstDayDigit() {
  return int(QLocale::system().firstDayOfWeek()) - 1; // Qt counts Monday = 1
}

int regionalFirstWeekDigit() {
  // glibc gives the least days of week 1 as a number in the first byte.
  const char* days = nl_langinfo(_NL_TIME_WEEK_1STWEEK);
  switch (days ? *days : 0) {
  case 7:
    return 1;
  case 4:
    return 2;
  default:
    return 0;
  }
}

} // namespace festorin::calendar
