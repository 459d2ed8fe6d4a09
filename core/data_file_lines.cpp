#include "core/data_file_lines.h"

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

bool usesTabFormat(std::string_view text) {
  return text.find('\t') != std::string_view::npos;
}

bool DataFileLines::next(std::string_view& line) {
  std::size_t start = 0;
  while (start < rest_.size() && isLineEnd(rest_[start]))
    ++start;
  if (start == rest_.size()) {
    rest_ = {};
    return false;
  }
  const std::size_t end = rest_.find_first_of("\r\n", start);
  if (end == std::string_view::npos) {
    line = rest_.substr(start);
    rest_ = {};
  } else {
    line = rest_.substr(start, end - start);
    rest_.remove_prefix(end + 1);
  }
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
