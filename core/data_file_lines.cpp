#include "core/data_file_lines.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

namespace festorin {
namespace {

constexpr char kEndOfText = 26;

constexpr std::uint64_t kLowBits = 0x7F7F7F7F7F7F7F7Full;
constexpr std::uint64_t kHighBits = 0x8080808080808080ull;
constexpr std::uint64_t kEveryByte = 0x0101010101010101ull;

// One in each of the eight bytes of `word` that is `c`, else zero: a byte of the xor is zero
// exactly there, and adding 0x7F to its low bits without carry sets its high bit everywhere else.
std::uint64_t bytesEqual(std::uint64_t word, char c) {
  const std::uint64_t x = word ^ (kEveryByte * static_cast<unsigned char>(c));
  return (~(((x & kLowBits) + kLowBits) | x) & kHighBits) >> 7;
}

// The sum of the eight byte counts.
std::size_t sumOfBytes(std::uint64_t counts) {
  constexpr std::uint64_t kByteInPair = 0x00FF00FF00FF00FFull;
  const std::uint64_t pairs = (counts & kByteInPair) + (counts >> 8 & kByteInPair);
  return static_cast<std::size_t>(pairs * 0x0001000100010001ull >> 48);
}

} // namespace

LineEndCounts countLineEnds(std::string_view text) {
  // Each byte of the counters counts up to 255 words before it is summed.
  constexpr std::size_t kWordsPerSum = 255;
  LineEndCounts counts;
  std::size_t at = 0;
  while (at + 8 <= text.size()) {
    std::uint64_t feeds = 0, returns = 0;
    for (std::size_t words = 0; words < kWordsPerSum && at + 8 <= text.size(); ++words, at += 8) {
      std::uint64_t word;
      std::memcpy(&word, text.data() + at, 8);
      feeds += bytesEqual(word, '\n');
      returns += bytesEqual(word, '\r');
    }
    counts.feeds += sumOfBytes(feeds);
    counts.returns += sumOfBytes(returns);
  }
  for (; at < text.size(); ++at) {
    counts.feeds += text[at] == '\n';
    counts.returns += text[at] == '\r';
  }
  return counts;
}

std::size_t countLines(std::string_view text) {
  // A line begins at a byte that is no line end after a line end or at the start. In each word
  // the line ends are marked, and the marks moved one byte on meet the bytes after them; in
  // memory order the first byte of a word is its lowest on this machine.
  static_assert(std::endian::native == std::endian::little);
  constexpr std::size_t kWordsPerSum = 255;
  std::size_t lines = 0;
  std::uint64_t endBefore = 1; // the start counts as a line end before the first byte
  std::size_t at = 0;
  while (at + 8 <= text.size()) {
    std::uint64_t starts = 0;
    for (std::size_t words = 0; words < kWordsPerSum && at + 8 <= text.size(); ++words, at += 8) {
      std::uint64_t word;
      std::memcpy(&word, text.data() + at, 8);
      const std::uint64_t ends = bytesEqual(word, '\n') | bytesEqual(word, '\r');
      starts += (ends << 8 | endBefore) & ~ends & kEveryByte;
      endBefore = ends >> 56;
    }
    lines += sumOfBytes(starts);
  }
  for (; at < text.size(); ++at) {
    const bool end = isLineEnd(text[at]);
    lines += endBefore && !end;
    endBefore = end;
  }
  return lines;
}

std::string_view dataFileText(std::string_view bytes) {
  return bytes.substr(0, bytes.find(kEndOfText));
}

bool endsLineOrText(char c) {
  return isLineEnd(c) || c == kEndOfText;
}

std::size_t DataFileLines::nextOf(char c, std::size_t& found, std::size_t from) const {
  if (found < from)
    found = text_.find(c, from); // npos, once there is none left, is never passed
  return found;
}

bool DataFileLines::next(std::string_view& line) {
  while (position_ < text_.size() && isLineEnd(text_[position_]))
    ++position_;
  if (position_ >= text_.size())
    return false;
  const std::size_t end =
      std::min(nextOf('\r', nextReturn_, position_), nextOf('\n', nextFeed_, position_));
  line = text_.substr(position_, end - position_);
  position_ = end == std::string_view::npos ? text_.size() : end + 1;
  return true;
}

std::string_view LineFields::next() {
  const std::size_t tab = rest_.find('\t');
  if (tab == std::string_view::npos) {
    const std::string_view field = rest_;
    rest_ = {};
    return field;
  }
  const std::string_view field = rest_.substr(0, tab);
  rest_.remove_prefix(tab + 1);
  return field;
}

} // namespace festorin
