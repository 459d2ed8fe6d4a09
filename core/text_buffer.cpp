#include "core/text_buffer.h"

#include "core/cp1252.h"

#include <cstring>
#include <limits>
#include <stdexcept>
#include <utility>

namespace festorin {
namespace {

constexpr std::size_t kLengthBytes = sizeof(std::uint32_t);

} // namespace

void TextBuffer::release(TextSlice slice) {
  const std::size_t size = view(slice).size();
  wasted_ += size < TextSlice::kLong ? size : size + kLengthBytes;
}

void TextBuffer::checkSize() const {
  // Offsets are 32 bits: four gigabytes of text are far beyond the files the program reads.
  if (bytes_.size() > std::numeric_limits<std::uint32_t>::max())
    throw std::length_error("entry texts exceed four gigabytes");
}

TextSlice TextBuffer::sliceFrom(std::size_t start, std::size_t lengthBytes) const {
  checkSize();
  const std::size_t size = bytes_.size() - start - lengthBytes;
  return {static_cast<std::uint32_t>(start + lengthBytes),
          size < TextSlice::kLong ? static_cast<std::uint16_t>(size) : TextSlice::kLong};
}

TextSlice TextBuffer::append(std::string_view text) {
  if (text.empty())
    return {};
  const std::size_t start = bytes_.size();
  const std::size_t lengthBytes = text.size() < TextSlice::kLong ? 0 : kLengthBytes;
  if (lengthBytes) {
    const auto size = static_cast<std::uint32_t>(text.size());
    bytes_.append(reinterpret_cast<const char*>(&size), kLengthBytes);
  }
  // The text may be a slice of this buffer, which growing would move.
  if (text.data() >= bytes_.data() && text.data() < bytes_.data() + bytes_.size()) {
    const std::size_t from = static_cast<std::size_t>(text.data() - bytes_.data());
    bytes_.append(bytes_, from, text.size());
  } else {
    bytes_.append(text);
  }
  return sliceFrom(start, lengthBytes);
}

void TextBuffer::appendText(std::string_view bytes, std::size_t utf8Size) {
  appendCp1252ToUtf8(bytes_, bytes, utf8Size);
  checkSize();
}

void TextBuffer::reserve(std::size_t bytes) {
  if (bytes <= bytes_.capacity())
    return;
  std::string larger;
  larger.reserve(bytes);
  larger.append(bytes_);
  bytes_.swap(larger);
}

TextSlice TextBuffer::keep(TextSlice slice, TextBuffer& into) const {
  return into.append(view(slice));
}

void TextBuffer::swap(TextBuffer& other) noexcept {
  bytes_.swap(other.bytes_);
  std::swap(wasted_, other.wasted_);
}

} // namespace festorin
