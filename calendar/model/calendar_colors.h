#pragma once
// The five colours of the month calendar. A colour value is an RGB value with red in the lowest
// byte, or a system colour with the top bit set.

#include <cstdint>
#include <functional>

namespace festorin::calendar {

using ColorValue = std::int32_t;

inline constexpr ColorValue rgbValue(int red, int green, int blue) {
  return ColorValue(red | (green << 8) | (blue << 16));
}

class CalendarColors {
public:
  CalendarColors() = default;
  // A copy takes the five colours, not the change notification.
  CalendarColors(const CalendarColors& other) { copyFields(other); }
  // Takes the five colours of another set and notifies once.
  CalendarColors& operator=(const CalendarColors& other);

  ColorValue arrowColor() const { return arrow_; }
  ColorValue datesColor() const { return dates_; }
  ColorValue weekEndColor() const { return weekEnd_; }
  ColorValue titleColor() const { return title_; }
  ColorValue validColor() const { return valid_; }
  void setArrowColor(ColorValue c) { set(arrow_, c); }
  void setDatesColor(ColorValue c) { set(dates_, c); }
  void setWeekEndColor(ColorValue c) { set(weekEnd_, c); }
  void setTitleColor(ColorValue c) { set(title_, c); }
  void setValidColor(ColorValue c) { set(valid_, c); }

  // Called after any colour changed.
  void setOnChange(std::function<void()> onChange) { onChange_ = std::move(onChange); }

private:
  void copyFields(const CalendarColors& other);
  void set(ColorValue& field, ColorValue value);

  ColorValue arrow_ = rgbValue(0, 0, 0);
  ColorValue dates_ = rgbValue(0, 0, 0);
  ColorValue weekEnd_ = rgbValue(255, 0, 0);
  ColorValue title_ = rgbValue(0, 0, 128);
  ColorValue valid_ = rgbValue(0, 0, 255);
  std::function<void()> onChange_;
};

} // namespace festorin::calendar
