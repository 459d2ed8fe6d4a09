/*
 * Checks which hint text and zone the grid reports for a pointer position, and when a new hint
 * replaces the one on show. The first test runs a table of positions through gridHint. The second
 * feeds one GridHintMemory a sequence of hints, so each answer there depends on the calls before
 * it.
 */
#include "core/grid_hints.h"

#include <gtest/gtest.h>

using festorin::gridHint;
using festorin::GridHint;
using festorin::GridHintMemory;
using festorin::GridPointer;

namespace {

struct HintCase {
  const char* name;
  // Column, row and x of the pointer, then left edge and width of its cell. With edge 95 and width
  // 64, x 98 is the last of the left border zone and x 156 the first of the right one.
  GridPointer pointer;
  bool markerShown;
  bool cellMode;
  const char* text;
  // Expected hint.col: the pointer's column, or -1 on a header's border zone and outside all
  // cells.
  int zoneCol;
};

// Column 2 of the header spans x 95 to 158 (left edge 95, width 64).
const HintCase kCases[] = {
    {"corner with marker", {0, 0, 10, 0, 30}, true, true, "Speichern", 0},
    {"corner without marker", {0, 0, 10, 0, 30}, false, true, "", 0},
    {"header middle", {2, 0, 120, 95, 64}, false, true, "Sortieren nach Name", 2},
    {"header just inside the left zone", {2, 0, 99, 95, 64}, false, true, "Sortieren nach Name", 2},
    {"header on the left zone", {2, 0, 98, 95, 64}, false, true, "Spaltenbreite", -1},
    {"header just inside the right zone",
     {2, 0, 155, 95, 64},
     false,
     true,
     "Sortieren nach Name",
     2},
    {"header on the right zone", {2, 0, 156, 95, 64}, false, true, "Spaltenbreite", -1},
    {"marker column in cell mode", {0, 3, 10, 0, 30}, false, true, "Zeile auswählen", 0},
    {"marker column in row mode", {0, 3, 10, 0, 30}, false, false, "", 0},
    {"data cell", {2, 3, 120, 95, 64}, true, true, "", 2},
    {"outside all cells", {-1, -1, 500, 0, 0}, true, true, "", -1},
};

TEST(GridHints, TextAndZoneByThePlaceOfThePointer) {
  for (const HintCase& c : kCases) {
    const GridHint hint = gridHint(c.pointer, c.markerShown, c.cellMode, "Name");
    EXPECT_EQ(hint.text, c.text) << c.name;
    EXPECT_EQ(hint.col, c.zoneCol) << c.name;
    EXPECT_EQ(hint.row, c.pointer.row) << c.name;
  }
}

TEST(GridHints, AShownHintGivesWayOnlyWhenZoneAndTextChange) {
  GridHintMemory memory;
  EXPECT_FALSE(memory.replaces({"", 3, 4})); // no hint over a data cell, as before
  EXPECT_TRUE(memory.replaces({"Sortieren nach Name", 2, 0}));
  EXPECT_FALSE(memory.replaces({"Sortieren nach Name", 2, 0}));
  EXPECT_TRUE(memory.replaces({"Spaltenbreite", -1, 0}));
  EXPECT_FALSE(memory.replaces({"Spaltenbreite", -1, 0})); // along another border
  EXPECT_FALSE(memory.replaces({"Speichern", -1, 0}));     // same zone, the text is just set
  EXPECT_TRUE(memory.replaces({"", 3, 4}));
}

} // namespace
