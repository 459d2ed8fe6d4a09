/*
 * Collects the user's date pattern, names and week rules into one RegionalSettings. Qt's system
 * locale supplies all but the minimum length of week 1, which is read from the C library. The rest
 * is renumbering, since Qt counts weekdays from Monday.
 */
#include "platform/regional_settings.h"

#include <QLocale>
#include <QString>
#include <langinfo.h>
#include <locale.h>

namespace festorin::platform {

std::string dateSeparatorOf(std::string_view pattern) {
  const std::string_view separator = separatorIn(pattern);
  return separator.empty() ? "." : std::string(separator);
}

int localeFirstWeekMinDays() {
  // A locale object of its own: the answer does not depend on whether setlocale() has run.
  const locale_t locale = newlocale(LC_TIME_MASK, "", nullptr);
  // Loading fails when the environment names a locale that is not installed.
  if (locale == nullptr)
    return 1;
  // This item is a number held in the first byte, not text. It must be read before freelocale,
  // because the pointer leads into the locale's own data.
  const int days = static_cast<unsigned char>(*nl_langinfo_l(_NL_TIME_WEEK_1STWEEK, locale));
  freelocale(locale);
  return days >= 1 && days <= 7 ? days : 1;
}

RegionalSettings readRegionalSettings() {
  const QLocale locale = QLocale::system();
  RegionalSettings settings;
  settings.shortDatePattern = locale.dateFormat(QLocale::ShortFormat).toStdString();
  settings.dateSeparator = dateSeparatorOf(settings.shortDatePattern);
  for (int m = 1; m <= 12; ++m) {
    settings.names.shortMonths[m - 1] =
        locale.standaloneMonthName(m, QLocale::ShortFormat).toStdString();
    settings.names.longMonths[m - 1] =
        locale.standaloneMonthName(m, QLocale::LongFormat).toStdString();
  }
  // Qt counts 1 = Monday ... 7 = Sunday; the names are kept Sunday first.
  for (int qtDay = 1; qtDay <= 7; ++qtDay) {
    // Sunday, 7 in Qt, becomes index 0, while Monday stays 1 and Saturday 6.
    const std::size_t index = static_cast<std::size_t>(qtDay % 7);
    settings.names.shortWeekdays[index] =
        locale.standaloneDayName(qtDay, QLocale::ShortFormat).toStdString();
    settings.names.longWeekdays[index] =
        locale.standaloneDayName(qtDay, QLocale::LongFormat).toStdString();
  }
  // Here the count is 1 = Sunday: Qt's Monday (1) becomes 2 and its Sunday (7) becomes 1.
  settings.firstDayOfWeek = static_cast<int>(locale.firstDayOfWeek()) % 7 + 1;
  settings.firstWeekMinDays = localeFirstWeekMinDays();
  return settings;
}

} // namespace festorin::platform
