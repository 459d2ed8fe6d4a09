#pragma once
// One report font and its text form in the settings: size in 4 characters, colour in 10, style
// in 4, then the name.

#include <cstdint>
#include <string>
#include <string_view>

namespace festorin {

enum FontStyle : std::uint8_t {
  FontBold = 1,
  FontItalic = 2,
  FontUnderline = 4,
  FontStrikeOut = 8,
};

struct ReportFont {
  std::int32_t size = 0;  // points
  std::int32_t color = 0; // red in the lowest byte; a system colour has the top bit set
  std::uint8_t style = 0; // FontStyle bits
  std::string name;
  friend bool operator==(const ReportFont&, const ReportFont&) = default;
};

// Every part stays inside its fixed columns, so the text always reads back: a colour too wide
// for ten decimal characters (a system colour) is written as "$" and eight hexadecimal digits,
// and a size beyond -999..9999 is written as the nearest of these bounds.
std::string reportFontText(const ReportFont& font);

// Size, colour and style from characters 1-4, 5-14 and 15-18, each only while the parts before
// it converted; the name from character 19 on, only when the text has at least 20 characters.
void readReportFontText(std::string_view text, ReportFont& font);

} // namespace festorin
