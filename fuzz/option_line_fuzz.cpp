// Option lines as the private file's reader hands them over, one by one. Whatever they set,
// the lines written back must read back to the same settings and be written the same again.

#include "core/clock.h"
#include "core/date_format.h"
#include "core/day_number.h"
#include "core/settings.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace festorin;

namespace {

DateNames names() {
  DateNames n;
  for (int i = 0; i < 12; ++i)
    n.shortMonths[i] = n.longMonths[i] = "M" + std::to_string(i + 1);
  for (int i = 0; i < 7; ++i)
    n.shortWeekdays[i] = n.longWeekdays[i] = "W" + std::to_string(i + 1);
  return n;
}

const FixedClock& clock() {
  static const FixedClock c(dayNumber(2001, 6, 1));
  return c;
}

DateFormat freshFormat() {
  DateFormat format(clock(), names());
  format.initDateFormat("dd.MM.yy", ".");
  return format;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  if (const std::size_t end = text.find('\x1a'); end != std::string_view::npos)
    text = text.substr(0, end); // the reader stops at Ctrl-Z

  Settings settings;
  DateFormat format = freshFormat();
  while (!text.empty()) {
    const std::size_t end = text.find_first_of("\r\n");
    applyOptionLine(text.substr(0, end), settings, format);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
  }

  const std::vector<std::string> written = optionLines(settings, format);
  Settings back;
  DateFormat backFormat = freshFormat();
  for (const std::string& line : written)
    if (!applyOptionLine(line, back, backFormat))
      std::abort();
  if (!(back == settings) || optionLines(back, backFormat) != written)
    std::abort();
  return 0;
}
