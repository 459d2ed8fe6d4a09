#include "calendar/model/mark_list.h"

#include <algorithm>

namespace festorin::calendar {

void MarkList::add(Mark mark) {
  // Owners mostly add in date order, so appending is the common case.
  if (marks_.empty() || marks_.back().date <= mark.date) {
    marks_.push_back(std::move(mark));
    return;
  }
  const auto pos = std::upper_bound(marks_.begin(), marks_.end(), mark.date,
                                    [](int date, const Mark& m) { return date < m.date; });
  marks_.insert(pos, std::move(mark));
}

int MarkList::find(int date) const {
  const auto pos = std::lower_bound(marks_.begin(), marks_.end(), date,
                                    [](const Mark& m, int d) { return m.date < d; });
  if (pos == marks_.end() || pos->date != date)
    return -1;
  return int(pos - marks_.begin());
}

} // namespace festorin::calendar
