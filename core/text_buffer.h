#pragma once
// The texts of all entries in one buffer: a cell is a slice of it, so a short text needs no
// allocation of its own. A text that changes is appended anew; the space of the old one counts
// as waste until the owner compacts the buffer.

#include <cstdint>
#include <string>
#include <string_view>

namespace festorin {

struct TextSlice {
  std::uint32_t offset = 0;
  std::uint32_t size = 0;
  bool empty() const { return size == 0; }
};

class TextBuffer {
public:
  std::string_view view(TextSlice slice) const {
    return {bytes_.data() + slice.offset, slice.size};
  }

  TextSlice append(std::string_view text);
  // Windows-1252 bytes, stored as UTF-8.
  TextSlice appendCp1252(std::string_view bytes);
  // The slice's text is no longer used.
  void release(TextSlice slice) { wasted_ += slice.size; }

  void reserve(std::size_t bytes) { bytes_.reserve(bytes); }
  std::size_t size() const { return bytes_.size(); }
  std::size_t wasted() const { return wasted_; }
  void clear();

  // Compacting: the texts still used are appended to a new buffer one by one (keep()), which
  // then replaces this one.
  TextSlice keep(TextSlice slice, TextBuffer& into) const;
  void swap(TextBuffer& other) noexcept;

private:
  TextSlice sliceFrom(std::size_t start) const;

  std::string bytes_;
  std::size_t wasted_ = 0;
};

} // namespace festorin
