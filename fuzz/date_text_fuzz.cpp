// Typed and imported date texts: reading never crashes, and whatever reads as a date shows and
// reads back as the same date, in each of a few usable patterns. The first byte picks the
// pattern.
#include "core/date_format.h"
#include "core/day_number.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace festorin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0)
    return 0;
  static const FixedClock clock(dayNumber(2001, 6, 15));
  static const char* const kPatterns[] = {"dd.MM.yyyy", "d.M.yy", "yyyy-MM-dd", "M/d/yyyy",
                                          "d. M. yyyy"};
  DateFormat format(clock, DateNames{});
  format.initDateFormat("dd.MM.yy", ".");
  const std::string pattern = kPatterns[data[0] % std::size(kPatterns)];
  format.setActive(pattern, format.separatorOf(pattern));
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

  format.internalToDisplay(text);
  const std::optional<std::string> read = format.displayToInternal(text);
  if (!read || text.empty())
    return 0;
  const std::string& internal = *read;
  const std::string shown = format.internalToDisplay(internal);
  // Two-digit years read back only inside their window of 100 years.
  const int year = std::atoi(internal.c_str() + 6);
  const bool inWindow = pattern != "d.M.yy" || year == 4 || (year >= 1951 && year <= 2050);
  if (internal.size() != 10 || shown.empty() ||
      (inWindow && format.displayToInternal(shown) != internal))
    std::abort();
  return 0;
}
