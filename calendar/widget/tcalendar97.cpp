/*
 * Draws a month calendar into an off-screen image and turns keys, mouse actions and menu choices
 * into moves of the date. Input handlers ask the model to move, and the model reports back through
 * CalendarListener, where redraw leads to Redraw and the other events become signals. Redraw and
 * paintCell let a short-lived CalendarPainter draw into canvas_ and schedule an update of the
 * touched area; paintEvent only copies the image. Neither paints until the first showEvent has set
 * created_. Hit tests use the model's layout in client coordinates, so mouse positions go through
 * clientPoint first.
 */
#include "calendar/widget/tcalendar97.h"

#include "calendar/model/calendar_dates.h"
#include "core/date_pattern.h"
#include "platform/regional_settings.h"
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
  // YearForward takes the default branch. So would 0, the idle state, which is why repeatStep
  // tests for it first.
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
  // The right and bottom edges are outside: with left 10 and right 20, x may be 10 to 19. A
  // rectangle without width or height covers no point.
  return r.left <= p.x() && p.x() < r.right && r.top <= p.y() && p.y() < r.bottom;
}

bool on(const Rect& r, const QPoint& p) {
  return r.contains(p.x(), p.y());
}

} // namespace

// Members are built in the order of their declaration, so regional_ must stay declared before
// model_, whose constructor takes the week rules from it.
TCalendar97::TCalendar97(QWidget* parent)
    : QWidget(parent), regional_(platform::readRegionalSettings()),
      model_(regional_.firstDayOfWeek, regional_.firstWeekMinDays),
      todayBitmap_(QStringLiteral(":/calendar/today.png")), repeatTimer_(new QTimer(this)),
      monthYearMenu_(new QMenu(this)) {
  model_.setListener(this);
  setMouseTracking(true);
  setFocusPolicy(Qt::NoFocus);
  // Qt no longer clears the background, so paintEvent itself must fill the whole widget, margins
  // included.
  setAttribute(Qt::WA_OpaquePaintEvent);

  repeatTimer_->setObjectName(QStringLiteral("repeatTimer"));
  // The first repeat waits four times as long as the later ones: with KeyRepeat 100 it comes after
  // 400 ms, then one every 100 ms.
  repeatTimer_->setInterval(4 * KeyRepeat());
  connect(repeatTimer_, &QTimer::timeout, this, [this] {
    repeatStep();
    // Setting the interval restarts a running timer, so this is done only when the value differs.
    // The test on each tick also picks up a changed KeyRepeat.
    if (repeatTimer_->interval() != KeyRepeat())
      repeatTimer_->setInterval(KeyRepeat());
  });

  monthYearMenu_->setObjectName(QStringLiteral("monthYearMenu"));
  for (int i = 0; i < 12; ++i)
    monthYearMenu_->addAction(QString::fromStdString(regional_.names.longMonths[std::size_t(i)]))
        ->setData(i);
  // The same twelve actions serve as months and as years. The model gets the item's index 0 to 11,
  // not a year number, and menuHoldsYears_ tells how to read it.
  connect(monthYearMenu_, &QMenu::triggered, this, [this](QAction* action) {
    const int item = action->data().toInt();
    if (menuHoldsYears_)
      model_.chooseYear(item);
    else
      model_.chooseMonth(item);
  });
}

TCalendar97::~TCalendar97() {
  // The model is a member and outlives this body, so it is detached before it could call back into
  // a half-destroyed widget.
  model_.setListener(nullptr);
}

// --- properties and operations

void TCalendar97::setBevelInner(TBevelCut cut) {
  bevelInner_ = cut;
  Redraw(0);
}

void TCalendar97::setBevelOuter(TBevelCut cut) {
  bevelOuter_ = cut;
  Redraw(0);
}

void TCalendar97::setBorderStyle(TBorderStyle style) {
  borderStyle_ = style;
  const int b = style == TBorderStyle::Single ? 1 : 0;
  setContentsMargins(b, b, b, b);
  Redraw(0);
  // Redraw only updates what the painter touched inside the contents rectangle. The frame line
  // lies in the margin outside it and needs this full update.
  update();
}

void TCalendar97::setTabStop(bool on) {
  tabStop_ = on;
  setFocusPolicy(on ? Qt::TabFocus : Qt::NoFocus);
}

void TCalendar97::setRegionalSettings(const RegionalSettings& regional) {
  // Only names and patterns used from here on change. The model took its week rules at
  // construction and keeps them.
  regional_ = regional;
  Redraw(0);
}

void TCalendar97::setTodayBitmap(const QImage& bitmap) {
  todayBitmap_ = bitmap;
  Redraw(0);
}

void TCalendar97::AddMark(int list, ColorValue color, int date, const std::string& hint) {
  model_.AddMark(list, color, date, hint);
}

void TCalendar97::Redraw(int part) {
  if (part < 0 || part > 5 || !created_)
    return;
  if (part == 0)
    relayout();
  const CalendarLooks l = looks();
  CalendarPainter painter(canvas_, model_, l, zodiac_);
  painter.paintPart(part);
  // The painter works from the canvas origin, the widget from its outer corner. With a single
  // border, an area at (10, 20) is updated at (11, 21).
  update(painter.dirty().translated(contentsRect().topLeft()));
}

void TCalendar97::paintCell(int cell, CellLook look) {
  if (!created_)
    return;
  const CalendarLooks l = looks();
  CalendarPainter painter(canvas_, model_, l, zodiac_);
  painter.paintCell(cell, look);
  update(painter.dirty().translated(contentsRect().topLeft()));
}

CalendarLooks TCalendar97::looks() const {
  CalendarLooks l;
  l.palette = palette();
  l.font = font();
  l.regional = &regional_;
  l.enabled = isEnabled();
  // A click gives the control focus even without a tab stop, so focus alone does not bring up the
  // frame.
  l.focusFrame = hasFocus() && tabStop_;
  l.bevelInner = bevelInner_;
  l.bevelOuter = bevelOuter_;
  l.width = width();
  l.height = height();
  l.todayBitmap = todayBitmap_;
  return l;
}

void TCalendar97::relayout() {
  // At least 1 x 1, because a QImage without area is null and cannot be painted on.
  const QSize client = contentsRect().size().expandedTo(QSize(1, 1));
  const qreal ratio = devicePixelRatioF();
  // Rounding keeps fractional ratios stable: 101 wide at 1.25 gives 126 pixels, which reads back
  // as 100.8 and rounds to 101. Without it the canvas would be remade at every full redraw.
  if (canvas_.deviceIndependentSize().toSize() != client || canvas_.devicePixelRatio() != ratio) {
    canvas_ = QImage(client * ratio, QImage::Format_RGB32);
    canvas_.setDevicePixelRatio(ratio);
    // Converts dots per inch to dots per metre, 96 becoming 3780, so that point sizes come out on
    // the canvas as on the widget. The font height below is measured against the canvas and needs
    // this done first.
    canvas_.setDotsPerMeterX(int(std::lround(logicalDpiX() / 0.0254)));
    canvas_.setDotsPerMeterY(int(std::lround(logicalDpiY() / 0.0254)));
    canvas_.fill(palette().color(QPalette::Button));
  }
  LayoutInput in;
  in.width = width();
  in.height = height();
  in.clientWidth = client.width();
  in.dotsPerInchX = logicalDpiX();
  in.fontHeight = QFontMetrics(font(), &canvas_).height();
  in.bitmapWidth = todayBitmap_.width();
  model_.relayout(in);
}

// --- model events

void TCalendar97::beforeNewMonth(int fromDate, int tillDate) {
  // Directly connected handlers run before this returns, so marks they add are in place when the
  // model goes on.
  emit BeforeNewMonth(this, fromDate, tillDate);
}

void TCalendar97::afterNewMonth(int fromDate, int tillDate) {
  emit AfterNewMonth(this, fromDate, tillDate);
}

void TCalendar97::dateChanged() {
  emit OnDateChange(this);
}

// --- window events

bool TCalendar97::event(QEvent* e) {
  // setHint sets the tool tip text even while hints are off, so Qt's own delayed tip is swallowed
  // here.
  if (e->type() == QEvent::ToolTip && !showHint_)
    return true;
  return QWidget::event(e);
}

void TCalendar97::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (canvas_.isNull())
    p.fillRect(rect(), palette().color(QPalette::Button));
  else
    p.drawImage(contentsRect().topLeft(), canvas_);
  if (borderStyle_ == TBorderStyle::Single) {
    p.setPen(palette().color(QPalette::Shadow));
    // A one-pixel pen draws the outline one pixel beyond the rectangle's width and height; without
    // the -1 the right and bottom lines would fall outside the widget.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
  }
}

void TCalendar97::showEvent(QShowEvent* e) {
  if (!created_) {
    // The date is set before anything is painted; the whole control follows.
    if (Date() == 0)
      setDate(clock_->now());
    // Redraws requested during setDate had no effect. From here on they paint, starting with the
    // full one that builds layout and canvas.
    created_ = true;
    Redraw(0);
  }
  QWidget::showEvent(e);
}

void TCalendar97::resizeEvent(QResizeEvent* e) {
  Redraw(0);
  QWidget::resizeEvent(e);
}

void TCalendar97::changeEvent(QEvent* e) {
  switch (e->type()) {
  case QEvent::FontChange:
  case QEvent::PaletteChange:
  case QEvent::EnabledChange:
  case QEvent::StyleChange:
    Redraw(0);
    break;
  default:
    break;
  }
  QWidget::changeEvent(e);
}

void TCalendar97::focusInEvent(QFocusEvent* e) {
  // The focus frame is drawn with the selected cell, so repainting that cell is enough.
  Redraw(1);
  QWidget::focusInEvent(e);
}

void TCalendar97::focusOutEvent(QFocusEvent* e) {
  Redraw(1);
  QWidget::focusOutEvent(e);
  emit OnKillFocus(this);
}

// --- keys and arrow buttons

void TCalendar97::keyPressEvent(QKeyEvent* e) {
  if (handleKey(e->key()))
    e->accept();
  else
    e->ignore();
}

// Arrow buttons and the today button come through here too, so they act exactly like their keys.
// Enter and Escape only raise a signal and leave step empty.
bool TCalendar97::handleKey(int key) {
  std::optional<Step> step;
  bool known = true;
  switch (key) {
  case Qt::Key_Return:
  case Qt::Key_Enter:
    emit OnKeyEnter(this);
    break;
  case Qt::Key_Escape:
    emit OnKeyCancel(this);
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
  const int hovered = model_.hoverCell();
  if (step)
    model_.moveBy(model_.distance(*step, clock_->today()));
  // The selected cell is painted last, by Redraw(1), so it keeps its look even if the previous
  // cell is the same one.
  paintCell(model_.previousCell(), CellLook::Plain);
  // A cell hovered before the key must not keep its raised look.
  if (hovered != 0 && hovered != model_.selectedCell())
    paintCell(hovered, CellLook::Plain);
  model_.setHoverCell(0);
  Redraw(1);
  return known;
}

void TCalendar97::repeatStep() {
  if (repeatState_ != 0)
    handleKey(keyOfArrowButton(repeatState_));
}

// --- mouse

QPoint TCalendar97::clientPoint(const QPointF& widgetPos) const {
  const QPoint origin = contentsRect().topLeft();
  // Rounds down rather than towards zero, so a position of -0.4 becomes -1 and stays outside
  // instead of counting as 0.
  return QPoint(int(std::floor(widgetPos.x())) - origin.x(),
                int(std::floor(widgetPos.y())) - origin.y());
}

void TCalendar97::mousePressEvent(QMouseEvent* e) {
  if (!created_)
    return;
  const QPoint pt = clientPoint(e->position());
  const Layout& l = model_.layout();
  for (ArrowButton b : {YearBack, YearForward, MonthBack, MonthForward}) {
    if (on(l.arrowButton(b), pt)) {
      // Must be set before repeatStep, which reads it. The first step happens at once, and the
      // timer only adds the repeats.
      repeatState_ = b;
      repeatTimer_->setInterval(4 * KeyRepeat());
      if (KeyRepeat() > 0) // as a timer of interval 0 never fires
        repeatTimer_->start();
      repeatStep();
      break;
    }
  }
  if (on(l.today, pt) && ShowToday())
    handleKey(Qt::Key_Space);
  // The right half of the title offers years, the left half months: from 20 to 120 the middle is
  // 70, so x = 71 gives years and 70 months.
  if (on(l.title, pt))
    openMonthYearMenu(pt.x() > (l.title.left + l.title.right) / 2, e->globalPosition().toPoint());
  if (on(l.grid, pt) && !OnlyMonth()) {
    // Drag state and button are set before the day is selected, so code reached from selectCell
    // already sees them. A press on a cell outside the month ends the drag again.
    model_.setDragging(true);
    model_.setLastMouseButton(buttonOf(e->button()));
    const int cell = l.cellAt(pt.x(), pt.y());
    if (model_.isDayOfMonth(cell))
      selectCell(cell);
    else
      model_.setDragging(false);
  }
}

void TCalendar97::selectCell(int cell) {
  // Neighbouring cells are one day apart, so the difference of indices is the number of days: from
  // cell 10 to cell 12 is +2.
  model_.moveBy(cell - model_.selectedCell());
  paintCell(model_.previousCell(), CellLook::Plain);
  paintCell(model_.selectedCell(), CellLook::Selected);
}

void TCalendar97::mouseReleaseEvent(QMouseEvent* e) {
  // Done wherever the button is released, as the pointer may have left the arrow button meanwhile.
  repeatTimer_->stop();
  repeatTimer_->setInterval(4 * KeyRepeat());
  repeatState_ = 0;
  if (created_) {
    const QPoint pt = clientPoint(e->position());
    const Layout& l = model_.layout();
    if (model_.dragging()) {
      model_.setDragging(false);
      if (!hasFocus())
        setFocus(Qt::MouseFocusReason);
    }
    // The place of release decides, not that of the press, so a drag reports a click on the day it
    // ends on.
    if (model_.isDayOfMonth(l.cellAt(pt.x(), pt.y())))
      emit OnDateClick(this);
    if (on(l.today, pt) && ShowToday())
      emit OnDateClick(this);
  }
  QWidget::mouseReleaseEvent(e);
}

void TCalendar97::mouseMoveEvent(QMouseEvent* e) {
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
  // Tested after the day, so the zodiac text wins where its name overlaps a cell.
  if (covers(zodiac_.rect, pt)) {
    hint = zodiac_.rangeText;
    atOnce = true;
  }
  setHint(hint, atOnce, globalPos);

  // The selected cell takes no hover look, and a drag selects the cells it crosses instead of
  // raising them.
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

void TCalendar97::leaveEvent(QEvent* e) {
  // The pointer may leave straight from a cell; no move outside the grid follows then.
  clearHover();
  setHint(QString(), false, QPoint());
  QWidget::leaveEvent(e);
}

void TCalendar97::clearHover() {
  const int hover = model_.hoverCell();
  if (hover == 0)
    return;
  // A cell selected since it was hovered keeps its selected look; only the note of the hover is
  // dropped.
  if (hover != model_.selectedCell())
    paintCell(hover, CellLook::Plain);
  model_.setHoverCell(0);
}

void TCalendar97::setHint(const QString& hint, bool atOnce, const QPoint& globalPos) {
  const QString remembered = hint_;
  hint_ = hint;
  // Marks carry the texts of the table: shown as plain text, one mark per line.
  QString shown = hint;
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  // The conversion escapes markup, so "<b>" appears literally. An empty hint is kept out of it, as
  // the result would be a non-empty paragraph.
  shown = hint.isEmpty() ? QString() : Qt::convertFromPlainText(shown, Qt::WhiteSpaceNormal);
  setToolTip(shown);
  // An unchanged text leaves the tip standing while the pointer moves within a cell.
  if (hint != remembered || hint.isEmpty())
    QToolTip::hideText();
  if (atOnce && showHint_ && !hint.isEmpty())
    QToolTip::showText(globalPos, shown, this);
}

QString TCalendar97::todayHint() const {
  // Built at each call, so it follows the clock past midnight and any newly set date pattern.
  const std::string today = formatDate(regional_.shortDatePattern, regional_.dateSeparator,
                                       civilDate(clock_->today()), regional_.names);
  return QStringLiteral("auf ") + QString::fromStdString(today) + QStringLiteral(" stellen");
}

void TCalendar97::openMonthYearMenu(bool years, const QPoint& globalPos) {
  // Kept in a member because popup returns at once and the choice arrives later, through the
  // triggered signal.
  menuHoldsYears_ = years;
  const QList<QAction*> items = monthYearMenu_->actions();
  for (int i = 0; i < 12; ++i)
    items[i]->setText(years ? QString::number(popupYear(model_.year(), i))
                            : QString::fromStdString(regional_.names.longMonths[std::size_t(i)]));
  monthYearMenu_->popup(globalPos);
}

void TCalendar97::contextMenuEvent(QContextMenuEvent* e) {
  // Taken even without a menu: a right click on a day belongs to the calendar's owner.
  if (popupMenu_)
    popupMenu_->popup(e->globalPos());
  e->accept();
}

} // namespace festorin::calendar
