#pragma once
// What the benchmarks over a large table share: the offscreen application and the entries they
// fill the table with.

#include "bench/offscreen_application.h"
#include "core/entry_table.h"

#include <string>

namespace festorin::bench {

inline constexpr int kLargeTableEntries = 100'000;

// Entry i of a large table: group and private entries by turns, 977 different surnames.
inline Row largeTableEntry(int i) {
  Row row;
  row[ColFirstName] = "Vorname " + std::to_string(i);
  row[ColName] = "Name " + std::to_string(i % 977);
  row[ColDate] = "03.04.1970";
  row[ColCategory] = i % 2 ? "G" : "P";
  row[ColInternalDate] = "03.04.1970";
  return row;
}

} // namespace festorin::bench
