/*
 * Draws a caption with optional 3D shades and, for the link types, opens an address built from it
 * on a left click. Painting first fits the font to the label, and the sizes remembered from the
 * last fitting save repeating the search. Auto-sizing works the other way round, the label
 * following its text, and switches the fitting off. The hover effect changes the widget's own
 * palette and font, so the text colour is saved and put back.
 */
#include "ui/link_label.h"

#include "platform/shell.h"
#include "ui/dialogs.h"

#include <QCoreApplication>
#include <QEnterEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace festorin::ui {
namespace {

// Fitting stops here even when the text never reaches the edge (an empty caption).
constexpr int kLargestFittedPointSize = 400;
constexpr int kSmallestReadablePointSize = 8;

// Tried in turn when the desktop cannot open a web address.
constexpr const char* kFallbackBrowsers[] = {"x-www-browser", "firefox"};

} // namespace

LinkLabel::LinkLabel(QWidget* parent) : QWidget(parent) {}

void LinkLabel::setCaption(const QString& caption) {
  caption_ = caption;
  followText();
  update();
}

void LinkLabel::setLabelType(LabelType type) {
  labelType_ = type;
  if (isLink())
    setCursor(Qt::PointingHandCursor);
  else
    unsetCursor();
}

void LinkLabel::setStyle3D(Style3D style) {
  style3D_ = style;
  update();
}

void LinkLabel::setShadeLeftTop(const QColor& color) {
  shadeLeftTop_ = color;
  update();
}

void LinkLabel::setShadeRightBottom(const QColor& color) {
  shadeRightBottom_ = color;
  update();
}

void LinkLabel::setHorizontalShadeOffset(int offset) {
  hShadeOffset_ = offset;
  update();
}

void LinkLabel::setVerticalShadeOffset(int offset) {
  vShadeOffset_ = offset;
  update();
}

// The early return matters: switching on twice would keep white as the colour to restore. A shade
// set while this is on gives way to the kept one at switching off.
void LinkLabel::setShadeLeftTopSet(bool on) {
  if (on == shadeLTSet_)
    return;
  shadeLTSet_ = on;
  if (on) {
    keptShadeLeftTop_ = shadeLeftTop_;
    shadeLeftTop_ = Qt::white;
  } else {
    shadeLeftTop_ = keptShadeLeftTop_;
  }
  update();
}

void LinkLabel::setFitType(FitType type) {
  fitType_ = type;
  // An invalid size never equals the label's size, so the next paint fits again even though font
  // and size are unchanged.
  fittedSize_ = QSize();
  update();
}

QColor LinkLabel::fontColor() const {
  return palette().color(QPalette::Active, QPalette::WindowText);
}

void LinkLabel::setFontColor(const QColor& color) {
  QPalette colors = palette();
  colors.setColor(QPalette::Active, QPalette::WindowText, color);
  colors.setColor(QPalette::Inactive, QPalette::WindowText, color);
  setPalette(colors);
}

void LinkLabel::setTransparent(bool on) {
  transparent_ = on;
  update();
}

void LinkLabel::setAutoSize(bool on) {
  autoSize_ = on;
  followText();
}

void LinkLabel::setAlignment(Qt::Alignment alignment) {
  alignment_ = alignment;
  update();
}

void LinkLabel::setShowAccelChar(bool on) {
  showAccelChar_ = on;
  followText();
  update();
}

QString LinkLabel::target() const {
  const QString text = url_.isEmpty() ? caption_ : url_;
  switch (labelType_) {
  case WebLink:
    return "http://" + text;
  case MailLink:
    return "mailto:" + text + "?subject=" + mailSubject_;
  case FtpLink:
    return "ftp://" + text;
  case NewsLink:
    return "news://" + text;
  case PlainText:
  case SubSuperScript:
    break;
  }
  return {};
}

int LinkLabel::textFlags() const {
  return int(alignment_) | Qt::TextWordWrap | Qt::TextExpandTabs |
         (showAccelChar_ ? Qt::TextShowMnemonic : 0);
}

QRect LinkLabel::textRect() const {
  return rect().adjusted(0, 0, 0, -2);
}

// Measured without word wrap in a practically unlimited rectangle, so only line breaks in the
// caption start a new line. The 2 pixels that textRect takes off the bottom are added back.
QSize LinkLabel::sizeHint() const {
  const QRect text = fontMetrics().boundingRect(QRect(0, 0, QWIDGETSIZE_MAX, QWIDGETSIZE_MAX),
                                                textFlags() & ~Qt::TextWordWrap, caption_);
  return text.size() + QSize(0, 2);
}

void LinkLabel::followText() {
  if (autoSize_)
    resize(sizeHint());
}

void LinkLabel::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange)
    followText();
  QWidget::changeEvent(event);
}

void LinkLabel::fitFont() {
  if (autoSize_ || fitType_ == NoFit)
    return;
  const QFont current = font();
  // Setting a font brings on another paint, which ends here instead of searching again. Both sizes
  // are compared because Qt reports -1 for the unit the font was not set in.
  if (current.pointSizeF() == fittedPointSize_ && current.pixelSize() == fittedPixelSize_ &&
      size() == fittedSize_)
    return;
  // Edges as the fitting rules count them: one past the last pixel.
  const QRect area = textRect();
  const int bottom = area.y() + area.height();
  const int right = area.x() + area.width();
  QFont fitted = current;
  if (fitType_ == FitHeight) {
    fitted.setPixelSize(std::max(1, bottom - 2));
  } else {
    // Sizes are tried upwards until one fails, and the one before it is used. At 15 pixels label
    // height the limit is 13 - 6 = 7, tested only from 9 points on, so a 9 point font of that
    // height leads to 8 points, unless the caption became too wide sooner.
    int points = 0;
    for (;;) {
      fitted.setPointSize(++points);
      const QFontMetrics metrics(fitted);
      // The height rule leaves a little room in a low label; it never goes below a readable
      // size, while the width rule still keeps the text inside.
      const bool tallEnough = fitType_ == FitBoth && points > kSmallestReadablePointSize &&
                              metrics.height() >= bottom - 6;
      if (tallEnough || metrics.horizontalAdvance(caption_) >= right ||
          points >= kLargestFittedPointSize)
        break;
    }
    fitted.setPointSize(std::max(1, points - 1));
  }
  setFont(fitted);
  fittedPointSize_ = fitted.pointSizeF();
  fittedPixelSize_ = fitted.pixelSize();
  fittedSize_ = size();
}

void LinkLabel::paintEvent(QPaintEvent*) {
  fitFont();
  QPainter painter(this);
  if (!transparent_)
    painter.fillRect(rect(), palette().color(QPalette::Window));
  painter.setFont(font());
  const QRect area = textRect();
  const int flags = textFlags();
  const auto draw = [&](const QColor& color, int dx, int dy) {
    painter.setPen(color);
    painter.drawText(area.translated(dx, dy), flags, caption_);
  };
  // Shades go first and the text last, so it covers them where they overlap. Recessed and Raised
  // differ only in which shade lies to the lower right; the default offsets of 5 and -5 put a
  // shadow to the right and above.
  switch (style3D_) {
  case Recessed:
    draw(shadeLeftTop_, 1, 1);
    draw(shadeRightBottom_, -1, -1);
    break;
  case Raised:
    draw(shadeRightBottom_, 1, 1);
    draw(shadeLeftTop_, -1, -1);
    break;
  case Shadowed:
    draw(shadeRightBottom_, hShadeOffset_, vShadeOffset_);
    break;
  case Flat:
    break;
  }
  draw(isEnabled() ? fontColor() : palette().color(QPalette::Disabled, QPalette::WindowText), 0, 0);
}

void LinkLabel::showHover(bool on) {
  // A second call with the effect on would otherwise save the hover colour as the original.
  if (on == hoverApplied_)
    return;
  if (on)
    colorBeforeHover_ = fontColor();
  setFontColor(on ? hoverColor_ : colorBeforeHover_);
  QFont look = font();
  look.setUnderline(on);
  setFont(look);
  hoverApplied_ = on;
}

void LinkLabel::enterEvent(QEnterEvent* event) {
  if (isLink() && hoverEffect_)
    showHover(true);
  emit mouseEntered();
  QWidget::enterEvent(event);
}

void LinkLabel::leaveEvent(QEvent* event) {
  // Unconditional, so the effect also ends when the type or the option changed while the pointer
  // was inside.
  showHover(false);
  emit mouseLeft();
  QWidget::leaveEvent(event);
}

void LinkLabel::mousePressEvent(QMouseEvent* event) {
  // Pressing another button in between clears the mark, so the left release is then no click.
  pressed_ = event->button() == Qt::LeftButton;
  QWidget::mousePressEvent(event);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
  const bool click =
      pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  pressed_ = false;
  QWidget::mouseReleaseEvent(event);
  if (!click)
    return;
  emit clicked();
  openTarget();
}

void LinkLabel::mouseMoveEvent(QMouseEvent* event) {
  emit mouseMoved(event->position().toPoint());
  QWidget::mouseMoveEvent(event);
}

void LinkLabel::openTarget() {
  const QString address = target();
  if (address.isEmpty())
    return;
  // Only web links go on to the browsers named above; the other types end here whether or not the
  // shell opened them.
  if (platform::Shell::open(address) || labelType_ != WebLink)
    return;
  for (const char* browser : kFallbackBrowsers)
    if (platform::Shell::start(browser, {address}))
      return;
  Dialogs::message(window(), MessageKind::Information, QCoreApplication::applicationName(),
                   "Sorry your browser could not be found");
}

void setUpHomePageLabel(LinkLabel& label, const QString& address) {
  label.setCaption("http://" + address);
  label.setUrl(address);
  label.setLabelType(LinkLabel::WebLink);
  label.setStyle3D(LinkLabel::Raised);
  label.setShadeLeftTop(Qt::white);
  label.setShadeRightBottom(Qt::white);
  // A new label has this switched on with white kept aside, so switching off puts white back in
  // place.
  label.setShadeLeftTopSet(false);
  label.setFitType(LinkLabel::FitBoth);
  label.setHoverEffect(false);
  label.setHoverColor(label.palette().color(QPalette::Highlight));
  label.setTransparent(true);
  label.setAutoSize(false);
  label.setToolTip("Hier gibt's natürlich die neueste Programmversion");
  label.setMouseTracking(true);
  label.resize(151, 15);
}

} // namespace festorin::ui
