/*
 * Changes the calendar's colours and reports it: set stays silent on an equal value, while
 * assignment from another object notifies once, after all five fields are copied, even if none
 * differs.
 */
#include "calendar/model/calendar_colors.h"

namespace festorin::calendar {

CalendarColors& CalendarColors::operator=(const CalendarColors& other) {
  if (this != &other) {
    copyFields(other);
    if (onChange_)
      onChange_();
  }
  return *this;
}

void CalendarColors::copyFields(const CalendarColors& other) {
  arrow_ = other.arrow_;
  dates_ = other.dates_;
  weekEnd_ = other.weekEnd_;
  title_ = other.title_;
  valid_ = other.valid_;
}

void CalendarColors::set(ColorValue& field, ColorValue value) {
  if (field == value)
    return;
  field = value;
  if (onChange_)
    onChange_();
}

} // namespace festorin::calendar
