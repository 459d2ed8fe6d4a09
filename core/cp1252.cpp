#include "core/cp1252.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace festorin {
namespace {

// Code points of the bytes 0x80 to 0x9F.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

template <typename Word> Word load(const char* bytes) {
  Word word;
  std::memcpy(&word, bytes, sizeof word);
  return word;
}

// Most texts are ASCII throughout: their bytes are tested a word at a time, the last word
// overlapping the one before, so that the test needs no loop over single bytes.
bool isAscii(std::string_view bytes) {
  const char* const data = bytes.data();
  const std::size_t size = bytes.size();
  if (size >= 8) {
    std::uint64_t all = load<std::uint64_t>(data + size - 8);
    for (std::size_t at = 0; at + 8 <= size; at += 8)
      all |= load<std::uint64_t>(data + at);
    return (all & 0x8080808080808080u) == 0;
  }
  if (size >= 4)
    return ((load<std::uint32_t>(data) | load<std::uint32_t>(data + size - 4)) & 0x80808080u) == 0;
  unsigned all = 0;
  for (const char c : bytes)
    all |= static_cast<std::uint8_t>(c);
  return all < 0x80;
}

// A code point from 0x80 to 0xFFFF; returns the position after it.
char* writeUtf8(char* out, char32_t c) {
  if (c < 0x800) {
    *out++ = static_cast<char>(0xC0 | (c >> 6));
  } else {
    *out++ = static_cast<char>(0xE0 | (c >> 12));
    *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
  }
  *out++ = static_cast<char>(0x80 | (c & 0x3F));
  return out;
}

// Decodes one code point at `pos`, advancing it; returns -1 for an invalid sequence (one byte
// consumed).
long decodeUtf8(std::string_view s, std::size_t& pos) {
  const auto b0 = static_cast<std::uint8_t>(s[pos]);
  if (b0 < 0x80) {
    ++pos;
    return b0;
  }
  int length = 0;
  char32_t c = 0;
  char32_t minimum = 0;
  if ((b0 & 0xE0) == 0xC0) {
    length = 2;
    c = b0 & 0x1F;
    minimum = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    length = 3;
    c = b0 & 0x0F;
    minimum = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    length = 4;
    c = b0 & 0x07;
    minimum = 0x10000;
  } else {
    ++pos;
    return -1;
  }
  if (pos + length > s.size()) {
    ++pos;
    return -1;
  }
  for (int i = 1; i < length; ++i) {
    const auto b = static_cast<std::uint8_t>(s[pos + i]);
    if ((b & 0xC0) != 0x80) {
      ++pos;
      return -1;
    }
    c = (c << 6) | (b & 0x3F);
  }
  if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
    ++pos;
    return -1;
  }
  pos += length;
  return static_cast<long>(c);
}

// A control character other than the tab and the line ends, which saving turns into blanks: a
// Ctrl-Z would end the file on reading, the others have no place in a cell either.
bool isStrayControl(long c) {
  return c >= 0 && c < 0x20 && c != '\t' && c != '\r' && c != '\n';
}

// The Windows-1252 byte of a code point, or -1.
int cp1252Byte(long c) {
  if (c < 0)
    return -1;
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
    return static_cast<int>(c);
  for (std::size_t i = 0; i < kHighControls.size(); ++i)
    if (kHighControls[i] == static_cast<char32_t>(c))
      return static_cast<int>(0x80 + i);
  return -1;
}

} // namespace

std::string cp1252ToUtf8(std::string_view bytes) {
  std::string out;
  assignCp1252ToUtf8(out, bytes);
  return out;
}

std::size_t utf8SizeOfCp1252(std::string_view bytes) {
  // Every byte from 0x80 up takes two bytes, a few of 0x80 to 0x9F three. Eight bytes at a
  // time: their high bits count the bytes from 0x80 up, and only a word holding one of 0x80 to
  // 0x9F (high bit set, the next two clear) is looked at byte by byte.
  constexpr std::uint64_t kHigh = 0x8080808080808080u;
  std::size_t size = bytes.size();
  std::size_t at = 0;
  for (; at + 8 <= bytes.size(); at += 8) {
    const std::uint64_t word = load<std::uint64_t>(bytes.data() + at);
    // The high bits moved to each byte's lowest bit and summed into the top byte.
    size += static_cast<std::size_t>(((word & kHigh) >> 7) * 0x0101010101010101u >> 56);
    if (word & ~(word << 1) & ~(word << 2) & kHigh)
      for (std::size_t i = at; i < at + 8; ++i) {
        const auto b = static_cast<std::uint8_t>(bytes[i]);
        size += b >= 0x80 && b < 0xA0 && kHighControls[b - 0x80] >= 0x800;
      }
  }
  for (; at < bytes.size(); ++at) {
    const auto b = static_cast<std::uint8_t>(bytes[at]);
    if (b >= 0x80)
      size += b >= 0xA0 || kHighControls[b - 0x80] < 0x800 ? 1 : 2;
  }
  return size;
}

void assignCp1252ToUtf8(std::string& out, std::string_view bytes) {
  out.clear();
  appendCp1252ToUtf8(out, bytes);
}

void appendCp1252ToUtf8(std::string& out, std::string_view bytes) {
  // Most texts are ASCII, which one pass tells.
  if (isAscii(bytes)) {
    out.append(bytes);
    return;
  }
  const std::size_t start = out.size();
  out.resize(start + utf8SizeOfCp1252(bytes));
  writeCp1252AsUtf8(bytes, out.data() + start);
}

char* writeCp1252AsUtf8(std::string_view bytes, char* out) {
  std::size_t at = 0;
  const auto decode = [&](std::size_t end) {
    for (; at < end; ++at) {
      const auto b = static_cast<std::uint8_t>(bytes[at]);
      if (b < 0x80)
        *out++ = static_cast<char>(b);
      else
        out = writeUtf8(out, b < 0xA0 ? kHighControls[b - 0x80] : b);
    }
  };
  // Words without a byte from 0x80 up are copied whole.
  while (at + 8 <= bytes.size()) {
    if (load<std::uint64_t>(bytes.data() + at) & 0x8080808080808080u) {
      decode(at + 8);
    } else {
      std::memcpy(out, bytes.data() + at, 8);
      out += 8;
      at += 8;
    }
  }
  decode(bytes.size());
  return out;
}

std::string utf8ToCp1252(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    if (static_cast<std::uint8_t>(utf8[pos]) < 0x80) {
      out.push_back(utf8[pos++]);
      continue;
    }
    const int b = cp1252Byte(decodeUtf8(utf8, pos));
    out.push_back(b < 0 ? '?' : static_cast<char>(b));
  }
  return out;
}

std::string toStorableText(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    const std::size_t start = pos;
    const long c = decodeUtf8(utf8, pos);
    if (cp1252Byte(c) < 0 || isStrayControl(c))
      out.push_back('?');
    else
      out.append(utf8.substr(start, pos - start));
  }
  return out;
}

bool isValidUtf8(std::string_view text) {
  std::size_t pos = 0;
  while (pos < text.size())
    if (decodeUtf8(text, pos) < 0)
      return false;
  return true;
}

std::size_t characterCount(std::string_view utf8) {
  std::size_t count = 0;
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    decodeUtf8(utf8, pos);
    ++count;
  }
  return count;
}

std::string_view leftCharacters(std::string_view utf8, std::size_t count) {
  std::size_t pos = 0;
  for (std::size_t n = 0; n < count && pos < utf8.size(); ++n)
    decodeUtf8(utf8, pos);
  return utf8.substr(0, pos);
}

} // namespace festorin
