#pragma once
// The self-drawn month calendar: 6 weeks x 7 days with title, arrow buttons, weekday header,
// optional week numbers, today button and the sign of the zodiac of the selected day. Paints by
// parts into its own canvas (repaintPart) and turns keys and mouse actions into moves of the date.

#include "calendar/model/calendar_model.h"
#include "calendar/widget/calendar_painter.h"
#include "calendar/widget/panel_style.h"
#include "core/clock.h"
#include "core/regional_settings.h"

#include <QImage>
#include <QWidget>
#include <string>
#include <vector>

class QMenu;
class QTimer;

namespace festorin::calendar {

class MonthCalendar : public QWidget, private CalendarListener {
  Q_OBJECT
public:
  explicit MonthCalendar(QWidget* parent = nullptr);
  ~MonthCalendar() override;

  // --- published properties (initial values as noted)
  // The selected date in whole days; 0 until the window is first shown, then today.
  int date() const { return model_.date(); }
  // Cuts off the time of day; 0 clears the selection. Raises no selectedDateChanged.
  void setDate(double date) { model_.setDate(date); }
  // Changing a colour repaints everything.
  CalendarColors& colors() { return model_.colors(); }
  void setColors(const CalendarColors& colors) { model_.colors() = colors; }
  quint16 keyRepeat() const { return model_.keyRepeat(); } // 100 ms
  void setKeyRepeat(quint16 ms) { model_.setKeyRepeat(ms); }
  bool onlyMonth() const { return model_.onlyMonth(); } // false
  void setOnlyMonth(bool on) { model_.setOnlyMonth(on); }
  bool onlyValidDates() const { return model_.onlyValidDates(); } // false
  void setOnlyValidDates(bool on) { model_.setOnlyValidDates(on); }
  bool showWeekNumbers() const { return model_.showWeekNumbers(); } // false
  void setShowWeekNumbers(bool on) { model_.setShowWeekNumbers(on); }
  bool showToday() const { return model_.showToday(); } // true
  void setShowToday(bool on) { model_.setShowToday(on); }
  // First column, 1 = Sunday ... 7 = Saturday; initially the regional first day of the week.
  int startOfWeek() const { return model_.startOfWeek(); }
  void setStartOfWeek(int day) { model_.setStartOfWeek(day); }
  // First weekend day, 1 = Monday ... 7 = Sunday; 6.
  int startOfWeekEnd() const { return model_.startOfWeekEnd(); }
  void setStartOfWeekEnd(int day) { model_.setStartOfWeekEnd(day); }
  int weekEndDays() const { return model_.weekEndDays(); } // 2
  void setWeekEndDays(quint8 days) { model_.setWeekEndDays(days); }
  // Least days of the new year in week 1 (1..7); initially the regional rule.
  int firstWeekMinDays() const { return model_.firstWeekMinDays(); }
  void setFirstWeekMinDays(int days) { model_.setFirstWeekMinDays(days); }
  // Button of the last press on the day grid; Left at first.
  MouseButton lastMouseButton() const { return model_.lastMouseButton(); }
  void setLastMouseButton(MouseButton b) { model_.setLastMouseButton(b); }
  // Colour values that are still nobody's choice; a dark face shows them lighter, so that they
  // read. Initially the five colours the control starts with.
  void setDefaultColors(std::vector<ColorValue> colors);
  // Colour of colour marks given with colour -2 (the holiday colour setting); violet at first.
  ColorValue holidayColor() const { return model_.holidayColor(); }
  void setHolidayColor(ColorValue c) { model_.setHolidayColor(c); }

  // --- inherited properties of the panel it stands on
  BevelCut bevelOuter() const { return bevelOuter_; } // Raised
  void setBevelOuter(BevelCut cut);
  BorderStyle borderStyle() const { return borderStyle_; } // None; Single adds a 1-pixel line
  void setBorderStyle(BorderStyle style);
  bool tabStop() const { return tabStop_; } // false; the focus rectangle needs it
  void setTabStop(bool on);
  bool showHint() const { return showHint_; } // false
  void setShowHint(bool on) { showHint_ = on; }
  // Shown on a right click when set; the control does not own it.
  void setPopupMenu(QMenu* menu) { popupMenu_ = menu; }

  // --- operations
  // List 0 colours the day (colour -1 = validColor, -2 = HolidayColor), list 1 gives it a
  // corner triangle. Repaints nothing: call it from newMonthComing or call
  // repaintPart(RedrawPart::Everything) after.
  void addMark(MarkKind list, ColorValue color, int date, const std::string& hint);
  void clearMarks() { model_.clearMarks(); }
  // 0 everything, 1 the selected cell, 2 day grid and today button, 3 with the title, 4 with
  // the weekday header, 5 with both; then always the selected cell. Other parts do nothing.
  void repaintPart(RedrawPart part);
  // What assistive tools ask for: a press of an arrow button or the today button, the day of
  // the shown month to select. Each moves the date as the user's key or click does.
  void pressArrowButton(ArrowButton button);
  void pressTodayButton() { handleKey(Qt::Key_Space); }
  void chooseDay(int day);
  // Year of the date selected before the last change of date; 1899 after the cleared date.
  int previousYear() const { return model_.previousYear(); }

  // Where today comes from; the control keeps a reference.
  void setClock(const Clock& clock) { clock_ = &clock; }
  // Month and weekday names and the short date pattern; read from the platform at creation.
  void setRegionalSettings(const RegionalSettings& regional);
  const RegionalSettings& regionalSettings() const { return regional_; }
  // Replaces the "TODAY" bitmap of the today button (22 x 12 pixels from the resources, twice
  // that on a scaled screen). A bitmap with a device pixel ratio is drawn at its logical size.
  void setTodayBitmap(const QImage& bitmap);

  const CalendarModel& model() const { return model_; }
  // The painted client area, as it stands.
  const QImage& canvas() const { return canvas_; }
  // Where the zodiac name was last drawn and the text its tooltip shows.
  const ZodiacLine& zodiac() const { return zodiac_; }

signals:
  // A new month is about to be laid out / was laid out: its first and last day.
  void newMonthComing(festorin::calendar::MonthCalendar* sender, int fromDate, int tillDate);
  void newMonthShown(festorin::calendar::MonthCalendar* sender, int fromDate, int tillDate);
  // The user moved the date (keys, mouse, arrow buttons, the title's menu).
  void selectedDateChanged(festorin::calendar::MonthCalendar* sender);
  // Released over a day of the month or over the today button.
  void dateClicked(festorin::calendar::MonthCalendar* sender);
  void enterPressed(festorin::calendar::MonthCalendar* sender);
  void escapePressed(festorin::calendar::MonthCalendar* sender);
  void focusLost(festorin::calendar::MonthCalendar* sender);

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
  void redraw(RedrawPart part) override { repaintPart(part); }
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
  bool ownTodayBitmap_ = true; // the built-in one, loaded for the screen's pixel ratio
  std::vector<ColorValue> defaultColors_;
  bool created_ = false;
  ZodiacLine zodiac_;
  QString hint_;
  QTimer* repeatTimer_;
  int repeatState_ = 0;
  QMenu* monthYearMenu_;
  bool menuHoldsYears_ = false;
  QMenu* popupMenu_ = nullptr;
  BevelCut bevelOuter_ = BevelCut::Raised;
  BorderStyle borderStyle_ = BorderStyle::None;
  bool tabStop_ = false;
  bool showHint_ = false;
};

} // namespace festorin::calendar
