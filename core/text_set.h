#pragma once
// Which texts a pass over many cells has seen, for work done once per distinct text. The texts
// are kept in one buffer and found by their hash, so a pass over a million cells allocates a
// few times, not once per text.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace festorin {

class TextSet {
public:
  // Room for about that many distinct texts before the set grows.
  explicit TextSet(std::size_t expected = 0);

  // True when the text was not in the set; it is now.
  bool insert(std::string_view text);
  std::size_t size() const { return count_; }

private:
  struct Slot {
    std::uint64_t hash = 0;
    std::size_t offset = 0;
    std::size_t length = kUnused;
  };
  static constexpr std::size_t kUnused = SIZE_MAX;

  std::size_t home(std::uint64_t hash) const { return hash & (slots_.size() - 1); }
  void grow();

  std::vector<Slot> slots_; // a power of two, at most half used
  std::string texts_;
  std::size_t count_ = 0;
};

} // namespace festorin
