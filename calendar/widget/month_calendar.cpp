/*
 * Turns keys, clicks, menu picks and pointer moves into moves of the model's date, and keeps a
 * canvas image that paintEvent copies to the window. The model calls back as its listener to
 * repaint parts and to report new months and dates. Painting goes through a short-lived
 * CalendarPainter, whose touched area is then handed to update(). Until the first show sets
 * created_, the repaint functions return at once. A full repaint lays out the model before it
 * paints, and the mouse handlers test positions against that layout.
 */
#include "calendar/widget/month_calendar.h"

#include "calendar/model/calendar_dates.h"
#include "calendar/widget/calendar_accessible.h"
#include "core/date_pattern.h"
#include "platform/regional_settings.h"
#include "platform/scaled_picture.h"
#include "platform/system_color.h"

#include <QFontMetrics>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QTextDocument>
#include <QTimer>
#include <QToolTip>
#include <cmath>
#include <optional>

namespace festorin::calendar {
namespace {

const QString kTodayBitmap = QStringLiteral(":/calendar/today.png");

MouseButton buttonOf(Qt::MouseButton b) {
  switch (b) {
  case Qt::RightButton:
    return MouseButton::Right;
  case Qt::MiddleButton:
    return MouseButton::Middle;
  default:
    return MouseButton::Left;
  }
}

// The arrow buttons act as these keys.
int keyOfArrowButton(int repeatState) {
  switch (repeatState) {
  case YearBack:
    return Qt::Key_Home;
  case MonthBack:
    return Qt::Key_PageUp;
  case MonthForward:
    return Qt::Key_PageDown;
  default:
    return Qt::Key_End;
  }
}

// Inside the area a rectangle fills.
bool covers(const Rect& r, const QPoint& p) {
  return r.left <= p.x() && p.x() < r.right && r.top <= p.y() && p.y() < r.bottom;
}

// Takes the edges as Rect::contains defines them, while covers is half-open: with left 10 and
// right 20, x runs from 10 to 19.
bool on(const Rect& r, const QPoint& p) {
  return r.contains(p.x(), p.y());
}

} // namespace

// regional_ is declared before model_, so it is already filled when the model takes its week
// settings; the order of the two members matters.
MonthCalendar::MonthCalendar(QWidget* parent)
    : QWidget(parent), regional_(platform::readRegionalSettings()),
      model_(regional_.firstDayOfWeek, regional_.firstWeekMinDays),
      todayBitmap_(platform::pictureForRatio(kTodayBitmap, devicePixelRatioF())),
      repeatTimer_(new QTimer(this)), monthYearMenu_(new QMenu(this)) {
  const CalendarColors& initial = model_.colors();
  defaultColors_ = {initial.arrowColor(), initial.datesColor(), initial.weekEndColor(),
                    initial.titleColor(), initial.validColor()};
  installCalendarAccessibility();
  model_.setListener(this);
  setMouseTracking(true);
  setFocusPolicy(Qt::NoFocus);
  // Qt then clears nothing before paintEvent, which has to cover the area itself.
  setAttribute(Qt::WA_OpaquePaintEvent);

  repeatTimer_->setObjectName(QStringLiteral("repeatTimer"));
  // The first wait is four times the later ones: with keyRepeat 100 it is 400 ms, and the first
  // timeout shortens it to 100 ms.
  repeatTimer_->setInterval(4 * keyRepeat());
  connect(repeatTimer_, &QTimer::timeout, this, [this] {
    repeatStep();
    if (repeatTimer_->interval() != keyRepeat())
      repeatTimer_->setInterval(keyRepeat());
  });

  monthYearMenu_->setObjectName(QStringLiteral("monthYearMenu"));
  for (int i = 0; i < 12; ++i)
    monthYearMenu_->addAction(QString::fromStdString(regional_.names.longMonths[std::size_t(i)]))
        ->setData(i);
  // The same twelve actions serve as months and as years. Their data is only the index 0 to 11;
  // menuHoldsYears_, set when the menu opens, decides what it means.
  connect(monthYearMenu_, &QMenu::triggered, this, [this](QAction* action) {
    const int item = action->data().toInt();
    if (menuHoldsYears_)
      model_.chooseYear(item);
    else
      model_.chooseMonth(item);
  });
}

MonthCalendar::~MonthCalendar() {
  // The model is still alive here; once unhooked, it cannot call back into a widget that is being
  // destroyed.
  model_.setListener(nullptr);
}

// --- properties and operations

void MonthCalendar::setBevelOuter(BevelCut cut) {
  bevelOuter_ = cut;
  repaintPart(RedrawPart::Everything);
}

void MonthCalendar::setBorderStyle(BorderStyle style) {
  borderStyle_ = style;
  // The margin reserves the line's pixel on each side, so a control 200 wide leaves 198 for the
  // canvas.
  const int b = style == BorderStyle::Single ? 1 : 0;
  setContentsMargins(b, b, b, b);
  repaintPart(RedrawPart::Everything);
  // The border lies outside the canvas, so the area repaintPart updates does not include it.
  update();
}

void MonthCalendar::setTabStop(bool on) {
  tabStop_ = on;
  setFocusPolicy(on ? Qt::TabFocus : Qt::NoFocus);
}

void MonthCalendar::setRegionalSettings(const RegionalSettings& regional) {
  // The week settings are not handed on to the model, and the menu takes the new month names when
  // it next opens.
  regional_ = regional;
  repaintPart(RedrawPart::Everything);
}

void MonthCalendar::setDefaultColors(std::vector<ColorValue> colors) {
  defaultColors_ = std::move(colors);
  repaintPart(RedrawPart::Everything);
}

void MonthCalendar::setTodayBitmap(const QImage& bitmap) {
  todayBitmap_ = bitmap;
  // Keeps relayout from putting the built-in picture back when the size or pixel ratio changes.
  ownTodayBitmap_ = false;
  repaintPart(RedrawPart::Everything);
}

void MonthCalendar::addMark(MarkKind list, ColorValue color, int date, const std::string& hint) {
  model_.addMark(list, color, date, hint);
}

void MonthCalendar::repaintPart(RedrawPart part) {
  if (!created_)
    return;
  // Layout comes before the painter is made, because it may replace the canvas image the painter
  // draws on.
  if (part == RedrawPart::Everything)
    relayout();
  // The painter keeps a reference to these looks, so they need a local that outlives it, not a
  // temporary.
  const CalendarLooks l = looks();
  CalendarPainter painter(canvas_, model_, l, zodiac_);
  painter.paintPart(part);
  // The dirty area is in canvas coordinates and is shifted to the widget's, by (1, 1) with a
  // single border.
  update(painter.dirty().translated(contentsRect().topLeft()));
}

void MonthCalendar::paintCell(int cell, CellLook look) {
  if (!created_)
    return;
  const CalendarLooks l = looks();
  CalendarPainter painter(canvas_, model_, l, zodiac_);
  painter.paintCell(cell, look);
  update(painter.dirty().translated(contentsRect().topLeft()));
}

CalendarLooks MonthCalendar::looks() const {
  CalendarLooks l;
  l.palette = palette();
  l.font = font();
  // Points into this widget rather than copying, so the result must not outlive it.
  l.regional = &regional_;
  l.enabled = isEnabled();
  l.focusFrame = hasFocus() && tabStop_;
  l.bevelOuter = bevelOuter_;
  l.width = width();
  l.height = height();
  l.todayBitmap = todayBitmap_;
  l.defaultColors = defaultColors_;
  return l;
}

void MonthCalendar::relayout() {
  // At least 1 x 1, as an image of size 0 would be null and could not be painted on.
  const QSize client = contentsRect().size().expandedTo(QSize(1, 1));
  const qreal ratio = devicePixelRatioF();
  if (canvas_.deviceIndependentSize().toSize() != client || canvas_.devicePixelRatio() != ratio) {
    // The image is sized in device pixels: a client of 200 x 150 at ratio 2 gives 400 x 300, while
    // the ratio set next keeps drawing in logical units.
    canvas_ = QImage(client * ratio, QImage::Format_RGB32);
    canvas_.setDevicePixelRatio(ratio);
    // Dots per inch become dots per metre, so 96 gives 3780; fonts sized in points then come out
    // on the canvas as large as on the widget.
    canvas_.setDotsPerMeterX(int(std::lround(logicalDpiX() / 0.0254)));
    canvas_.setDotsPerMeterY(int(std::lround(logicalDpiY() / 0.0254)));
    canvas_.fill(palette().color(QPalette::Button));
    if (ownTodayBitmap_)
      todayBitmap_ = platform::pictureForRatio(kTodayBitmap, ratio);
  }
  LayoutInput in;
  in.width = width();
  in.height = height();
  in.clientWidth = client.width();
  in.dotsPerInchX = logicalDpiX();
  // Measured against the canvas, so that the height fits the text drawn there.
  in.fontHeight = QFontMetrics(font(), &canvas_).height();
  in.bitmapWidth = int(todayBitmap_.deviceIndependentSize().width());
  model_.relayout(in);
}

// --- model events

void MonthCalendar::beforeNewMonth(int fromDate, int tillDate) {
  emit newMonthComing(this, fromDate, tillDate);
}

void MonthCalendar::afterNewMonth(int fromDate, int tillDate) {
  announceMonth(*this);
  emit newMonthShown(this, fromDate, tillDate);
}

void MonthCalendar::dateChanged() {
  announceSelectedDate(*this);
  emit selectedDateChanged(this);
}

// --- window events

bool MonthCalendar::event(QEvent* e) {
  // setHint sets the tooltip text even with showHint_ off; swallowing the event here keeps Qt from
  // showing it.
  if (e->type() == QEvent::ToolTip && !showHint_)
    return true;
  return QWidget::event(e);
}

void MonthCalendar::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (canvas_.isNull())
    p.fillRect(rect(), palette().color(QPalette::Button));
  else
    p.drawImage(contentsRect().topLeft(), canvas_);
  if (borderStyle_ == BorderStyle::Single) {
    p.setPen(palette().color(QPalette::Shadow));
    // A one-pixel pen draws one pixel beyond the rectangle's width and height, so it is shortened
    // by 1 to keep the right and bottom lines inside the widget.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
  }
}

void MonthCalendar::showEvent(QShowEvent* e) {
  if (!created_) {
    // The date is set before anything is painted; the whole control follows.
    if (date() == 0)
      setDate(clock_->now());
    // Must be set before the repaint, which does nothing while it is false.
    created_ = true;
    repaintPart(RedrawPart::Everything);
  }
  QWidget::showEvent(e);
}

void MonthCalendar::resizeEvent(QResizeEvent* e) {
  repaintPart(RedrawPart::Everything);
  QWidget::resizeEvent(e);
}

void MonthCalendar::changeEvent(QEvent* e) {
  // These changes affect what looks() and relayout() read, so the canvas has to be drawn anew and
  // not just copied again.
  switch (e->type()) {
  case QEvent::FontChange:
  case QEvent::PaletteChange:
  case QEvent::EnabledChange:
  case QEvent::StyleChange:
    repaintPart(RedrawPart::Everything);
    break;
  default:
    break;
  }
  QWidget::changeEvent(e);
}

void MonthCalendar::focusInEvent(QFocusEvent* e) {
  repaintPart(RedrawPart::SelectedCell);
  QWidget::focusInEvent(e);
}

void MonthCalendar::focusOutEvent(QFocusEvent* e) {
  repaintPart(RedrawPart::SelectedCell);
  QWidget::focusOutEvent(e);
  emit focusLost(this);
}

// --- keys and arrow buttons

void MonthCalendar::keyPressEvent(QKeyEvent* e) {
  if (handleKey(e->key()))
    e->accept();
  else
    e->ignore();
}

// Keys, arrow buttons, the repeat timer and the today button all come through here. Enter and
// Escape move nothing but count as known, so keyPressEvent accepts them; an unknown key is ignored
// and can go on to the parent.
bool MonthCalendar::handleKey(int key) {
  std::optional<Step> step;
  bool known = true;
  switch (key) {
  case Qt::Key_Return:
  case Qt::Key_Enter:
    emit enterPressed(this);
    break;
  case Qt::Key_Escape:
    emit escapePressed(this);
    break;
  case Qt::Key_Space:
    step = Step::Today;
    break;
  case Qt::Key_Left:
    step = Step::DayBack;
    break;
  case Qt::Key_Right:
    step = Step::DayForward;
    break;
  case Qt::Key_Up:
    step = Step::WeekBack;
    break;
  case Qt::Key_Down:
    step = Step::WeekForward;
    break;
  case Qt::Key_PageUp:
    step = Step::MonthBack;
    break;
  case Qt::Key_PageDown:
    step = Step::MonthForward;
    break;
  case Qt::Key_Home:
    step = Step::YearBack;
    break;
  case Qt::Key_End:
    step = Step::YearForward;
    break;
  default:
    known = false;
  }
  // Read before the move but compared with the selection after it: a hovered cell that has just
  // become the selected one is left to the last repaint.
  const int hovered = model_.hoverCell();
  if (step)
    model_.moveBy(model_.distance(*step, clock_->today()));
  // Runs even when no step was taken. If the previous and the selected cell are the same, the
  // SelectedCell repaint at the end brings the selected look back, so it must stay last.
  paintCell(model_.previousCell(), CellLook::Plain);
  // A cell hovered before the key must not keep its raised look.
  if (hovered != 0 && hovered != model_.selectedCell())
    paintCell(hovered, CellLook::Plain);
  model_.setHoverCell(0);
  repaintPart(RedrawPart::SelectedCell);
  return known;
}

void MonthCalendar::repeatStep() {
  // 0 means that no arrow button is held; without this test keyOfArrowButton's default would turn
  // it into the End key.
  if (repeatState_ != 0)
    handleKey(keyOfArrowButton(repeatState_));
}

// --- mouse

QPoint MonthCalendar::clientPoint(const QPointF& widgetPos) const {
  const QPoint origin = contentsRect().topLeft();
  // Rounds down before the conversion, because positions left of or above the widget are negative:
  // -0.4 becomes -1, where a plain cast would give 0 and count as inside.
  return QPoint(int(std::floor(widgetPos.x())) - origin.x(),
                int(std::floor(widgetPos.y())) - origin.y());
}

void MonthCalendar::mousePressEvent(QMouseEvent* e) {
  if (!created_)
    return;
  const QPoint pt = clientPoint(e->position());
  const Layout& l = model_.layout();
  for (ArrowButton b : {YearBack, YearForward, MonthBack, MonthForward}) {
    if (on(l.arrowButton(b), pt)) {
      // Set before repeatStep, which reads it, so the first step happens at once and the timer
      // brings the others. As 0 stands for idle, the ArrowButton values have to be nonzero.
      repeatState_ = b;
      repeatTimer_->setInterval(4 * keyRepeat());
      if (keyRepeat() > 0) // as a timer of interval 0 never fires
        repeatTimer_->start();
      repeatStep();
      break;
    }
  }
  if (on(l.today, pt) && showToday())
    handleKey(Qt::Key_Space);
  // Right of the middle opens the years, the rest the months: with left 20 and right 180, x 101
  // gives years and x 100 months.
  if (on(l.title, pt))
    openMonthYearMenu(pt.x() > (l.title.left + l.title.right) / 2, e->globalPosition().toPoint());
  if (on(l.grid, pt) && !onlyMonth()) {
    // Both are set before selectCell, so whatever the move sets off already finds them. A press on
    // a cell outside the month takes the dragging back but leaves the button noted.
    model_.setDragging(true);
    model_.setLastMouseButton(buttonOf(e->button()));
    const int cell = l.cellAt(pt.x(), pt.y());
    if (model_.isDayOfMonth(cell))
      selectCell(cell);
    else
      model_.setDragging(false);
  }
}

void MonthCalendar::pressArrowButton(ArrowButton button) {
  handleKey(keyOfArrowButton(button));
}

void MonthCalendar::chooseDay(int day) {
  // Day 1 sits in firstCell, so with firstCell 4 day 10 is cell 13. A day outside the shown month
  // is ignored.
  if (day >= 1 && day <= model_.daysInShownMonth())
    selectCell(model_.firstCell() + day - 1);
}

void MonthCalendar::selectCell(int cell) {
  // Cells follow each other day by day, so going from cell 10 to cell 13 moves the date by 3. The
  // selected look is painted last, so that choosing the selected cell again does not leave it
  // plain.
  model_.moveBy(cell - model_.selectedCell());
  paintCell(model_.previousCell(), CellLook::Plain);
  paintCell(model_.selectedCell(), CellLook::Selected);
}

void MonthCalendar::mouseReleaseEvent(QMouseEvent* e) {
  // Wherever the pointer is released, the repeat ends and the long first wait is put back.
  repeatTimer_->stop();
  repeatTimer_->setInterval(4 * keyRepeat());
  repeatState_ = 0;
  if (created_) {
    const QPoint pt = clientPoint(e->position());
    const Layout& l = model_.layout();
    // Still set only if the press hit a day. The focus policy chosen here leaves clicks out, so
    // the focus is asked for explicitly.
    if (model_.dragging()) {
      model_.setDragging(false);
      if (!hasFocus())
        setFocus(Qt::MouseFocusReason);
    }
    // The place of release counts, not that of the press, so a drag ends with a click on the day
    // under the pointer.
    if (model_.isDayOfMonth(l.cellAt(pt.x(), pt.y())))
      emit dateClicked(this);
    if (on(l.today, pt) && showToday())
      emit dateClicked(this);
  }
  QWidget::mouseReleaseEvent(e);
}

void MonthCalendar::mouseMoveEvent(QMouseEvent* e) {
  if (!created_)
    return;
  const QPoint pt = clientPoint(e->position());
  const QPoint globalPos = e->globalPosition().toPoint();
  const Layout& l = model_.layout();
  QString hint;
  if (on(l.today, pt))
    hint = todayHint();
  if (!on(l.grid, pt)) {
    setHint(hint, false, globalPos);
    clearHover();
    return;
  }
  const int cell = l.cellAt(pt.x(), pt.y());
  const bool isDay = model_.isDayOfMonth(cell);
  bool atOnce = false;
  if (isDay) {
    hint = QString::fromStdString(model_.hintText(model_.cellDate(cell)));
    atOnce = true;
  }
  // Tested after the day, so that the zodiac text wins where its line overlaps a day cell.
  if (covers(zodiac_.rect, pt)) {
    hint = zodiac_.rangeText;
    atOnce = true;
  }
  setHint(hint, atOnce, globalPos);

  // The selected cell never takes the hovered look. While dragging, the day under the pointer is
  // selected instead of hovered; a move within the cell already hovered matches no branch and
  // paints nothing.
  if (!isDay || cell == model_.selectedCell()) {
    clearHover();
  } else if (model_.dragging()) {
    selectCell(cell);
  } else if (cell != model_.hoverCell()) {
    if (model_.hoverCell() != 0)
      paintCell(model_.hoverCell(), CellLook::Plain);
    paintCell(cell, CellLook::Hovered);
    model_.setHoverCell(cell);
  }
}

void MonthCalendar::leaveEvent(QEvent* e) {
  // The pointer may leave straight from a cell; no move outside the grid follows then.
  clearHover();
  setHint(QString(), false, QPoint());
  QWidget::leaveEvent(e);
}

void MonthCalendar::clearHover() {
  const int hover = model_.hoverCell();
  if (hover == 0)
    return;
  // A hovered cell that has since been selected keeps its selected look.
  if (hover != model_.selectedCell())
    paintCell(hover, CellLook::Plain);
  model_.setHoverCell(0);
}

void MonthCalendar::setHint(const QString& hint, bool atOnce, const QPoint& globalPos) {
  const QString remembered = hint_;
  // Kept as given, since the next call compares its own unconverted text with it.
  hint_ = hint;
  // Marks carry the texts of the table: shown as plain text, one mark per line.
  QString shown = hint;
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  // The conversion escapes characters such as <, so they show literally. An empty hint must bypass
  // it, because it would come back as an empty paragraph and no longer count as empty.
  shown = hint.isEmpty() ? QString() : Qt::convertFromPlainText(shown, Qt::WhiteSpaceNormal);
  setToolTip(shown);
  // The same nonempty text leaves a visible tip up while the pointer moves within a cell.
  if (hint != remembered || hint.isEmpty())
    QToolTip::hideText();
  if (atOnce && showHint_ && !hint.isEmpty())
    QToolTip::showText(globalPos, shown, this);
}

QString MonthCalendar::todayHint() const {
  // Formatted anew at each call, so the hint follows the clock past midnight.
  const std::string today = formatDate(regional_.shortDatePattern, regional_.dateSeparator,
                                       civilDate(clock_->today()), regional_.names);
  return QStringLiteral("auf ") + QString::fromStdString(today) + QStringLiteral(" stellen");
}

void MonthCalendar::openMonthYearMenu(bool years, const QPoint& globalPos) {
  menuHoldsYears_ = years;
  const QList<QAction*> items = monthYearMenu_->actions();
  for (int i = 0; i < 12; ++i)
    items[i]->setText(years ? QString::number(popupYear(model_.year(), i))
                            : QString::fromStdString(regional_.names.longMonths[std::size_t(i)]));
  // popup returns at once; the pick arrives later through triggered, which reads menuHoldsYears_.
  monthYearMenu_->popup(globalPos);
}

void MonthCalendar::contextMenuEvent(QContextMenuEvent* e) {
  // Taken even without a menu: a right click on a day belongs to the calendar's owner.
  if (popupMenu_)
    popupMenu_->popup(e->globalPos());
  e->accept();
}

} // namespace festorin::calendar
