/*
 * Moves entries between two grids, the visible one and the parked one, so that the visible grid
 * holds what the chosen view shows. filterRows does the moving, and filterView and filterAndSort
 * wrap it in a batch; switchView adds the cell remembered per view. viewEntries answers the same
 * question without moving anything, and both rely on showsIn so that they agree. The code counts
 * on a fixed layout: a header row first and the new-entry row last in the visible grid, and one
 * spare row last in the parked grid.
 */
#include "core/category_filter.h"

#include <iterator>
#include <utility>
#include <vector>

namespace festorin {

CategoryView viewOfNode(int nodeIndex) {
  switch (nodeIndex) {
  case 1:
    return CategoryView::Group;
  case 2:
    return CategoryView::Private;
  case 3:
    return CategoryView::Holidays;
  default:
    return CategoryView::All;
  }
}

// Also the index into CategoryViews::remembered, so the result has to stay within 0 to 3. Other
// functions here compare it with 0 to recognise the view Alles.
int nodeOfView(CategoryView view) {
  switch (view) {
  case CategoryView::Group:
    return 1;
  case CategoryView::Private:
    return 2;
  case CategoryView::Holidays:
    return 3;
  case CategoryView::All:
    break;
  }
  return 0;
}

std::string defaultCategory(CategoryView view) {
  return nodeOfView(view) == 0 ? "P" : categoryText(view);
}

std::string_view headerText(int column, CategoryView view) {
  const bool holidays = view == CategoryView::Holidays;
  switch (column) {
  case ColFirstName:
    return holidays ? "Feiertag" : "Vorname";
  case ColName:
    return holidays ? "Formel" : "Name";
  case ColDate:
    return "Datum";
  case ColCategory:
    return "Aktiv";
  case ColEvent:
    return holidays ? "Farbe" : "Ereignis";
  case ColInfo:
    return "Info";
  default:
    return {};
  }
}

namespace {

// The categories a view shows: "G" and "P" show in the view Alles, so does "PG".
std::string shownCategories(CategoryView view) {
  return nodeOfView(view) == 0 ? "PG" : categoryText(view);
}

// A row without a category takes the view's default category, which the view shows.
bool showsIn(const EntryTable& table, const Entry& entry, std::string_view shown) {
  // The packed letter decides when there is one; the cell text is looked at just for entries
  // without it.
  if (entry.category)
    return shown.find(entry.category) != std::string_view::npos;
  const std::string_view category = table.text(entry, ColCategory);
  return category.empty() || shown.find(category) != std::string_view::npos;
}

bool hasCategory(const EntryTable& table, const Entry& entry) {
  return entry.category || !table.text(entry, ColCategory).empty();
}

// The filter without sorting.
int filterRows(EntryTable& table, CategoryView view) {
  table.setView(view);
  const std::string match = shownCategories(view);
  const char fallback = defaultCategory(view)[0];

  std::vector<Entry>& shown = table.visible().entries();
  std::vector<Entry>& parked = table.parked().entries();
  // Header and new-entry row are not entries, nor is the last parked row. The sizes are unsigned,
  // so a visible grid of fewer than two rows or an empty parked one would wrap to a huge count.
  const std::size_t shownEntries = shown.size() - 2;
  const std::size_t parkedEntries = parked.size() - 1;

  int categoriesGiven = 0;
  // Writes the fallback category into the entry it tests, so both grids have to pass through it
  // before the move below, which tests with showsIn alone and counts nothing again.
  auto shows = [&](Entry& entry) {
    if (!hasCategory(table, entry)) {
      entry.category = fallback;
      ++categoriesGiven;
    }
    return showsIn(table, entry, match);
  };

  // Parked rows the view shows go before the shown ones; the others keep their places, in
  // front of the shown rows that are parked now. Rows move within their grids where they can:
  // a large table is not copied.
  std::vector<Entry> unparked;
  std::size_t stillParked = 0;
  for (std::size_t r = 0; r < parkedEntries; ++r) {
    if (shows(parked[r])) {
      unparked.push_back(parked[r]);
    } else {
      if (stillParked != r)
        parked[stillParked] = parked[r];
      ++stillParked;
    }
  }
  // Counting first gives the exact room the parked grid needs, its spare row included, so the
  // push_back calls below do not reallocate it.
  std::size_t staying = 0;
  for (std::size_t r = 1; r <= shownEntries; ++r)
    staying += shows(shown[r]);
  parked.resize(stillParked);
  parked.reserve(stillParked + shownEntries - staying + 1);

  std::size_t next = 1;
  for (std::size_t r = 1; r <= shownEntries; ++r) {
    if (showsIn(table, shown[r], match)) {
      if (next != r)
        shown[next] = shown[r];
      ++next;
    } else {
      parked.push_back(shown[r]);
    }
  }
  parked.emplace_back();
  // This also cuts off the old new-entry row. Example for the view Feiertage: parked F1, spare and
  // visible header, G1, F2, new-entry row become parked G1, spare and visible header, F1, F2,
  // new-entry row.
  shown.resize(next);
  shown.insert(shown.begin() + 1, unparked.begin(), unparked.end());
  shown.emplace_back(); // the new-entry row
  return categoriesGiven;
}

} // namespace

// The pointers lead into the table's own vectors, so they hold until entries are added, moved or
// removed, as a filter does.
std::vector<const Entry*> viewEntries(const EntryTable& table, CategoryView view) {
  const std::string match = shownCategories(view);
  std::vector<const Entry*> entries;
  const std::vector<Entry>& parked = table.parked().entries();
  const std::vector<Entry>& shown = table.visible().entries();
  entries.reserve(parked.size() + shown.size());
  for (std::size_t r = 0; r + 1 < parked.size(); ++r)
    if (showsIn(table, parked[r], match))
      entries.push_back(&parked[r]);
  for (std::size_t r = 1; r + 1 < shown.size(); ++r)
    if (showsIn(table, shown[r], match))
      entries.push_back(&shown[r]);
  return entries;
}

int filterView(EntryTable& table, CategoryView view) {
  TableBatch batch(table);
  return filterRows(table, view);
}

GridPosition filterAndSort(EntryTable& table, CategoryView view, SortOrder order,
                           GridPosition before) {
  TableBatch batch(table);
  filterRows(table, view);
  return sortTable(table, order, before);
}

ViewSwitch switchView(EntryTable& table, CategoryViews& views, SortOrder order, int nodeIndex,
                      ViewCell current, int topRow) {
  // Has to come before the shown view changes, or the cell would be stored for the new view
  // instead of the old one.
  views.rememberedFor(views.shown) = current;
  views.shown = viewOfNode(nodeIndex);
  const GridPosition sorted = filterAndSort(table, views.shown, order, {current.row, topRow});
  // A copy: taking the row back to the new-entry row leaves the remembered cell as it was. With
  // row 12 remembered and the new-entry row at 5, the result is row 5.
  ViewCell cell = views.rememberedFor(views.shown);
  if (cell.row > table.newEntryRow())
    cell.row = table.newEntryRow();
  return {cell, sorted.topRow};
}

int ViewCounts::ofNode(int nodeIndex) const {
  switch (nodeIndex) {
  case 0:
    return group + privateEntries;
  case 1:
    return group;
  case 2:
    return privateEntries;
  case 3:
    return holidays;
  default:
    return 0;
  }
}

ViewCounts viewCounts(const EntryTable& table) {
  ViewCounts counts;
  auto count = [&](const Entry& entry) {
    if (entry.category == 'G')
      ++counts.group;
    else if (entry.category == 'P')
      ++counts.privateEntries;
    else if (entry.category == 'F')
      ++counts.holidays;
  };
  // Both grids are counted, so the tree's numbers do not depend on the view shown; the marker text
  // and printing below look at the visible grid alone.
  const Grid& shown = table.visible();
  for (int r = 1; r < shown.rowCount() - 1; ++r)
    count(shown.entry(r));
  const Grid& parked = table.parked();
  for (int r = 0; r < parked.rowCount() - 1; ++r)
    count(parked.entry(r));

  const int entries = table.visibleEntryCount();
  counts.printEnabled = entries > 0;
  counts.markerColumnText = entries > 0 ? "  " + std::to_string(entries) : " * ";
  return counts;
}

std::string countedNodeText(std::string_view nodeText, int count) {
  // "Gruppe (7)" with 5 gives "Gruppe (5)". A text without "(" is kept whole, since find then
  // returns npos, and the count is appended.
  return std::string(nodeText.substr(0, nodeText.find('('))) + "(" + std::to_string(count) + ")";
}

} // namespace festorin
