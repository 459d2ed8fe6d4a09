#pragma once
// Paints the pieces of the month calendar onto its canvas and collects the area it touched, so
// the widget updates only that.

#include "calendar/model/calendar_model.h"
#include "calendar/widget/panel_style.h"
#include "core/regional_settings.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QRegion>
#include <QString>
#include <vector>

namespace festorin::calendar {

// What painting takes from the widget besides the model.
struct CalendarLooks {
  QPalette palette;
  QFont font;
  const RegionalSettings* regional = nullptr; // names and the short date pattern
  bool enabled = true;
  bool focusFrame = false; // focused and a tab stop
  BevelCut bevelOuter = BevelCut::Raised;
  int width = 0, height = 0; // the control's size
  QImage todayBitmap;
  // Colour values nobody chose: drawn readable on a dark face.
  std::vector<ColorValue> defaultColors;
};

// The zodiac line as last drawn; the tooltip over it reads it.
struct ZodiacLine {
  Rect rect;
  QString rangeText;
};

enum class CellLook { Plain, Selected, Hovered };

class CalendarPainter {
public:
  CalendarPainter(QImage& canvas, const CalendarModel& model, const CalendarLooks& looks,
                  ZodiacLine& zodiac);

  // The pieces of a repaintPart part, then the selected cell in its selected look.
  void paintPart(RedrawPart part);
  void paintCell(int cell, CellLook look);

  // Touched area in canvas coordinates.
  const QRegion& dirty() const { return dirty_; }

private:
  void frame();
  void title();
  void weekdayHeader();
  void dayGrid();
  void arrowButtons();
  void todayButton();
  void cellPlain(int cell);
  void cellHighlighted(int cell, bool hovered);
  void zodiacLine();
  void cornerTriangle(const Rect& cell);
  void raisedEdge(const Rect& r, QColor light, QColor dark);
  void dayText(const Rect& r, const QString& text, QColor color);

  // Primitives that record what they touch.
  void fill(const Rect& r, QColor color);
  // A line as the window system draws it: from the start up to, not including, the end.
  void line(int x0, int y0, int x1, int y1, QColor color);
  // Centred on the button-face background (or transparent); gives the text's area.
  QRect text(const Rect& r, const QString& s, QColor color, int flags = Qt::AlignCenter,
             bool opaque = true);
  void triangle(const QPoint (&corners)[3], QColor color);
  void touch(const QRect& r) { dirty_ += r; }

  QColor value(ColorValue v) const;
  QFont boldFont() const;

  QImage& canvas_;
  QPainter p_;
  const CalendarModel& model_;
  const CalendarLooks& looks_;
  ZodiacLine& zodiac_;
  QColor face_, shadow_, highlight_;
  QRegion dirty_;
};

} // namespace festorin::calendar
