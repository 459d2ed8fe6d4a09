#pragma once
// Upper case as the locale gives it for every letter the table can hold (ASCII, Latin-1 and the
// letters Windows-1252 adds), one character for one of the same byte length: "ß" and "µ" stay
// as they are, so offsets found in the upper-cased text are offsets in the original. Other
// characters are unchanged.

#include <string>
#include <string_view>

namespace festorin {

std::string upperCase(std::string_view utf8);

} // namespace festorin
