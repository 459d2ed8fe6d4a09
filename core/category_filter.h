#pragma once
// The category views of the table: which rows the visible grid shows, the parked rest, the
// headers of the holiday view, the cell remembered per view and the counts of the tree.

#include "core/category_view.h"
#include "core/entry_table.h"
#include "core/sort_order.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace festorin {

inline constexpr int kViewCount = 4;
// The view of tree node 0 to 3, and back; unknown nodes give the view Alles.
CategoryView viewOfNode(int nodeIndex);
int nodeOfView(CategoryView view);

// The category a new entry gets in a view: the view's letter, "P" in the view Alles.
std::string defaultCategory(CategoryView view);

// Header texts of columns 1 to 6 for a view; the holiday view names its own columns 1, 2, 5.
std::string_view headerText(int column, CategoryView view);

// Rebuilds the visible grid for the view: the matching rows, parked ones first in their parked
// order, then those that were visible; every other row is parked in its order. Sets the table's
// view; the order is left to Sort. A row without a category takes the default
// category of the view so it is neither lost nor hidden; returns how many rows got one.
int filterView(EntryTable& table, CategoryView view);

// The entries Filter would show for the view, in the order it would show them, without moving
// any; an entry without a category counts as one of the view's default category.
std::vector<const Entry*> viewEntries(const EntryTable& table, CategoryView view);

// The filter for the view followed by the sort: the table part of refreshing the view.
GridPosition filterAndSort(EntryTable& table, CategoryView view, SortOrder order,
                           GridPosition before);

// A grid cell as remembered for a view.
struct ViewCell {
  int column = 1;
  int row = 1;
  bool operator==(const ViewCell&) const = default;
};

// The view shown and the cell remembered for each of the four views.
struct CategoryViews {
  CategoryView shown = CategoryView::All;
  std::array<ViewCell, kViewCount> remembered{};

  ViewCell& rememberedFor(CategoryView view) { return remembered[nodeOfView(view)]; }
};

// Where the view switch leaves the grid: the cell to make current and the first visible row.
struct ViewSwitch {
  ViewCell cell;
  int topRow = 1;
};

// Switching the tree to node `nodeIndex`: remembers `current` for the old view, filters and
// sorts for the new one and returns its remembered cell, a row past the new-entry row taken
// as the new-entry row.
ViewSwitch switchView(EntryTable& table, CategoryViews& views, SortOrder order, int nodeIndex,
                      ViewCell current, int topRow);

// The counts over both grids (whole category cells "G", "P", "F") and what the view shows.
struct ViewCounts {
  int group = 0;
  int privateEntries = 0;
  int holidays = 0;
  // The text whose width, in the grid's font, column 0 takes.
  std::string markerColumnText;
  // Printing needs a data row.
  bool printEnabled = false;

  // The count shown on tree node 0 to 3.
  int ofNode(int nodeIndex) const;
};
ViewCounts viewCounts(const EntryTable& table);

// A node text with a new count: its part before the first "(", then "(" count ")".
std::string countedNodeText(std::string_view nodeText, int count);

// The node texts of the tree as designed, before the first count.
inline constexpr std::array<std::string_view, kViewCount> kViewNodeTexts = {
    "Alles (", "Gruppe (", "Privat (", "Feiertage ("};

} // namespace festorin
