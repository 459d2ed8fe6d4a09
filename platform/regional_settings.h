#pragma once
// The user's regional settings from the locale of the environment (LC_ALL, LC_TIME, LANG).

#include "core/regional_settings.h"

#include <string_view>

namespace festorin::platform {

// Short date pattern, date separator, names and week rules of the user's locale.
RegionalSettings readRegionalSettings();

// The date separator of a short date pattern: its first character that is no letter or digit;
// "." when it has none.
std::string dateSeparatorOf(std::string_view pattern);

// Days of the new year that week 1 must hold, from the C library's locale data (1 when the
// locale cannot be loaded).
int localeFirstWeekMinDays();

} // namespace festorin::platform
