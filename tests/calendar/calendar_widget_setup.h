#pragma once
// The calendar as the main window sets it up, shown offscreen on a fixed day, and pixel helpers
// for the widget tests.

#include "calendar/widget/month_calendar.h"
#include "core/day_number.h"
#include "platform/system_color.h"
#include "platform/windows_fonts.h"

#include <QtTest>
#include <memory>

namespace calendar_test {

using namespace festorin;
using namespace festorin::calendar;

inline QColor buttonFace(const MonthCalendar& c) {
  return c.palette().color(QPalette::Button);
}

// Pixels of exactly this colour in a rectangle of the canvas.
inline int countColor(const QImage& canvas, const Rect& r, QColor color) {
  int n = 0;
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x)
      n += canvas.pixel(x, y) == color.rgb();
  return n;
}

inline bool allColor(const QImage& canvas, const Rect& r, QColor color) {
  return countColor(canvas, r, color) == r.width() * r.height();
}

// Widget coordinates of a client point (the single border moves the client by one pixel).
inline QPoint at(int x, int y) {
  return QPoint(x + 1, y + 1);
}
inline QPoint centreOf(const Rect& r) {
  return at((r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

struct ShownCalendar {
  // Today is 20 December 2024 unless said otherwise.
  explicit ShownCalendar(int today = dayNumber(2024, 12, 20)) : clock(today) {
    calendar = std::make_unique<MonthCalendar>();
    MonthCalendar& c = *calendar;
    c.setClock(clock);
    QFont font = platform::windowsFont(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    font.setStyleStrategy(QFont::NoAntialias); // text in exact colours
    c.setFont(font);
    c.resize(182, 142);
    c.setBevelOuter(BevelCut::None);
    c.setBorderStyle(BorderStyle::Single);
    c.setOnlyValidDates(true);
    c.setShowWeekNumbers(true);
    c.setStartOfWeek(2);
    c.setShowHint(true);
    c.colors().setDatesColor(platform::systemColorValue(platform::MenuText));
    c.colors().setTitleColor(platform::systemColorValue(platform::Highlight));
    c.colors().setValidColor(rgbValue(255, 255, 0));
  }
  bool show() {
    calendar->show();
    return QTest::qWaitForWindowExposed(calendar.get());
  }
  MonthCalendar& operator*() { return *calendar; }
  MonthCalendar* operator->() { return calendar.get(); }
  Rect cellOf(int date) const {
    const CalendarModel& m = calendar->model();
    return m.layout().cellRect(m.firstCell() + civilDate(date).day - 1);
  }

  FixedClock clock;
  std::unique_ptr<MonthCalendar> calendar;
};

} // namespace calendar_test
