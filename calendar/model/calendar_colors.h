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

class TCalendarColors {
public:
  TCalendarColors() = default;
  // A copy takes the five colours, not the change notification.
  TCalendarColors(const TCalendarColors& other) { copyFields(other); }
  // Takes the five colours of another set and notifies once.
  TCalendarColors& operator=(const TCalendarColors& other);

  ColorValue ColorArrow() const { return arrow_; }
  ColorValue ColorDates() const { return dates_; }
  ColorValue ColorWeekEnd() const { return weekEnd_; }
  ColorValue ColorTitle() const { return title_; }
  ColorValue ColorValid() const { return valid_; }
  void setColorArrow(ColorValue c) { set(arrow_, c); }
  void setColorDates(ColorValue c) { set(dates_, c); }
  void setColorWeekEnd(ColorValue c) { set(weekEnd_, c); }
  void setColorTitle(ColorValue c) { set(title_, c); }
  void setColorValid(ColorValue c) { set(valid_, c); }

  // Called after any colour changed.
  void setOnChange(std::function<void()> onChange) { onChange_ = std::move(onChange); }

private:
  void copyFields(const TCalendarColors& other);
  void set(ColorValue& field, ColorValue value);

  ColorValue arrow_ = rgbValue(0, 0, 0);
  ColorValue dates_ = rgbValue(0, 0, 0);
  ColorValue weekEnd_ = rgbValue(255, 0, 0);
  ColorValue title_ = rgbValue(0, 0, 128);
  ColorValue valid_ = rgbValue(0, 0, 255);
  std::function<void()> onChange_;
};

} // namespace festorin::calendar
