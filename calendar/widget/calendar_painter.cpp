/*
 * Paints the month calendar onto an image, piece by piece, from the model's layout, dates and
 * colours. paintPart picks the pieces a redraw request covers, and paintCell handles single cells;
 * both end in a few primitives that draw and pass the painted area to touch(). Pieces clear their
 * background before drawing, so they run from back to front, with the selected cell last. The
 * painter's font is shared state: a piece that switches to bold sets the normal font again when
 * done. The ZodiacLine comes from the caller and carries the last drawn name from one paint to the
 * next.
 */
#include "calendar/widget/calendar_painter.h"

#include "calendar/model/zodiac.h"
#include "calendar/widget/draw_functions.h"
#include "platform/readable_color.h"
#include "platform/system_color.h"

#include <QFontMetrics>
#include <algorithm>

namespace festorin::calendar {
namespace {

// Rect's right and bottom lie outside the area, while QRect's own right() and bottom() lie inside,
// so the conversion goes through width and height.
QRect qrect(const Rect& r) {
  return QRect(r.left, r.top, r.width(), r.height());
}

const QString kWeekNumberHeader = QStringLiteral("N\u00BA");

} // namespace

CalendarPainter::CalendarPainter(QImage& canvas, const CalendarModel& model,
                                 const CalendarLooks& looks, ZodiacLine& zodiac)
    : canvas_(canvas), p_(&canvas), model_(model), looks_(looks), zodiac_(zodiac),
      face_(looks.palette.color(QPalette::Button)), shadow_(looks.palette.color(QPalette::Dark)),
      highlight_(looks.palette.color(QPalette::Light)) {
  // Edges stay unsmoothed so that one-pixel lines and small triangles come out sharp; text is
  // smoothed.
  p_.setRenderHint(QPainter::Antialiasing, false);
  p_.setRenderHint(QPainter::TextAntialiasing, true);
  p_.setFont(looks.font);
}

QColor CalendarPainter::value(ColorValue v) const {
  const QColor color = platform::colorFromValue(v, looks_.palette);
  const auto& defaults = looks_.defaultColors;
  // A colour equal to one of the defaults is adjusted to stay readable on the button face. Another
  // value is taken as a deliberate choice and used unchanged.
  if (std::find(defaults.begin(), defaults.end(), v) == defaults.end())
    return color;
  return platform::readableOn(color, face_);
}

QFont CalendarPainter::boldFont() const {
  QFont f = looks_.font;
  f.setBold(true);
  return f;
}

// dayGrid() fills the whole grid, so the today button and the selected cell must come after it.
// For SelectedCell the plain cell is painted first, which wipes the old frame before the new one
// is drawn.
void CalendarPainter::paintPart(RedrawPart part) {
  using enum RedrawPart;
  const auto in = [part](std::initializer_list<RedrawPart> parts) {
    return std::find(parts.begin(), parts.end(), part) != parts.end();
  };
  if (part == Everything)
    frame();
  if (in({Everything, DayGridAndTitle, DayGridTitleAndHeader}))
    title();
  if (in({Everything, DayGridAndHeader, DayGridTitleAndHeader}))
    weekdayHeader();
  if (part != SelectedCell)
    dayGrid();
  if (part == Everything)
    arrowButtons();
  if (part != SelectedCell)
    todayButton();
  if (part == SelectedCell)
    cellPlain(model_.selectedCell());
  cellHighlighted(model_.selectedCell(), false);
}

void CalendarPainter::paintCell(int cell, CellLook look) {
  switch (look) {
  case CellLook::Plain:
    cellPlain(cell);
    break;
  case CellLook::Selected:
    cellHighlighted(cell, false);
    break;
  case CellLook::Hovered:
    cellHighlighted(cell, true);
    break;
  }
}

// --- primitives

void CalendarPainter::fill(const Rect& r, QColor color) {
  // An empty rectangle returns before touch(), so no area is reported for it.
  if (r.width() <= 0 || r.height() <= 0)
    return;
  p_.fillRect(qrect(r), color);
  touch(qrect(r));
}

// Draws a horizontal or vertical line without its end point. Going left from x 10 to 4 fills
// 5..10, hence the + 1 on the far end. Slanted lines and single points draw nothing.
void CalendarPainter::line(int x0, int y0, int x1, int y1, QColor color) {
  QRect r;
  if (y0 == y1 && x0 != x1)
    r = x1 > x0 ? QRect(x0, y0, x1 - x0, 1) : QRect(x1 + 1, y0, x0 - x1, 1);
  else if (x0 == x1 && y0 != y1)
    r = y1 > y0 ? QRect(x0, y0, 1, y1 - y0) : QRect(x0, y1 + 1, 1, y0 - y1);
  else
    return;
  p_.fillRect(r, color);
  touch(r);
}

// Measures with the painter's current font, so the caller sets the font first. With `opaque`, the
// face colour goes under the measured text alone, not under the whole rectangle.
QRect CalendarPainter::text(const Rect& r, const QString& s, QColor color, int flags, bool opaque) {
  const QRect box = qrect(r);
  const QRect area = QFontMetrics(p_.font(), &canvas_).boundingRect(box, flags, s);
  if (opaque)
    p_.fillRect(area, face_);
  p_.setPen(color);
  p_.drawText(box, flags, s);
  // One more pixel on each side leaves room for glyph edges that reach past the measured width.
  touch(area.adjusted(-1, 0, 1, 0));
  return area;
}

void CalendarPainter::triangle(const QPoint (&corners)[3], QColor color) {
  // A pen of width 0 draws a one-pixel outline. The brush is removed afterwards so that later
  // shapes are not filled.
  p_.setPen(QPen(color, 0));
  p_.setBrush(color);
  p_.drawPolygon(corners, 3);
  p_.setBrush(Qt::NoBrush);
  touch(QPolygon({corners[0], corners[1], corners[2]}).boundingRect().adjusted(0, 0, 1, 1));
}

// Each line starts at the corner where the one before stopped, and since end points are left out,
// each corner is drawn once. Swapping the two colours makes the edge look sunken.
void CalendarPainter::raisedEdge(const Rect& r, QColor light, QColor dark) {
  line(r.left, r.bottom - 1, r.left, r.top, light);
  line(r.left, r.top, r.right - 1, r.top, light);
  line(r.right - 1, r.top, r.right - 1, r.bottom - 1, dark);
  line(r.right - 1, r.bottom - 1, r.left, r.bottom - 1, dark);
}

// --- pieces

void CalendarPainter::frame() {
  const QSize client = canvas_.deviceIndependentSize().toSize();
  const int W = client.width(), H = client.height();
  QColor pen = Qt::black;
  // `pen` carries the second colour of one bevel into the next. A Space bevel sets no colours and
  // uses what is left: after the inner call, the outer one would be drawn in the face colour.
  const auto bevel = [&](BevelCut cut, int lo, int hiX, int hiY) {
    QColor first = pen, second = pen;
    switch (cut) {
    case BevelCut::None:
      first = second = face_;
      break;
    case BevelCut::Lowered:
      first = shadow_;
      second = highlight_;
      break;
    case BevelCut::Raised:
      first = highlight_;
      second = shadow_;
      break;
    case BevelCut::Space:
      break;
    }
    line(lo, hiY, lo, lo, first);
    line(lo, lo, hiX, lo, first);
    line(hiX, lo, hiX, hiY, second);
    line(hiX, hiY, lo, hiY, second);
    pen = second;
  };
  bevel(BevelCut::None, 1, W - 2, H - 2); // the inner bevel is never cut: face-coloured
  bevel(looks_.bevelOuter, 0, W - 1, H - 1);
}

// The bold font is set before text() because the title is measured and drawn with it.
void CalendarPainter::title() {
  const Layout& l = model_.layout();
  p_.setFont(boldFont());
  fill(l.title, face_);
  const std::string& name = looks_.regional->names.longMonths[std::size_t(model_.month() - 1)];
  text(l.title, QString::fromStdString(name) + ' ' + QString::number(model_.year()),
       value(model_.colors().titleColor()));
  p_.setFont(looks_.font);
}

void CalendarPainter::weekdayHeader() {
  const Layout& l = model_.layout();
  fill(l.header, face_);
  const auto& weekdays = looks_.regional->names.shortWeekdays; // Sunday first
  QFont font = boldFont();
  // Names of more than two letters are drawn in normal weight, as bold ones would need more of the
  // narrow column. Sunday's name decides for all seven.
  if (QString::fromStdString(weekdays[0]).size() > 2)
    font.setBold(false);
  p_.setFont(font);
  const QColor color = value(model_.colors().titleColor());
  const int top = Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine;
  if (model_.showWeekNumbers())
    text({l.margin, l.titleHeight + l.margin, l.margin + 3 * l.weekUnit,
          l.margin + 2 * l.titleHeight},
         kWeekNumberHeader, color, top, false);
  for (int i = 1; i <= 7; ++i) {
    // With Monday (2) as first column, i = 1 gives 8 % 7 + 1 = 2 and i = 7 gives 14 % 7 + 1 = 1,
    // Sunday.
    const int d = (model_.startOfWeek() + i + 5) % 7 + 1; // 1 = Sunday
    const QString name = QString::fromStdString(weekdays[std::size_t(d - 1)]).left(3);
    text(l.headerColumn(i), name, color, top, false);
  }
  p_.setFont(looks_.font);
  const int y = 2 * l.titleHeight + l.margin;
  // A dark line with a white one beside it reads as an engraved groove; the week column gets the
  // same pair upright.
  line(l.margin, y - 3, looks_.width - 2 * l.margin, y - 3, shadow_);
  line(l.margin, y - 2, looks_.width - 2 * l.margin, y - 2, Qt::white);
  if (model_.showWeekNumbers()) {
    line(l.margin + l.weekColumnWidth, l.titleHeight + l.margin + 2, l.margin + l.weekColumnWidth,
         looks_.height - 4, shadow_);
    line(l.margin + l.weekColumnWidth + 1, l.titleHeight + l.margin + 2,
         l.margin + l.weekColumnWidth + 1, looks_.height - 4, Qt::white);
  }
}

// On a disabled calendar the text is embossed from the palette and `color` is not used.
void CalendarPainter::dayText(const Rect& r, const QString& s, QColor color) {
  if (looks_.enabled) {
    text(r, s, color);
    return;
  }
  drawEmbossedText(p_, s, -1, Qt::AlignCenter | Qt::TextSingleLine, qrect(r), looks_.palette);
  touch(qrect(r).adjusted(0, 0, 1, 1));
}

void CalendarPainter::dayGrid() {
  const Layout& l = model_.layout();
  fill(l.grid, face_);
  p_.setFont(looks_.font);
  const QColor weekColor = value(model_.colors().titleColor());
  for (int row = 1; row <= 6; ++row) {
    bool weekDrawn = false;
    for (int column = 1; column <= 7; ++column) {
      const int cell = (row - 1) * 7 + column;
      const bool isDay = model_.isDayOfMonth(cell);
      // The week number comes from the first cell of the row that holds a day. With the month
      // starting in cell 3, row 1 takes it from column 3. A row without days just has its number
      // field cleared.
      if (model_.showWeekNumbers() && !weekDrawn) {
        const Rect weekRect = l.weekNumberRect(row);
        fill(weekRect, face_);
        if (isDay) {
          text(weekRect, QString::number(model_.weekNumberOf(model_.cellDate(cell))), weekColor);
          weekDrawn = true;
        }
      }
      if (!isDay)
        continue;
      const int date = model_.cellDate(cell);
      dayText(l.cellRect(cell, true), QString::number(model_.cellDay(cell)),
              value(model_.dayColor(date)));
      if (model_.hasCornerMark(date))
        cornerTriangle(l.cellRect(cell, true));
    }
  }
}

void CalendarPainter::cornerTriangle(const Rect& c) {
  const int cw = c.width(), ch = c.height();
  // For a cell 35 wide and 21 high with right 100 and top 50, the corners are (90, 53), (95, 58)
  // and (95, 53). y1 is derived from the width so that both legs are equally long.
  const int x0 = c.right - 2 * cw / 7;
  const int x1 = c.right - cw / 7;
  const int y0 = c.top + ch / 7;
  const int y1 = y0 + (x1 - x0);
  triangle({{x0, y0}, {x1, y1}, {x1, y0}}, value(model_.colors().validColor()));
}

void CalendarPainter::arrowButtons() {
  const Layout& l = model_.layout();
  const QColor arrow = value(model_.colors().arrowColor());
  const int w = l.buttonWidth, h = l.buttonHeight;
  const int qw = w / 4, qh = h / 4, hw = w / 2, hh = h / 2;
  // Faces and edges go first, since filling a button would cover its arrow.
  for (const Rect* r : {&l.yearBack, &l.monthBack, &l.monthForward, &l.yearForward}) {
    fill(*r, face_);
    raisedEdge(*r, highlight_, shadow_);
  }
  {
    const auto [L, Tp, R, B] = l.monthBack;
    triangle({{R - qw - 3, Tp + qh}, {R - qw - 3, B - qh}, {L + hw - 3, Tp + hh}}, arrow);
  }
  {
    const auto [L, Tp, R, B] = l.monthForward;
    triangle({{L + hw - 1, Tp + qh}, {L + hw - 1, B - qh}, {R - qw - 1, Tp + hh}}, arrow);
  }
  {
    // Two arrowheads stand side by side. In a button 20 wide with L = 0, the right one spans x 15
    // to its tip at 10, the left one 9 to 4.
    const auto [L, Tp, R, B] = l.yearBack;
    triangle({{R - qw, Tp + qh}, {R - qw, B - qh}, {L + hw, Tp + hh}}, arrow);
    triangle({{L + hw - 1, Tp + qh}, {L + hw - 1, B - qh}, {L + qw - 1, Tp + hh}}, arrow);
  }
  {
    const auto [L, Tp, R, B] = l.yearForward;
    triangle({{L + hw, Tp + qh}, {L + hw, B - qh}, {R - qw, Tp + hh}}, arrow);
    triangle({{L + qw - 1, Tp + qh}, {L + qw - 1, B - qh}, {L + hw - 1, Tp + hh}}, arrow);
  }
}

void CalendarPainter::todayButton() {
  const Rect& r = model_.layout().today;
  // The area is cleared before showToday() is tested, so switching the button off also erases it.
  fill(r, face_);
  if (!model_.showToday())
    return;
  raisedEdge(r, highlight_, shadow_);
  const QImage& bitmap = looks_.todayBitmap;
  if (bitmap.isNull())
    return;
  // The inset keeps the bitmap off the raised edge. Its top left pixel gives the transparent
  // colour, which is why a null image has to return earlier.
  const QRect target = qrect(r).adjusted(2, 2, -2, -2);
  drawTransparentBitmap(p_, bitmap, target, false, bitmap.pixelColor(0, 0));
  touch(QRect(target.topLeft(), bitmap.deviceIndependentSize().toSize()));
}

void CalendarPainter::cellPlain(int cell) {
  // Cell 0 means that no cell is remembered.
  if (cell <= 0)
    return;
  const Rect r = model_.layout().cellRect(cell);
  // The whole cell is filled, blank or not, which also removes a frame left by cellHighlighted().
  fill(r, face_);
  if (!model_.isDayOfMonth(cell))
    return;
  p_.setFont(looks_.font);
  const int date = model_.cellDate(cell);
  dayText(r, QString::number(model_.cellDay(cell)), value(model_.dayColor(date)));
  if (model_.hasCornerMark(date))
    cornerTriangle(r);
}

void CalendarPainter::cellHighlighted(int cell, bool hovered) {
  if (model_.onlyMonth() || cell < 1 || cell > 41 || !looks_.enabled || !model_.isDayOfMonth(cell))
    return;
  const Rect r = model_.layout().cellRect(cell);
  const int date = model_.cellDate(cell);
  p_.setFont(boldFont());
  text(r, QString::number(model_.cellDay(cell)), value(model_.dayColor(date)));
  if (model_.hasCornerMark(date))
    cornerTriangle(r);
  // A hovered cell looks raised and the selected one sunken. With the date cleared, the edge is
  // drawn in the face colour, which hides an earlier frame.
  if (hovered)
    raisedEdge(r, Qt::white, shadow_);
  else if (model_.date() != 0)
    raisedEdge(r, shadow_, Qt::white);
  else
    raisedEdge(r, face_, face_);
  // The normal font must be back before zodiacLine(), which measures and draws with the font in
  // force.
  p_.setFont(looks_.font);
  if (hovered)
    return;
  if (looks_.focusFrame) {
    const QColor dots = looks_.palette.color(QPalette::WindowText);
    const QRect f = qrect(r).adjusted(2, 2, -2, -2);
    // Every second pixel is set by the parity of x + y, so the dots of all four sides meet evenly
    // at the corners.
    for (int x = f.left(); x <= f.right(); ++x)
      for (int y : {f.top(), f.bottom()})
        if ((x + y) % 2 == 0)
          p_.fillRect(x, y, 1, 1, dots);
    for (int y = f.top(); y <= f.bottom(); ++y)
      for (int x : {f.left(), f.right()})
        if ((x + y) % 2 == 0)
          p_.fillRect(x, y, 1, 1, dots);
    touch(f);
  }
  zodiacLine();
}

void CalendarPainter::zodiacLine() {
  const int sign = model_.zodiacSign();
  const QString name = QString::fromUtf8(zodiacName(sign));
  // Cell 39 is column 4 of row 6, the middle of the last row. With the cell from 90 to 120 and a
  // name 60 wide, the name runs from 75 to 135 and so reaches into the neighbouring cells.
  const Rect cell = model_.layout().cellRect(39);
  const int tw = QFontMetrics(p_.font(), &canvas_).horizontalAdvance(name);
  Rect r{(cell.left + cell.right - tw) / 2, cell.top, 0, cell.bottom};
  r.right = r.left + tw;
  // A wide font must not let the name spill onto the days of row 6 or the today button.
  const Layout& l = model_.layout();
  QRegion free(QRect(l.grid.left, cell.top, l.grid.width(), cell.height()));
  for (int c = 36; c <= 42; ++c)
    if (model_.isDayOfMonth(c))
      free -= qrect(l.cellRect(c));
  if (model_.showToday())
    free -= qrect(l.today);
  p_.setClipRegion(free);
  // Names share one centre, so an old left edge further out means the old name was wider and would
  // show at both ends. The clip is already set, which keeps this fill off the days too.
  if (zodiac_.rect.left < r.left)
    fill(zodiac_.rect, face_); // the wider name drawn before
  text(r, name, value(model_.colors().datesColor()));
  // The clip has to be lifted, or later pieces drawn with the same painter would be cut to this
  // row.
  p_.setClipping(false);
  zodiac_.rect = r;
  zodiac_.rangeText = QString::fromStdString(
      zodiacRangeText(sign, looks_.regional->names.longMonths, looks_.regional->shortDatePattern));
}

} // namespace festorin::calendar
