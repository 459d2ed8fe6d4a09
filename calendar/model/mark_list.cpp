/*
 * Accepts marks in any order and sorts them when a lookup needs it, with unsorted_ telling whether
 * a sort is due.
 */
#include "calendar/model/mark_list.h"

#include <algorithm>

namespace festorin::calendar {

void MarkList::add(Mark mark) {
  // Comparing with the last mark is enough. An equal date leaves the flag alone, since the new
  // mark already stands behind the older one.
  if (!marks_.empty() && mark.date < marks_.back().date)
    unsorted_ = true;
  marks_.push_back(std::move(mark));
}

void MarkList::clear() {
  marks_.clear();
  unsorted_ = false;
}

void MarkList::sort() const {
  if (!unsorted_)
    return;
  std::stable_sort(marks_.begin(), marks_.end(),
                   [](const Mark& a, const Mark& b) { return a.date < b.date; });
  unsorted_ = false;
}

const Mark& MarkList::at(int index) const {
  sort();
  return marks_[std::size_t(index)];
}

int MarkList::find(int date) const {
  sort();
  const auto pos = std::lower_bound(marks_.begin(), marks_.end(), date,
                                    [](const Mark& m, int d) { return m.date < d; });
  if (pos == marks_.end() || pos->date != date)
    return -1;
  return int(pos - marks_.begin());
}

} // namespace festorin::calendar
