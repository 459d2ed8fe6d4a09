#pragma once
// A list of marked dates kept sorted by date; marks of equal date stay in the order added.

#include "calendar/model/calendar_colors.h"

#include <string>
#include <vector>

namespace festorin::calendar {

struct Mark {
  int date = 0; // whole days
  ColorValue color = 0;
  std::string hint;
};

class MarkList {
public:
  // Takes its place after every mark whose date is less than or equal to the new one.
  void add(Mark mark);
  void clear();

  // Index of the first mark with exactly this date, or -1 (binary search).
  int find(int date) const;
  const Mark& at(int index) const;
  int size() const { return int(marks_.size()); }

  // The marks of one date, in their order.
  template <typename F> void forEachOn(int date, F&& f) const {
    for (int i = find(date); i >= 0 && i < size() && at(i).date == date; ++i)
      f(at(i));
  }

private:
  void sort() const;

  // Owners add a month's marks at once and look them up only afterwards, so a run of adds in
  // any order is sorted once, stably, at the next lookup.
  mutable std::vector<Mark> marks_;
  mutable bool unsorted_ = false;
};

} // namespace festorin::calendar
