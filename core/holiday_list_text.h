#pragma once
// The month's holidays as the one paragraph under the calendar, and its lines for a given width.

#include "core/month_marks.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace festorin {

// The items joined by "; "; empty for no items.
std::string holidayListText(const std::vector<HolidayItem>& items);

// Width of a text in the view's font, in pixels.
using TextWidth = std::function<int(std::string_view)>;

// The paragraph broken into lines no wider than `width` where that can be done: lines break at
// blanks only, so a day number (held to its name by a non-breaking blank) never ends a line while
// its name begins the next; the break goes before the day number instead. A word wider than the
// whole line gets a line of its own.
std::vector<std::string> holidayListLines(std::string_view paragraph, int width,
                                          const TextWidth& textWidth);

} // namespace festorin
