/*
 * Joins the month's holidays into one paragraph and fills lines with its words greedily, measuring
 * with the caller's textWidth.
 */
#include "core/holiday_list_text.h"

namespace festorin {

std::string holidayListText(const std::vector<HolidayItem>& items) {
  std::string text;
  for (const HolidayItem& item : items) {
    if (!text.empty())
      text += "; ";
    text += item.text;
  }
  return text;
}

std::vector<std::string> holidayListLines(std::string_view paragraph, int width,
                                          const TextWidth& textWidth) {
  std::vector<std::string> lines;
  std::string line;
  std::size_t start = 0;
  // An empty paragraph makes one pass with an empty word and gives no line.
  while (start <= paragraph.size()) {
    std::size_t end = paragraph.find(' ', start);
    if (end == std::string_view::npos)
      end = paragraph.size();
    const std::string_view word = paragraph.substr(start, end - start);
    if (line.empty()) {
      line = word;
    } else {
      std::string longer = line + ' ';
      longer += word;
      // At 10 pixels a character and width 70, "aa bbb" (60) stays on one line, while a following
      // "cc" (90) starts the next.
      if (textWidth(longer) <= width) {
        line = std::move(longer);
      } else {
        lines.push_back(std::move(line));
        line = word;
      }
    }
    start = end + 1;
  }
  if (!line.empty())
    lines.push_back(std::move(line));
  return lines;
}

} // namespace festorin
