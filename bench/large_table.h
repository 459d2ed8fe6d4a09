#pragma once
// What the benchmarks over a large table share: a QApplication on the offscreen platform and
// the entries they fill the table with.

#include "core/entry_table.h"

#include <QApplication>
#include <string>

namespace festorin::bench {

inline constexpr int kLargeTableEntries = 100'000;

// The one application of a benchmark program, created on first use.
inline QApplication& offscreenApplication() {
  static int argc = 1;
  static char name[] = "festorin_bench";
  static char* argv[] = {name, nullptr};
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication app(argc, argv);
  return app;
}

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
