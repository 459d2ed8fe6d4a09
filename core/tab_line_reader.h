#pragma once
// Reads tab-separated lines from a text held whole in memory: a line feed counts as a carriage
// return of its own, the byte 26 (Ctrl+Z) ends the text. Works on Windows-1252 bytes and on
// UTF-8 alike, since only ASCII bytes delimit.

#include <cstddef>
#include <string_view>

namespace festorin {

class TabLineReader {
public:
  explicit TabLineReader(std::string_view text);

  // Nothing is left to read.
  bool atEnd() const { return pos_ >= text_.size(); }
  // The current line up to its end, without consuming it.
  std::string_view peekLine() const;
  // The text up to the next tab (which is consumed) or up to the line's end (which is not);
  // after the last field of a line every further field is empty.
  std::string_view nextField();
  // Past the next line end and every line end that follows it, so empty lines are dropped.
  void nextLine();

private:
  std::size_t lineEnd() const;

  std::string_view text_;
  std::size_t pos_ = 0;
};

} // namespace festorin
