#include "core/sort_order.h"

#include "core/cp1252.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace festorin {
namespace {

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

bool sortsByDate(SortOrder order) {
  return order.isByMonth() || order.column == ColDate;
}

// The key of the cell a sort order reads: column 7 for the date orders.
std::string keyOfCell(const std::string& cell, SortOrder order) {
  if (sortsByDate(order))
    return dateKey(cell, order.isByMonth());
  std::string key = utf8ToCp1252(cell);
  for (char& c : key)
    if (c >= 'a' && c <= 'z')
      c = static_cast<char>(c - 'a' + 'A');
  return key;
}

int keyColumn(SortOrder order) {
  return sortsByDate(order) ? int(ColInternalDate) : order.column;
}

std::string entryKey(const EntryTable& table, const Entry& entry, SortOrder order) {
  const int column = keyColumn(order);
  return column < kColumnCount ? keyOfCell(table.cellText(entry, column), order) : std::string();
}

} // namespace

std::string sortKey(const Row& row, SortOrder order) {
  const int column = keyColumn(order);
  return column < kColumnCount ? keyOfCell(row[column], order) : std::string();
}

SortMark sortMark(SortOrder order) {
  if (order.isByMonth())
    return {-1, true};
  return {order.column, order.isAscending()};
}

SortOrder nextOrderForHeader(SortOrder order, int column) {
  if (order == SortOrder::descending(column))
    return SortOrder::byMonth();
  if (order == SortOrder::ascending(column))
    return SortOrder::descending(column);
  return SortOrder::ascending(column);
}

SortOrder nextOrderForMenu(SortOrder order, int column) {
  if (column == ColDate && order == SortOrder::descending(ColDate))
    return SortOrder::byMonth();
  if (order == SortOrder::ascending(column))
    return SortOrder::descending(column);
  return SortOrder::ascending(column);
}

namespace {

// A key of at most eight bytes as a number that orders as its bytes do; its length tells
// apart keys that differ only by trailing zero bytes, the shorter being smaller.
struct ShortKey {
  std::uint64_t bytes = 0;
  std::uint32_t length = 0;
  std::uint32_t element = 0;

  bool sameKey(const ShortKey& other) const {
    return bytes == other.bytes && length == other.length;
  }
  bool operator<(const ShortKey& other) const {
    return bytes != other.bytes ? bytes < other.bytes : length < other.length;
  }
};

constexpr std::size_t kShortKeyLength = 8;

void appendShortKey(ShortKey& key, std::string_view part) {
  for (const char c : part)
    key.bytes |= std::uint64_t(static_cast<unsigned char>(c)) << (8 * (7 - key.length++));
}

bool isAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The date key of an entry for the month or date order, without building the text for the
// common internal date of ten ASCII characters; false when the key is longer than eight bytes.
bool dateShortKey(const EntryTable& table, const Entry& entry, SortOrder order, ShortKey& key) {
  if (entry.hasPackedDate()) {
    // The digits as bytes: MMddyyyy or yyyyMMdd.
    const auto digits = [](int n) { return std::uint64_t('0' + n / 10) << 8 | ('0' + n % 10); };
    const std::uint64_t month = digits(entry.month()), day = digits(entry.day()),
                        year = digits(entry.year() / 100) << 16 | digits(entry.year() % 100);
    key.bytes = order.isByMonth() ? month << 48 | day << 32 | year : year << 32 | month << 16 | day;
    key.length = kShortKeyLength;
    return true;
  }
  const std::string_view date = table.text(entry, ColInternalDate);
  if (date.size() == 10 && isAscii(date)) {
    // Where in "dd.MM.yyyy" the key's bytes come from: MMddyyyy or yyyyMMdd.
    static constexpr std::array<int, kShortKeyLength> kMonthFirst = {3, 4, 0, 1, 6, 7, 8, 9};
    static constexpr std::array<int, kShortKeyLength> kYearFirst = {6, 7, 8, 9, 3, 4, 0, 1};
    const auto& from = order.isByMonth() ? kMonthFirst : kYearFirst;
    for (const int at : from)
      key.bytes = key.bytes << 8 | static_cast<unsigned char>(date[at]);
    key.length = kShortKeyLength;
    return true;
  }
  const std::string text = entryKey(table, entry, order);
  if (text.size() > kShortKeyLength)
    return false;
  appendShortKey(key, text);
  return true;
}

// The date keys of the entries, or nothing when one is too long for a number.
std::optional<std::vector<ShortKey>>
dateShortKeys(const EntryTable& table, const std::vector<const Entry*>& rows, SortOrder order) {
  std::vector<ShortKey> keys(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    keys[i].element = static_cast<std::uint32_t>(i);
    if (!dateShortKey(table, *rows[i], order, keys[i]))
      return std::nullopt;
  }
  return keys;
}

// Where the selection sort leaves the entries, given them sorted by key: `keyed(i)` is the
// i-th entry in key order, `sameKey(i)` whether it has the key of the one before. Fills
// `at` (position -> entry) and `where` (entry -> position).
//
// The selection sort fills the positions with one key after another. For a key it takes, in
// turn, the first row holding that key among the rows not yet placed; since every row before
// the next position is placed already, those are the key's rows in the order in which they
// stand when the key's turn comes. Each exchange sends the row from the position being filled
// to the row of the key just taken. Replaying these exchanges gives the same order, ties
// included, with n exchanges instead of n^2/2 comparisons. The positions a key's turn fills
// stay as they are, so with only some entries `wanted` the replay ends after their last key.
// There are n entries; the first `keyCount` positions of the key order are given, at least
// up to the last wanted key's entries.
template <class Keyed, class SameKey>
void replayExchanges(int n, int keyCount, Keyed keyed, SameKey sameKey, const Wanted* wanted,
                     std::vector<int>& at, std::vector<int>& where) {
  at.resize(static_cast<std::size_t>(n));
  where.resize(static_cast<std::size_t>(n));
  std::iota(at.begin(), at.end(), 0);
  std::iota(where.begin(), where.end(), 0);
  int needed = keyCount;
  if (wanted)
    while (needed > 0 && !(*wanted)[static_cast<std::size_t>(keyed(needed - 1))])
      --needed;
  std::vector<int> slots;
  int next = 0;
  for (int g = 0; g < needed;) {
    int h = g + 1;
    while (h < keyCount && sameKey(h))
      ++h;
    slots.clear();
    for (int i = g; i < h; ++i)
      slots.push_back(where[keyed(i)]);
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
}

// Sorts the keys ascending by their digits, the least significant first (pass 0), in one
// stable counting pass per digit that is not the same in all.
template <std::size_t kBuckets, class Key, class Digit>
void radixSort(std::vector<Key>& keys, int passes, Digit digit) {
  std::vector<std::array<std::uint32_t, kBuckets>> counts(static_cast<std::size_t>(passes));
  for (const Key& key : keys)
    for (int pass = 0; pass < passes; ++pass)
      ++counts[pass][digit(key, pass)];
  std::vector<Key> sorted(keys.size());
  for (int pass = 0; pass < passes; ++pass) {
    std::array<std::uint32_t, kBuckets>& count = counts[pass];
    if (std::find(count.begin(), count.end(), keys.size()) != count.end())
      continue; // one value throughout: the order stays
    std::uint32_t start = 0;
    for (std::uint32_t& c : count)
      start += std::exchange(c, start);
    for (const Key& key : keys)
      sorted[count[digit(key, pass)]++] = key;
    keys.swap(sorted);
  }
}

// The replay never goes past the last wanted key, so the keys after it in the order are left
// out before sorting; the others stay in the order of their entries.
template <class Key>
void keepKeysUpToLastWanted(std::vector<Key>& keys, bool ascending, const Wanted* wanted) {
  if (!wanted)
    return;
  const auto comesAfter = [ascending](const Key& a, const Key& b) {
    return ascending ? b < a : a < b;
  };
  std::optional<Key> last;
  for (const Key& key : keys)
    if ((*wanted)[key.element] && (!last || comesAfter(key, *last)))
      last = key;
  if (!last)
    keys.clear();
  else
    std::erase_if(keys, [&](const Key& key) { return comesAfter(key, *last); });
}

// Only the keys' order matters and that equal keys stand together, not their order within.
template <class Key>
void orderBySortedKeys(int n, std::vector<Key>& keys, bool ascending, const Wanted* wanted,
                       std::vector<int>& at, std::vector<int>& where) {
  if (!ascending)
    std::reverse(keys.begin(), keys.end());
  replayExchanges(
      n, static_cast<int>(keys.size()), [&](int i) { return static_cast<int>(keys[i].element); },
      [&](int i) { return keys[i].sameKey(keys[i - 1]); }, wanted, at, where);
}

// Sorted by length first, then by the bytes from the last to the first.
void orderByShortKeys(std::vector<ShortKey>& keys, bool ascending, const Wanted* wanted,
                      std::vector<int>& at, std::vector<int>& where) {
  const int n = static_cast<int>(keys.size());
  keepKeysUpToLastWanted(keys, ascending, wanted);
  radixSort<256>(keys, 1 + int(kShortKeyLength), [](const ShortKey& key, int pass) {
    return pass == 0 ? key.length : unsigned(key.bytes >> (8 * (pass - 1))) & 0xFF;
  });
  orderBySortedKeys(n, keys, ascending, wanted, at, where);
}

// When every date is stored as numbers, its key MMddyyyy or yyyyMMdd read as a number, below
// 10^8, orders as the digits do: three passes of nine bits sort it.
struct NumberKey {
  std::uint32_t value;
  std::uint32_t element;
  bool sameKey(const NumberKey& other) const { return value == other.value; }
  bool operator<(const NumberKey& other) const { return value < other.value; }
};

std::optional<std::vector<NumberKey>> dateNumberKeys(const std::vector<const Entry*>& rows,
                                                     SortOrder order) {
  std::vector<NumberKey> keys(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Entry& e = *rows[i];
    if (!e.hasPackedDate())
      return std::nullopt;
    const auto monthDay = std::uint32_t(e.month() * 100 + e.day());
    keys[i] = {order.isByMonth() ? monthDay * 10000 + std::uint32_t(e.year())
                                 : std::uint32_t(e.date),
               static_cast<std::uint32_t>(i)};
  }
  return keys;
}

void orderByNumberKeys(std::vector<NumberKey>& keys, bool ascending, const Wanted* wanted,
                       std::vector<int>& at, std::vector<int>& where) {
  const int n = static_cast<int>(keys.size());
  keepKeysUpToLastWanted(keys, ascending, wanted);
  radixSort<512>(keys, 3,
                 [](const NumberKey& key, int pass) { return key.value >> (9 * pass) & 0x1FF; });
  orderBySortedKeys(n, keys, ascending, wanted, at, where);
}

void orderByTextKeys(const EntryTable& table, const std::vector<const Entry*>& rows,
                     SortOrder order, const Wanted* wanted, std::vector<int>& at,
                     std::vector<int>& where) {
  const int n = static_cast<int>(rows.size());
  std::vector<std::string> keys(rows.size());
  for (int i = 0; i < n; ++i)
    keys[i] = entryKey(table, *rows[i], order);
  std::vector<int> byKey(static_cast<std::size_t>(n));
  std::iota(byKey.begin(), byKey.end(), 0);
  const bool ascending = order.isAscending();
  std::sort(byKey.begin(), byKey.end(),
            [&](int a, int b) { return ascending ? keys[a] < keys[b] : keys[b] < keys[a]; });
  replayExchanges(
      n, n, [&](int i) { return byKey[i]; },
      [&](int i) { return keys[byKey[i]] == keys[byKey[i - 1]]; }, wanted, at, where);
}

void prefetchRow(const Entry& row) {
  const char* bytes = reinterpret_cast<const char*>(&row);
  __builtin_prefetch(bytes);
  __builtin_prefetch(bytes + sizeof(Entry) - 1);
}

// Moves the entry at[p] into position p for every p, each row once, along the cycles of the
// permutation; `at` is used up. The rows later in a cycle lie anywhere in a large table, so
// they are fetched some steps ahead.
void applyOrder(std::vector<Entry>& rows, std::vector<int>& at) {
  constexpr int kFetchAhead = 8;
  const int n = static_cast<int>(at.size());
  for (int start = 0; start < n; ++start) {
    if (at[start] == start)
      continue; // in place, or moved already
    int ahead = start;
    for (int i = 0; i < kFetchAhead; ++i)
      ahead = at[ahead];
    const Entry held = rows[start + 1];
    int p = start;
    while (at[p] != start) {
      prefetchRow(rows[ahead + 1]);
      ahead = at[ahead];
      const int from = at[p];
      rows[p + 1] = rows[from + 1];
      at[p] = p;
      p = from;
    }
    rows[p + 1] = held;
    at[p] = p;
  }
}

// Fills `at` (position -> element) and `where` (element -> position) for the rows' order.
void arrange(const EntryTable& table, const std::vector<const Entry*>& rows, SortOrder order,
             const Wanted* wanted, std::vector<int>& at, std::vector<int>& where) {
  const bool ascending = order.isAscending();
  if (!sortsByDate(order))
    return orderByTextKeys(table, rows, order, wanted, at, where);
  if (std::optional<std::vector<NumberKey>> numberKeys = dateNumberKeys(rows, order))
    return orderByNumberKeys(*numberKeys, ascending, wanted, at, where);
  if (std::optional<std::vector<ShortKey>> shortKeys = dateShortKeys(table, rows, order))
    return orderByShortKeys(*shortKeys, ascending, wanted, at, where);
  orderByTextKeys(table, rows, order, wanted, at, where);
}

} // namespace

std::vector<int> sortPositions(const EntryTable& table, const std::vector<const Entry*>& entries,
                               SortOrder order, const Wanted* wanted) {
  std::vector<int> at;
  std::vector<int> where;
  arrange(table, entries, order, wanted, at, where);
  return where;
}

GridPosition sortTable(EntryTable& table, SortOrder order, GridPosition before) {
  TableBatch batch(table);
  std::vector<Entry>& rows = table.visible().entries();
  const int n = table.visibleEntryCount();

  // Element i is the entry that stood in row i + 1.
  std::vector<const Entry*> entries(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i)
    entries[static_cast<std::size_t>(i)] = &rows[static_cast<std::size_t>(i) + 1];
  std::vector<int> at;    // position -> element
  std::vector<int> where; // element -> position
  arrange(table, entries, order, nullptr, at, where);
  applyOrder(rows, at);

  GridPosition after = before;
  if (before.row >= 1 && before.row <= n)
    after.row = where[before.row - 1] + 1;
  const int distance = before.row - before.topRow;
  after.topRow = after.row - distance < 2 ? 1 : after.row - distance;
  return after;
}

} // namespace festorin
