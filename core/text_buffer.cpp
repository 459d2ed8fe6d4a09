/*
 * Appends texts one after another to a single array and describes them by offset. Growing moves
 * the array, which ends views and pointers into it but leaves slices valid. Nothing is removed in
 * place: release() just counts waste, and compacting copies the used texts into another buffer
 * that is swapped in.
 */
#include "core/text_buffer.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <utility>

namespace festorin {
namespace {

constexpr std::size_t kLengthBytes = sizeof(std::uint32_t);

} // namespace

// A long text gives back its length bytes as well: 70000 bytes count as 70004.
void TextBuffer::release(TextSlice slice) {
  const std::size_t size = view(slice).size();
  wasted_ += size < TextSlice::kLong ? size : size + kLengthBytes;
}

void TextBuffer::checkSize() const {
  // Offsets are 32 bits: four gigabytes of text are far beyond the files the program reads.
  if (size_ > std::numeric_limits<std::uint32_t>::max())
    throw std::length_error("entry texts exceed four gigabytes");
}

TextSlice TextBuffer::sliceFrom(std::size_t start, std::size_t lengthBytes) const {
  checkSize();
  // The offset skips the length: a text of 70000 bytes appended at 100 has its length at 100 to
  // 103 and the slice's offset at 104.
  const std::size_t size = size_ - start - lengthBytes;
  return {static_cast<std::uint32_t>(start + lengthBytes),
          size < TextSlice::kLong ? static_cast<std::uint16_t>(size) : TextSlice::kLong};
}

void TextBuffer::reallocate(std::size_t capacity) {
  // new char[] leaves the bytes as they are: the pages beyond the size stay untouched.
  std::unique_ptr<char[]> larger(new char[capacity]);
  // A buffer never filled has a null pointer, which memcpy must not get even for zero bytes.
  if (size_)
    std::memcpy(larger.get(), bytes_.get(), size_);
  bytes_ = std::move(larger);
  capacity_ = capacity;
}

void TextBuffer::makeRoom(std::size_t more) {
  // With 90 of 100 bytes used, 50 more give a capacity of 200, while 300 more give 390.
  if (size_ + more > capacity_)
    reallocate(std::max(size_ + more, 2 * capacity_));
}

TextSlice TextBuffer::append(std::string_view text) {
  if (text.empty())
    return {};
  const std::size_t start = size_;
  const std::size_t lengthBytes = text.size() < TextSlice::kLong ? 0 : kLengthBytes;
  // The text may be a slice of this buffer, which growing moves.
  const bool own = text.data() >= bytes_.get() && text.data() < bytes_.get() + size_;
  // An offset survives the move; the view would point into freed memory.
  const std::size_t from = own ? offsetOf(text) : 0;
  makeRoom(lengthBytes + text.size());
  if (own)
    text = bytes(from, text.size());
  if (lengthBytes) {
    const auto size = static_cast<std::uint32_t>(text.size());
    // Copied bytewise because the position need not be aligned for a 32-bit number.
    std::memcpy(bytes_.get() + size_, &size, kLengthBytes);
    size_ += kLengthBytes;
  }
  std::memcpy(bytes_.get() + size_, text.data(), text.size());
  size_ += text.size();
  return sliceFrom(start, lengthBytes);
}

char* TextBuffer::appendSpace(std::size_t size) {
  makeRoom(size);
  // Taken after makeRoom(), which may move the array; the next growth ends this pointer too.
  char* space = bytes_.get() + size_;
  size_ += size;
  checkSize();
  return space;
}

void TextBuffer::reserve(std::size_t bytes) {
  if (bytes > capacity_)
    reallocate(bytes);
}

TextSlice TextBuffer::keep(TextSlice slice, TextBuffer& into) const {
  return into.append(view(slice));
}

void TextBuffer::swap(TextBuffer& other) noexcept {
  bytes_.swap(other.bytes_);
  std::swap(size_, other.size_);
  std::swap(capacity_, other.capacity_);
  std::swap(wasted_, other.wasted_);
}

} // namespace festorin
