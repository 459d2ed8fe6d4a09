#pragma once
// The texts of all entries in one buffer: a cell is a slice of it, so a short text needs no
// allocation of its own. A text that changes is appended anew; the space of the old one counts
// as waste until the owner compacts the buffer.

#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>

namespace festorin {

// Six bytes: where the text begins and how long it is. A text of kLong bytes or more keeps its
// length in the four bytes before it.
class TextSlice {
public:
  static constexpr std::uint16_t kLong = 0xFFFF;

  TextSlice() = default;
  TextSlice(std::uint32_t offset, std::uint16_t size)
      : offsetLow_(static_cast<std::uint16_t>(offset)),
        offsetHigh_(static_cast<std::uint16_t>(offset >> 16)), size_(size) {}

  std::uint32_t offset() const { return std::uint32_t(offsetHigh_) << 16 | offsetLow_; }
  // The size, or kLong.
  std::uint16_t shortSize() const { return size_; }
  bool empty() const { return size_ == 0; }

private:
  std::uint16_t offsetLow_ = 0;
  std::uint16_t offsetHigh_ = 0;
  std::uint16_t size_ = 0;
};

class TextBuffer {
public:
  std::string_view view(TextSlice slice) const {
    const char* text = bytes_.get() + slice.offset();
    if (slice.shortSize() != TextSlice::kLong)
      return {text, slice.shortSize()};
    std::uint32_t size;
    std::memcpy(&size, text - sizeof size, sizeof size);
    return {text, size};
  }

  TextSlice append(std::string_view text);
  // Room for `size` more bytes at the end, which the caller writes before anything reads them
  // (several threads may write apart), to be cut into slices (sliceOf) while nothing else is
  // appended; what no slice takes is to be discarded. Memory not reserved before is not
  // touched here, so that the writers take its pages.
  char* appendSpace(std::size_t size);
  std::string_view bytes(std::size_t offset, std::size_t size) const {
    return {bytes_.get() + offset, size};
  }
  std::size_t offsetOf(std::string_view inBuffer) const {
    return static_cast<std::size_t>(inBuffer.data() - bytes_.get());
  }
  // The text of `size` (below TextSlice::kLong) bytes at `offset`, already in the buffer.
  TextSlice sliceOf(std::size_t offset, std::size_t size) const {
    return {static_cast<std::uint32_t>(offset), static_cast<std::uint16_t>(size)};
  }
  void discard(std::size_t bytes) { wasted_ += bytes; }
  // The slice's text is no longer used.
  void release(TextSlice slice);

  // Room for `bytes` in all, no more.
  void reserve(std::size_t bytes);
  std::size_t size() const { return size_; }
  std::size_t wasted() const { return wasted_; }

  // Compacting: the texts still used are appended to a new buffer one by one (keep()), which
  // then replaces this one.
  TextSlice keep(TextSlice slice, TextBuffer& into) const;
  void swap(TextBuffer& other) noexcept;

private:
  void checkSize() const;
  // The text appended from `start` on, which may begin with its length.
  TextSlice sliceFrom(std::size_t start, std::size_t lengthBytes) const;
  // Capacity for `more` bytes after the size, doubling as a string does.
  void makeRoom(std::size_t more);
  void reallocate(std::size_t capacity);

  // Not a std::string: growing one fills the new bytes with zeros first, in one thread.
  std::unique_ptr<char[]> bytes_;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;
  std::size_t wasted_ = 0;
};

} // namespace festorin
