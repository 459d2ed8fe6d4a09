#pragma once
// "Today" and "now" come only from a Clock, so tests can set the time.

#include <chrono>

namespace festorin {

// Day numbers count whole days since 30 December 1899 (day 0); the fraction is the time of day.
using DateTime = double;

// A point in time (a file's modification time, say) as a local day number with fraction, to the
// millisecond.
DateTime localDateTime(std::chrono::system_clock::time_point point);

class Clock {
public:
  virtual ~Clock() = default;
  // Local date and time as a day number with fraction.
  virtual DateTime now() const = 0;
  // Today's day number (the whole part of now()).
  int today() const;
};

// The machine's local time.
class SystemClock final : public Clock {
public:
  DateTime now() const override;
};

// A clock that stands still where it is set.
class FixedClock final : public Clock {
public:
  explicit FixedClock(DateTime at = 0) : at_(at) {}
  DateTime now() const override { return at_; }
  void set(DateTime at) { at_ = at; }

private:
  DateTime at_;
};

} // namespace festorin
