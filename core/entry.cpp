/*
 * Packs a strict internal date into one number and back: "24.12.2023" becomes 20231224.
 */
#include "core/entry.h"

#include "core/internal_date.h"

namespace festorin {

std::int32_t packedDate(std::string_view internal) {
  int day, month, year;
  if (!splitStrictInternalDate(internal, day, month, year))
    return Entry::kDateAsText;
  return year * 10000 + month * 100 + day;
}

// Writes exactly ten characters and no terminating zero; kDateAsText must not be passed, as it has
// no digits to show.
void writePackedDate(std::int32_t date, char* out) {
  auto two = [](int n, char* at) {
    at[0] = static_cast<char>('0' + n / 10);
    at[1] = static_cast<char>('0' + n % 10);
  };
  two(date % 100, out);
  out[2] = '.';
  two(date / 100 % 100, out + 3);
  out[5] = '.';
  two(date / 1000000, out + 6);
  two(date / 10000 % 100, out + 8);
}

} // namespace festorin
