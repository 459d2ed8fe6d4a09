#include "core/text_buffer.h"

#include "core/cp1252.h"

#include <limits>
#include <stdexcept>
#include <utility>

namespace festorin {

TextSlice TextBuffer::sliceFrom(std::size_t start) const {
  // Offsets are 32 bits: four gigabytes of text are far beyond the files the program reads.
  if (bytes_.size() > std::numeric_limits<std::uint32_t>::max())
    throw std::length_error("entry texts exceed four gigabytes");
  return {static_cast<std::uint32_t>(start), static_cast<std::uint32_t>(bytes_.size() - start)};
}

TextSlice TextBuffer::append(std::string_view text) {
  if (text.empty())
    return {};
  const std::size_t start = bytes_.size();
  // The text may be a slice of this buffer, which growing would move.
  if (text.data() >= bytes_.data() && text.data() < bytes_.data() + bytes_.size()) {
    const std::size_t from = static_cast<std::size_t>(text.data() - bytes_.data());
    bytes_.append(bytes_, from, text.size());
  } else {
    bytes_.append(text);
  }
  return sliceFrom(start);
}

TextSlice TextBuffer::appendCp1252(std::string_view bytes) {
  if (bytes.empty())
    return {};
  const std::size_t start = bytes_.size();
  appendCp1252ToUtf8(bytes_, bytes);
  return sliceFrom(start);
}

void TextBuffer::clear() {
  bytes_.clear();
  wasted_ = 0;
}

TextSlice TextBuffer::keep(TextSlice slice, TextBuffer& into) const {
  return into.append(view(slice));
}

void TextBuffer::swap(TextBuffer& other) noexcept {
  bytes_.swap(other.bytes_);
  std::swap(wasted_, other.wasted_);
}

} // namespace festorin
