/*
 * Walks one position through a text that it views but does not own, so the text must outlive the
 * reader and the fields it gave out.
 */
#include "core/tab_line_reader.h"

namespace festorin {
namespace {

constexpr char kEndOfText = 26;

bool isLineEnd(char c) {
  return c == '\r' || c == '\n';
}

} // namespace

TabLineReader::TabLineReader(std::string_view text)
    : text_(text.substr(0, text.find(kEndOfText))) {}

std::size_t TabLineReader::lineEnd() const {
  std::size_t end = pos_;
  while (end < text_.size() && !isLineEnd(text_[end]))
    ++end;
  return end;
}

std::string_view TabLineReader::peekLine() const {
  return text_.substr(pos_, lineEnd() - pos_);
}

std::string_view TabLineReader::nextField() {
  const std::size_t start = pos_;
  while (pos_ < text_.size() && text_[pos_] != '\t' && !isLineEnd(text_[pos_]))
    ++pos_;
  const std::string_view field = text_.substr(start, pos_ - start);
  if (pos_ < text_.size() && text_[pos_] == '\t')
    ++pos_;
  return field;
}

void TabLineReader::nextLine() {
  pos_ = lineEnd();
  // Line ends before the first line are skipped here too, not earlier: "\nA" first shows an empty
  // line.
  while (pos_ < text_.size() && isLineEnd(text_[pos_]))
    ++pos_;
}

} // namespace festorin
