#pragma once
// The data files, export files and clipboard formats are Windows-1252; in memory every text is
// UTF-8. These convert at that boundary.

#include <cstddef>
#include <string>
#include <string_view>

namespace festorin {

// Every byte has a character: the five bytes Windows-1252 leaves undefined (0x81, 0x8D, 0x8F,
// 0x90, 0x9D) map to the C1 controls of the same value, so any file round-trips unchanged.
std::string cp1252ToUtf8(std::string_view bytes);
// The same into an existing string, which keeps its buffer when the text fits.
void assignCp1252ToUtf8(std::string& out, std::string_view bytes);
// The number of bytes cp1252ToUtf8 gives.
std::size_t utf8SizeOfCp1252(std::string_view bytes);
// The same after the text the string holds.
void appendCp1252ToUtf8(std::string& out, std::string_view bytes);
// The same into memory of utf8SizeOfCp1252(bytes) bytes at `out`; gives the end written.
char* writeCp1252AsUtf8(std::string_view bytes, char* out);

// Characters Windows-1252 cannot hold, and bytes that are not valid UTF-8, become "?".
std::string utf8ToCp1252(std::string_view utf8);

// The UTF-8 text as it will read back after a save: unrepresentable characters and control
// characters other than tab, carriage return and line feed become "?". Applied to text as it
// enters the table, so what the user sees is what is saved.
std::string toStorableText(std::string_view utf8);

// Whether every byte sequence is a well-formed UTF-8 character.
bool isValidUtf8(std::string_view text);

// Number of characters (code points) in UTF-8 text; invalid bytes count one each.
std::size_t characterCount(std::string_view utf8);

// The first `count` characters of UTF-8 text.
std::string_view leftCharacters(std::string_view utf8, std::size_t count);

} // namespace festorin
