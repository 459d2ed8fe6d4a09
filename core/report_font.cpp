/*
 * Converts a report font to and from a text with fixed columns for size, colour and style and the
 * name behind them. Writing keeps the numbers inside their columns, and reading cuts the same
 * columns by character count, so both directions depend on the same width constants.
 */
#include "core/report_font.h"

#include "core/cp1252.h"
#include "core/number_text.h"

#include <algorithm>
#include <cstdio>

namespace festorin {
namespace {

constexpr std::size_t kSizeWidth = 4;
constexpr std::size_t kColorWidth = 10;
constexpr std::size_t kStyleWidth = 4;
constexpr std::size_t kNameStart = kSizeWidth + kColorWidth + kStyleWidth;
constexpr std::size_t kShortestWithName = kNameStart + 2;

std::string colorField(std::int32_t color) {
  std::string text = std::to_string(color);
  if (text.size() > kColorWidth) {
    // The colour -2147483643 takes 11 characters, one too many for the column; the same bits
    // written as $80000005 take 9.
    char hex[16];
    std::snprintf(hex, sizeof hex, "$%08X",
                  static_cast<unsigned>(static_cast<std::uint32_t>(color)));
    text = hex;
  }
  return rightAligned(text, kColorWidth);
}

// Characters (not bytes) `start` to `start + count - 1`, counted from 0.
std::string_view characters(std::string_view text, std::size_t start, std::size_t count) {
  // The offset is the byte length of the skipped characters, because substr counts bytes while the
  // columns count characters.
  const std::string_view rest = text.substr(leftCharacters(text, start).size());
  return leftCharacters(rest, count);
}

} // namespace

std::string reportFontText(const ReportFont& font) {
  const std::int32_t size = std::clamp<std::int32_t>(font.size, -999, 9999);
  return rightAligned(std::to_string(size), kSizeWidth) + colorField(font.color) +
         rightAligned(std::to_string(font.style), kStyleWidth) + font.name;
}

// Parts are stored as they convert, so a bad colour leaves the new size beside the old colour,
// style and name.
void readReportFontText(std::string_view text, ReportFont& font) {
  const auto size = parseNumber(characters(text, 0, kSizeWidth));
  if (!size)
    return;
  font.size = *size;
  const auto color = parseNumber(characters(text, kSizeWidth, kColorWidth));
  if (!color)
    return;
  font.color = *color;
  const auto style = parseNumber(characters(text, kSizeWidth + kColorWidth, kStyleWidth));
  if (!style)
    return;
  // The cast keeps the low eight bits, so a stored 257 becomes 1.
  font.style = static_cast<std::uint8_t>(*style);
  if (characterCount(text) >= kShortestWithName)
    font.name = std::string(characters(text, kNameStart, text.size()));
}

} // namespace festorin
