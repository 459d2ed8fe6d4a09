#include "core/sort_order.h"

#include "core/cp1252.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <utility>
#include <vector>

namespace festorin {
namespace {

constexpr int kMonthOrder = 0;

std::string dateKey(const std::string& internalDate, bool monthFirst) {
  std::string date = utf8ToCp1252(internalDate);
  if (date.size() < 10)
    return date; // no date: such rows come first in ascending order
  const std::string_view d(date);
  std::string key;
  key.reserve(8);
  if (monthFirst) {
    key.append(d.substr(3, 2)).append(d.substr(0, 2)).append(d.substr(6, 4));
  } else {
    key.append(d.substr(6, 4)).append(d.substr(3, 2)).append(d.substr(0, 2));
  }
  return key;
}

} // namespace

std::string sortKey(const Row& row, int sortCode) {
  const int column = std::abs(sortCode);
  if (column == kMonthOrder || column == ColDate)
    return dateKey(row[ColInternalDate], column == kMonthOrder);
  if (column >= kColumnCount)
    return {};
  std::string key = utf8ToCp1252(row[column]);
  for (char& c : key)
    if (c >= 'a' && c <= 'z')
      c = static_cast<char>(c - 'a' + 'A');
  return key;
}

SortMark sortMark(int sortCode) {
  if (sortCode == kMonthOrder)
    return {-1, true};
  if (sortCode >= 1 && sortCode <= 10)
    return {sortCode, true};
  return {-sortCode, false};
}

int nextSortCodeForHeader(int sortCode, int column) {
  if (sortCode == -column)
    return kMonthOrder;
  if (sortCode == column)
    return -column;
  return column;
}

int nextSortCodeForMenu(int sortCode, int column) {
  if (column == ColDate && sortCode == -ColDate)
    return kMonthOrder;
  if (column == std::abs(sortCode))
    return -sortCode;
  return column;
}

GridPosition Sort(EntryTable& table, int sortCode, GridPosition before) {
  TableBatch batch(table);
  std::vector<Row>& rows = table.visible().rows();
  const int n = table.visibleEntryCount();
  const bool ascending = sortCode >= 0;

  // Element i is the entry that stood in row i + 1.
  std::vector<std::string> keys(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i)
    keys[i] = sortKey(rows[i + 1], sortCode);
  std::vector<int> byKey(static_cast<std::size_t>(n));
  std::iota(byKey.begin(), byKey.end(), 0);
  std::sort(byKey.begin(), byKey.end(),
            [&](int a, int b) { return ascending ? keys[a] < keys[b] : keys[b] < keys[a]; });

  // The selection sort fills the positions with one key after another. For a key it takes, in
  // turn, the first row holding that key among the rows not yet placed; since every row before
  // the next position is placed already, those are the key's rows in the order in which they
  // stand when the key's turn comes. Each exchange sends the row from the position being filled
  // to the row of the key just taken. Replaying these exchanges gives the same order, ties
  // included, with n exchanges instead of n^2/2 comparisons.
  std::vector<int> at(static_cast<std::size_t>(n));    // position -> element
  std::vector<int> where(static_cast<std::size_t>(n)); // element -> position
  std::iota(at.begin(), at.end(), 0);
  std::iota(where.begin(), where.end(), 0);
  std::vector<int> slots;
  int next = 0;
  for (int g = 0; g < n;) {
    int h = g + 1;
    while (h < n && keys[byKey[h]] == keys[byKey[g]])
      ++h;
    slots.clear();
    for (int i = g; i < h; ++i)
      slots.push_back(where[byKey[i]]);
    std::sort(slots.begin(), slots.end());
    for (int slot : slots) {
      if (slot != next) {
        const int leaving = at[next];
        const int arriving = at[slot];
        at[next] = arriving;
        at[slot] = leaving;
        where[arriving] = next;
        where[leaving] = slot;
      }
      ++next;
    }
    g = h;
  }

  std::vector<Row> sorted;
  sorted.reserve(rows.size());
  sorted.push_back(std::move(rows.front()));
  for (int p = 0; p < n; ++p)
    sorted.push_back(std::move(rows[at[p] + 1]));
  sorted.push_back(std::move(rows.back()));
  rows = std::move(sorted);
  table.numberRows();

  GridPosition after = before;
  if (before.row >= 1 && before.row <= n)
    after.row = where[before.row - 1] + 1;
  const int distance = before.row - before.topRow;
  after.topRow = after.row - distance < 2 ? 1 : after.row - distance;
  return after;
}

} // namespace festorin
