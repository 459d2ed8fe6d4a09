#pragma once
// The text of a data file as lines and fields. The text ends at the first Ctrl-Z (byte 26); a
// carriage return, a line feed or both end a line, and empty lines are skipped wherever they
// stand. Lines and fields keep their Windows-1252 bytes, whatever their length.

#include <cstddef>
#include <string_view>

namespace festorin {

// The bytes up to the first Ctrl-Z.
std::string_view dataFileText(std::string_view bytes);

// How many line feeds and carriage returns a text holds, counted in one pass.
struct LineEndCounts {
  std::size_t feeds = 0;
  std::size_t returns = 0;
};
LineEndCounts countLineEnds(std::string_view text);

// How many lines DataFileLines gives of a text: the non-empty ones.
std::size_t countLines(std::string_view text);

inline bool isLineEnd(char c) {
  return c == '\r' || c == '\n';
}

// A carriage return, a line feed or a Ctrl-Z: a byte that must not stand inside a line written.
bool endsLineOrText(char c);

class DataFileLines {
public:
  explicit DataFileLines(std::string_view text)
      : text_(text), nextReturn_(text.find('\r')), nextFeed_(text.find('\n')) {}
  // The next non-empty line, without its line end; false at the end of the text.
  bool next(std::string_view& line);

private:
  // The next position of `c` at or after `from`, found again only once passed, so the text is
  // searched for each of the two line ends once in all.
  std::size_t nextOf(char c, std::size_t& found, std::size_t from) const;

  std::string_view text_;
  std::size_t position_ = 0;
  std::size_t nextReturn_;
  std::size_t nextFeed_;
};

// The fields of a line, each up to the next tab; after the last one every field is empty.
class LineFields {
public:
  explicit LineFields(std::string_view line) : rest_(line) {}
  std::string_view next();

private:
  std::string_view rest_;
};

} // namespace festorin
