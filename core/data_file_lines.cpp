#include "core/data_file_lines.h"

#include <algorithm>

namespace festorin {
namespace {

constexpr char kEndOfText = 26;

bool isLineEnd(char c) {
  return c == '\r' || c == '\n';
}

} // namespace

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
