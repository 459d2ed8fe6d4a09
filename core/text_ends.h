#pragma once
// The ends of UTF-8 text: its first and last character, and the text without blanks around it.

#include <string_view>

namespace festorin {

inline bool isUtf8Continuation(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Empty for empty text.
inline std::string_view firstCharacter(std::string_view utf8) {
  if (utf8.empty())
    return {};
  std::size_t end = 1;
  if (static_cast<unsigned char>(utf8[0]) >= 0xC0)
    while (end < utf8.size() && end < 4 && isUtf8Continuation(utf8[end]))
      ++end;
  return utf8.substr(0, end);
}

inline std::string_view lastCharacter(std::string_view utf8) {
  if (utf8.empty())
    return {};
  std::size_t start = utf8.size() - 1;
  while (start > 0 && utf8.size() - start < 4 && isUtf8Continuation(utf8[start]))
    --start;
  if (static_cast<unsigned char>(utf8[start]) < 0xC0)
    start = utf8.size() - 1; // a stray continuation byte counts on its own
  return utf8.substr(start);
}

// The text without any of `blanks` (single-byte characters) at its start and end.
inline std::string_view trimmed(std::string_view text, std::string_view blanks) {
  const std::size_t first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos)
    return {};
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

} // namespace festorin
