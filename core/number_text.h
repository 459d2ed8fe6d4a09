#pragma once
// Whole numbers as the data files hold them: option values, colour numbers, fixed-width fields.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace festorin {

// A 32-bit signed number: leading blanks, an optional sign, then decimal digits, or hexadecimal
// digits after "$", "x" or "0x" (either case). Nothing may follow. Hexadecimal reads as the 32-bit
// pattern, so "$8000000D" is -2147483635 (the form colour values take). Empty text, any other
// character, or a value outside the 32-bit range gives no number.
std::optional<std::int32_t> parseNumber(std::string_view text);

// The text right-aligned in `width` characters with leading blanks; longer text stays whole.
std::string rightAligned(std::string_view text, std::size_t width);

} // namespace festorin
