#include "core/upper_case.h"

namespace festorin {

std::string upperCase(std::string_view utf8) {
  std::string out(utf8);
  // Every lower-case letter concerned is ASCII or a two-byte sequence led by 0xC3 or 0xC5; lead
  // bytes never occur as continuation bytes, so a byte scan cannot split a character.
  for (std::size_t i = 0; i < out.size(); ++i) {
    const auto b = static_cast<unsigned char>(out[i]);
    if (b >= 'a' && b <= 'z') {
      out[i] = static_cast<char>(b - 0x20);
      continue;
    }
    if (i + 1 >= out.size())
      break;
    const auto next = static_cast<unsigned char>(out[i + 1]);
    if (b == 0xC3) {
      if (next >= 0xA0 && next <= 0xBE && next != 0xB7) { // à..þ without ÷
        out[i + 1] = static_cast<char>(next - 0x20);
      } else if (next == 0xBF) { // ÿ -> Ÿ (U+0178)
        out[i] = static_cast<char>(0xC5);
        out[i + 1] = static_cast<char>(0xB8);
      }
      ++i;
    } else if (b == 0xC5) {
      if (next == 0xA1 || next == 0x93 || next == 0xBE) // š œ ž
        out[i + 1] = static_cast<char>(next - 1);
      ++i;
    }
  }
  return out;
}

} // namespace festorin
