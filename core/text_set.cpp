/*
 * A hash table with linear probing: a text starts at the slot its hash names and moves on,
 * wrapping round, until it meets itself or an unused slot.
 */
#include "core/text_set.h"

#include <algorithm>
#include <bit>
#include <functional>

namespace festorin {

// The mask in home() needs a power of two: 100 expected texts give 256 slots.
TextSet::TextSet(std::size_t expected)
    : slots_(std::bit_ceil(std::max<std::size_t>(16, expected * 2))) {}

bool TextSet::insert(std::string_view text) {
  const std::uint64_t hash = std::hash<std::string_view>{}(text);
  for (std::size_t i = home(hash);; i = (i + 1) & (slots_.size() - 1)) {
    Slot& slot = slots_[i];
    if (slot.length == kUnused) {
      slot = {hash, texts_.size(), text.size()};
      texts_.append(text);
      // Keeping half the slots unused guarantees that the probing ends. The ninth text turns 16
      // slots into 32.
      if (++count_ * 2 > slots_.size())
        grow();
      return true;
    }
    if (slot.hash == hash && std::string_view(texts_).substr(slot.offset, slot.length) == text)
      return false;
  }
}

void TextSet::grow() {
  std::vector<Slot> old(slots_.size() * 2);
  old.swap(slots_);
  for (const Slot& slot : old) {
    if (slot.length == kUnused)
      continue;
    // The texts are distinct already, so their stored hashes suffice.
    std::size_t i = home(slot.hash);
    while (slots_[i].length != kUnused)
      i = (i + 1) & (slots_.size() - 1);
    slots_[i] = slot;
  }
}

} // namespace festorin
