#pragma once
// The self-drawn month calendar: 6 weeks x 7 days with title, arrow buttons, weekday header,
// optional week numbers, today button and the sign of the zodiac of the selected day. Paints by
// parts into its own canvas (Redraw) and turns keys and mouse actions into moves of the date.

#include "calendar/model/calendar_model.h"
#include "calendar/widget/calendar_painter.h"
#include "calendar/widget/panel_style.h"
#include "core/clock.h"
#include "core/regional_settings.h"

#include <QImage>
#include <QWidget>
#include <string>

class QMenu;
class QTimer;

namespace festorin::calendar {

class TCalendar97 : public QWidget, private CalendarListener {
  Q_OBJECT
public:
  explicit TCalendar97(QWidget* parent = nullptr);
  ~TCalendar97() override;

  // --- published properties (initial values as noted)
  // The selected date in whole days; 0 until the window is first shown, then today.
  int Date() const { return model_.Date(); }
  // Cuts off the time of day; 0 clears the selection. Raises no OnDateChange.
  void setDate(double date) { model_.setDate(date); }
  // Changing a colour repaints everything.
  TCalendarColors& Colors() { return model_.Colors(); }
  void setColors(const TCalendarColors& colors) { model_.Colors() = colors; }
  quint16 KeyRepeat() const { return model_.KeyRepeat(); } // 100 ms
  void setKeyRepeat(quint16 ms) { model_.setKeyRepeat(ms); }
  bool OnlyMonth() const { return model_.OnlyMonth(); } // false
  void setOnlyMonth(bool on) { model_.setOnlyMonth(on); }
  bool OnlyValidDates() const { return model_.OnlyValidDates(); } // false
  void setOnlyValidDates(bool on) { model_.setOnlyValidDates(on); }
  bool ShowNumWeek() const { return model_.ShowNumWeek(); } // false
  void setShowNumWeek(bool on) { model_.setShowNumWeek(on); }
  bool ShowToday() const { return model_.ShowToday(); } // true
  void setShowToday(bool on) { model_.setShowToday(on); }
  // First column, 1 = Sunday ... 7 = Saturday; initially the regional first day of the week.
  int StartOfWeek() const { return model_.StartOfWeek(); }
  void setStartOfWeek(int day) { model_.setStartOfWeek(day); }
  // First weekend day, 1 = Monday ... 7 = Sunday; 6.
  int StartOfWeekEnd() const { return model_.StartOfWeekEnd(); }
  void setStartOfWeekEnd(int day) { model_.setStartOfWeekEnd(day); }
  int WeekEndDays() const { return model_.WeekEndDays(); } // 2
  void setWeekEndDays(quint8 days) { model_.setWeekEndDays(days); }
  // Least days of the new year in week 1 (1..7); initially the regional rule.
  int FirstWeekMinDays() const { return model_.FirstWeekMinDays(); }
  void setFirstWeekMinDays(int days) { model_.setFirstWeekMinDays(days); }
  // Button of the last press on the day grid; Left at first.
  MouseButton LastMouseButton() const { return model_.LastMouseButton(); }
  void setLastMouseButton(MouseButton b) { model_.setLastMouseButton(b); }
  // Colour of colour marks given with colour -2 (the holiday colour setting); violet at first.
  ColorValue HolidayColor() const { return model_.holidayColor(); }
  void setHolidayColor(ColorValue c) { model_.setHolidayColor(c); }

  // --- inherited properties of the panel it stands on
  TBevelCut BevelInner() const { return bevelInner_; } // None
  void setBevelInner(TBevelCut cut);
  TBevelCut BevelOuter() const { return bevelOuter_; } // Raised
  void setBevelOuter(TBevelCut cut);
  TBorderStyle BorderStyle() const { return borderStyle_; } // None; Single adds a 1-pixel line
  void setBorderStyle(TBorderStyle style);
  bool TabStop() const { return tabStop_; } // false; the focus rectangle needs it
  void setTabStop(bool on);
  bool ShowHint() const { return showHint_; } // false
  void setShowHint(bool on) { showHint_ = on; }
  // Shown on a right click when set; the control does not own it.
  void setPopupMenu(QMenu* menu) { popupMenu_ = menu; }

  // --- operations
  // List 0 colours the day (colour -1 = ColorValid, -2 = HolidayColor), list 1 gives it a
  // corner triangle. Repaints nothing: call it from BeforeNewMonth or call Redraw(0) after.
  void AddMark(int list, ColorValue color, int date, const std::string& hint);
  void ClearMarks() { model_.ClearMarks(); }
  // 0 everything, 1 the selected cell, 2 day grid and today button, 3 with the title, 4 with
  // the weekday header, 5 with both; then always the selected cell. Other parts do nothing.
  void Redraw(int part);
  // Year of the date selected before the last change of date; 1899 after the cleared date.
  int PreviousYear() const { return model_.PreviousYear(); }

  // Where today comes from; the control keeps a reference.
  void setClock(const Clock& clock) { clock_ = &clock; }
  // Month and weekday names and the short date pattern; read from the platform at creation.
  void setRegionalSettings(const RegionalSettings& regional);
  // Replaces the "TODAY" bitmap of the today button (22 x 12 pixels from the resources).
  void setTodayBitmap(const QImage& bitmap);

  const CalendarModel& model() const { return model_; }
  // The painted client area, as it stands.
  const QImage& canvas() const { return canvas_; }
  // Where the zodiac name was last drawn and the text its tooltip shows.
  const ZodiacLine& zodiac() const { return zodiac_; }

signals:
  // A new month is about to be laid out / was laid out: its first and last day.
  void BeforeNewMonth(festorin::calendar::TCalendar97* sender, int fromDate, int tillDate);
  void AfterNewMonth(festorin::calendar::TCalendar97* sender, int fromDate, int tillDate);
  // The user moved the date (keys, mouse, arrow buttons, the title's menu).
  void OnDateChange(festorin::calendar::TCalendar97* sender);
  // Released over a day of the month or over the today button.
  void OnDateClick(festorin::calendar::TCalendar97* sender);
  void OnKeyEnter(festorin::calendar::TCalendar97* sender);
  void OnKeyCancel(festorin::calendar::TCalendar97* sender);
  void OnKillFocus(festorin::calendar::TCalendar97* sender);

protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

private:
  // CalendarListener
  void redraw(int part) override { Redraw(part); }
  void beforeNewMonth(int fromDate, int tillDate) override;
  void afterNewMonth(int fromDate, int tillDate) override;
  void dateChanged() override;

  void relayout();
  CalendarLooks looks() const;
  void paintCell(int cell, CellLook look);
  // The key map; false for a key it does not know.
  bool handleKey(int key);
  void repeatStep();
  void openMonthYearMenu(bool years, const QPoint& globalPos);
  void selectCell(int cell);
  void setHint(const QString& hint, bool atOnce, const QPoint& globalPos);
  void clearHover();
  QString todayHint() const;
  QPoint clientPoint(const QPointF& widgetPos) const;

  RegionalSettings regional_;
  CalendarModel model_;
  SystemClock systemClock_;
  const Clock* clock_ = &systemClock_;
  QImage canvas_;
  QImage todayBitmap_;
  bool created_ = false;
  ZodiacLine zodiac_;
  QString hint_;
  QTimer* repeatTimer_;
  int repeatState_ = 0;
  QMenu* monthYearMenu_;
  bool menuHoldsYears_ = false;
  QMenu* popupMenu_ = nullptr;
  TBevelCut bevelInner_ = TBevelCut::None;
  TBevelCut bevelOuter_ = TBevelCut::Raised;
  TBorderStyle borderStyle_ = TBorderStyle::None;
  bool tabStop_ = false;
  bool showHint_ = false;
};

} // namespace festorin::calendar
