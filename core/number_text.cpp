/*
 * Reads 32-bit numbers in decimal or hexadecimal and pads text to a width. parseNumber moves one
 * position past blanks, sign and base prefix and takes all the rest as digits, so even a trailing
 * blank makes the text no number.
 */
#include "core/number_text.h"

namespace festorin {
namespace {

int hexDigit(char c) {
  if (c >= '0' && c <= '9')
    return c - '0';
  if (c >= 'a' && c <= 'f')
    return c - 'a' + 10;
  if (c >= 'A' && c <= 'F')
    return c - 'A' + 10;
  return -1;
}

} // namespace

std::optional<std::int32_t> parseNumber(std::string_view text) {
  std::size_t pos = text.find_first_not_of(' ');
  if (pos == std::string_view::npos)
    return std::nullopt;
  bool negative = false;
  if (text[pos] == '+' || text[pos] == '-') {
    negative = text[pos] == '-';
    ++pos;
  }
  bool hex = false;
  if (pos < text.size() && (text[pos] == '$' || text[pos] == 'x' || text[pos] == 'X')) {
    hex = true;
    ++pos;
  } else if (pos + 1 < text.size() && text[pos] == '0' &&
             (text[pos + 1] == 'x' || text[pos + 1] == 'X')) {
    hex = true;
    pos += 2;
  }
  // A sign or prefix alone, such as "-" or "$", is no number; a plain "0" has no prefix and still
  // reaches the loop.
  if (pos == text.size())
    return std::nullopt;

  // Accumulated in 64 bits and stopped as soon as no 32-bit value can follow.
  const std::uint64_t limit = hex ? 0xFFFFFFFFu : (negative ? 2147483648u : 2147483647u);
  std::uint64_t value = 0;
  for (; pos < text.size(); ++pos) {
    const int digit =
        hex ? hexDigit(text[pos]) : (text[pos] >= '0' && text[pos] <= '9' ? text[pos] - '0' : -1);
    if (digit < 0)
      return std::nullopt;
    // The value is within the limit before this step, so the product fits in 64 bits.
    value = value * (hex ? 16 : 10) + static_cast<std::uint64_t>(digit);
    if (value > limit)
      return std::nullopt;
  }
  // Unsigned arithmetic wraps, which gives the two's complement pattern for both bases.
  std::uint32_t bits = static_cast<std::uint32_t>(value);
  // "-2147483648" maps to itself, the lowest value, and "-$FFFFFFFF" gives 1.
  if (negative)
    bits = 0u - bits;
  return static_cast<std::int32_t>(bits);
}

std::string rightAligned(std::string_view text, std::size_t width) {
  std::string out;
  if (text.size() < width)
    out.assign(width - text.size(), ' ');
  out.append(text);
  return out;
}

} // namespace festorin
