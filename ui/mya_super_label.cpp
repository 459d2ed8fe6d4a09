/*
 * Draws a caption with optional relief shades, fits its font to the label's size and can act as a
 * link. Most setters only store a value and ask for a repaint; the fitting waits until paintEvent,
 * which runs it before drawing. Auto-size and fitting exclude each other: either the label follows
 * its text or the font follows the label. A left click pressed and released inside emits clicked,
 * then builds an address from the link type and hands it to the desktop. The free function at the
 * end sets up one such label for a home page.
 */
#include "ui/mya_super_label.h"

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
// The height rule can stop the growth from 9 points on, so it never forces a size under 8.
constexpr int kSmallestReadablePointSize = 8;

// Tried in turn when the desktop cannot open a web address.
constexpr const char* kFallbackBrowsers[] = {"x-www-browser", "firefox"};

} // namespace

TmyaSuperLabel::TmyaSuperLabel(QWidget* parent) : QWidget(parent) {}

void TmyaSuperLabel::setCaption(const QString& caption) {
  caption_ = caption;
  followText();
  update();
}

void TmyaSuperLabel::setLabelType(TLabelType type) {
  labelType_ = type;
  if (isLink())
    setCursor(Qt::PointingHandCursor);
  else
    unsetCursor();
}

void TmyaSuperLabel::setAStyle3D(TStyle3D style) {
  style3D_ = style;
  update();
}

void TmyaSuperLabel::setAShadeLeftTop(const QColor& color) {
  shadeLeftTop_ = color;
  update();
}

void TmyaSuperLabel::setAShadeRightBottom(const QColor& color) {
  shadeRightBottom_ = color;
  update();
}

void TmyaSuperLabel::setAHShadeOffSet(int offset) {
  hShadeOffset_ = offset;
  update();
}

void TmyaSuperLabel::setAVShadeOffSet(int offset) {
  vShadeOffset_ = offset;
  update();
}

// Switching on puts white in place of the left-top shade and keeps the old colour for switching
// off. The early return matters: a second switch on would keep the white and lose the real colour.
void TmyaSuperLabel::setAShadeLTSet(bool on) {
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

void TmyaSuperLabel::setAFitType(TFitType type) {
  fitType_ = type;
  // An invalid size equals no real one, so the next paint fits the font again even if the label
  // has not been resized.
  fittedSize_ = QSize();
  update();
}

QColor TmyaSuperLabel::FontColor() const {
  return palette().color(QPalette::Active, QPalette::WindowText);
}

// The Disabled group is left alone, because paintEvent takes the text colour of a disabled label
// from there.
void TmyaSuperLabel::setFontColor(const QColor& color) {
  QPalette colors = palette();
  colors.setColor(QPalette::Active, QPalette::WindowText, color);
  colors.setColor(QPalette::Inactive, QPalette::WindowText, color);
  setPalette(colors);
}

void TmyaSuperLabel::setTransparent(bool on) {
  transparent_ = on;
  update();
}

// Switching off keeps the present size; from the next paint on the font may be fitted to it.
void TmyaSuperLabel::setAutoSize(bool on) {
  autoSize_ = on;
  followText();
}

void TmyaSuperLabel::setAlignment(Qt::Alignment alignment) {
  alignment_ = alignment;
  update();
}

void TmyaSuperLabel::setShowAccelChar(bool on) {
  showAccelChar_ = on;
  followText();
  update();
}

// An empty url_ falls back to the caption. The two types that are no links give an empty string,
// by which openTarget knows there is nothing to open.
QString TmyaSuperLabel::target() const {
  const QString text = url_.isEmpty() ? caption_ : url_;
  switch (labelType_) {
  case ltHttp:
    return "http://" + text;
  case ltMail:
    return "mailto:" + text + "?subject=" + mailSubject_;
  case ltFtp:
    return "ftp://" + text;
  case ltNews:
    return "news://" + text;
  case ltNormal:
  case ltSubSuperScript:
    break;
  }
  return {};
}

// Without TextShowMnemonic an ampersand is drawn as a character; with it, it underlines the next
// one. Measuring and painting share these flags so that both treat it alike.
int TmyaSuperLabel::textFlags() const {
  return int(alignment_) | Qt::TextWordWrap | Qt::TextExpandTabs |
         (showAccelChar_ ? Qt::TextShowMnemonic : 0);
}

// Leaves two pixels free at the bottom, which sizeHint adds again: a text 15 high asks for 17, and
// the rectangle here is 15 once more.
QRect TmyaSuperLabel::textRect() const {
  return rect().adjusted(0, 0, 0, -2);
}

QSize TmyaSuperLabel::sizeHint() const {
  // Measured in a practically endless rectangle and without word wrap, so only line breaks in the
  // caption start a new line.
  const QRect text = fontMetrics().boundingRect(QRect(0, 0, QWIDGETSIZE_MAX, QWIDGETSIZE_MAX),
                                                textFlags() & ~Qt::TextWordWrap, caption_);
  return text.size() + QSize(0, 2);
}

void TmyaSuperLabel::followText() {
  if (autoSize_)
    resize(sizeHint());
}

// The setFont in fitFont arrives here too, but fitFont only gets that far with auto-size off, when
// followText does nothing.
void TmyaSuperLabel::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange)
    followText();
  QWidget::changeEvent(event);
}

void TmyaSuperLabel::fitFont() {
  if (autoSize_ || fitType_ == ftNormalFit)
    return;
  const QFont current = font();
  // setFont asks for another paint, which calls fitFont again. Comparing with the last result ends
  // that circle, and refits only after the size or the font's size has changed.
  if (current.pointSizeF() == fittedPointSize_ && current.pixelSize() == fittedPixelSize_ &&
      size() == fittedSize_)
    return;
  // Edges as the fitting rules count them: one past the last pixel.
  const QRect area = textRect();
  const int bottom = area.y() + area.height();
  const int right = area.x() + area.width();
  QFont fitted = current;
  if (fitType_ == ftBestFitVert) {
    // A label 15 high has bottom 13 and gets 11 pixels. The lower limit of 1 is there because Qt
    // refuses a pixel size of 0 or less.
    fitted.setPixelSize(std::max(1, bottom - 2));
  } else {
    int points = 0;
    for (;;) {
      fitted.setPointSize(++points);
      const QFontMetrics metrics(fitted);
      // The height rule leaves a little room in a low label; it never goes below a readable
      // size, while the width rule still keeps the text inside.
      const bool tallEnough = fitType_ == ftBestFitBoth && points > kSmallestReadablePointSize &&
                              metrics.height() >= bottom - 6;
      // For a label of 151 by 15, bottom is 13 and right is 151. A font height of 7 pixels then
      // counts as tall enough, but only from 9 points on, so the result is 8 points unless the
      // caption reaches 151 pixels sooner.
      if (tallEnough || metrics.horizontalAdvance(caption_) >= right ||
          points >= kLargestFittedPointSize)
        break;
    }
    // The loop stops at the first size that breaks a rule, so the one before is taken; if 1 point
    // is already too wide, it stays at 1.
    fitted.setPointSize(std::max(1, points - 1));
  }
  setFont(fitted);
  fittedPointSize_ = fitted.pointSizeF();
  fittedPixelSize_ = fitted.pixelSize();
  fittedSize_ = size();
}

void TmyaSuperLabel::paintEvent(QPaintEvent*) {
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
  // The shades go down first and the text last, so the text covers them. Raised3d and Resit3d use
  // the same two offsets with the colours exchanged, which turns the relief from raised to sunken.
  switch (style3D_) {
  case Resit3d:
    draw(shadeLeftTop_, 1, 1);
    draw(shadeRightBottom_, -1, -1);
    break;
  case Raised3d:
    draw(shadeRightBottom_, 1, 1);
    draw(shadeLeftTop_, -1, -1);
    break;
  case Shadowed3d:
    draw(shadeRightBottom_, hShadeOffset_, vShadeOffset_);
    break;
  case Normal3d:
    break;
  }
  draw(isEnabled() ? FontColor() : palette().color(QPalette::Disabled, QPalette::WindowText), 0, 0);
}

// The early return keeps colorBeforeHover_ from being overwritten with the hover colour. The
// underline leaves the font's size alone, so it causes no new fitting.
void TmyaSuperLabel::showHover(bool on) {
  if (on == hoverApplied_)
    return;
  if (on)
    colorBeforeHover_ = FontColor();
  setFontColor(on ? colorSelected_ : colorBeforeHover_);
  QFont look = font();
  look.setUnderline(on);
  setFont(look);
  hoverApplied_ = on;
}

void TmyaSuperLabel::enterEvent(QEnterEvent* event) {
  if (isLink() && effect98_)
    showHover(true);
  emit mouseEntered();
  QWidget::enterEvent(event);
}

void TmyaSuperLabel::leaveEvent(QEvent* event) {
  // Not tied to the link type or effect98_, so a hover look is taken back even if either changed
  // while the mouse was inside.
  showHover(false);
  emit mouseLeft();
  QWidget::leaveEvent(event);
}

void TmyaSuperLabel::mousePressEvent(QMouseEvent* event) {
  // Pressing another button while the left one is held clears the flag, and the left release then
  // counts as no click.
  pressed_ = event->button() == Qt::LeftButton;
  QWidget::mousePressEvent(event);
}

void TmyaSuperLabel::mouseReleaseEvent(QMouseEvent* event) {
  // Worked out before pressed_ is cleared. Dragging out of the label before letting go gives no
  // click.
  const bool click =
      pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  pressed_ = false;
  QWidget::mouseReleaseEvent(event);
  if (!click)
    return;
  emit clicked();
  openTarget();
}

void TmyaSuperLabel::mouseMoveEvent(QMouseEvent* event) {
  // Without mouse tracking Qt sends moves only while a button is held.
  emit mouseMoved(event->position().toPoint());
  QWidget::mouseMoveEvent(event);
}

void TmyaSuperLabel::openTarget() {
  const QString address = target();
  if (address.isEmpty())
    return;
  // Only web addresses go on to the fallback browsers; a mail, ftp or news address that cannot be
  // opened ends here without a message.
  if (platform::Shell::open(address) || labelType_ != ltHttp)
    return;
  // The first browser that starts ends the search; the message appears only if none did.
  for (const char* browser : kFallbackBrowsers)
    if (platform::Shell::start(browser, {address}))
      return;
  Dialogs::message(window(), MessageKind::Information, QCoreApplication::applicationName(),
                   "Sorry your browser could not be found");
}

// The address has to come without its scheme, since both the caption here and target() put it in
// front.
void setUpHomePageLabel(TmyaSuperLabel& label, const QString& address) {
  label.setCaption("http://" + address);
  label.setUrl(address);
  label.setLabelType(TmyaSuperLabel::ltHttp);
  label.setAStyle3D(TmyaSuperLabel::Raised3d);
  label.setAShadeLeftTop(Qt::white);
  label.setAShadeRightBottom(Qt::white);
  label.setAShadeLTSet(false);
  label.setAFitType(TmyaSuperLabel::ftBestFitBoth);
  label.setEffect98(false);
  label.setColorSelected(label.palette().color(QPalette::Highlight));
  label.setTransparent(true);
  label.setAutoSize(false);
  label.setToolTip("Hier gibt's natürlich die neueste Programmversion");
  label.setMouseTracking(true);
  // With auto-size off this size stays fixed, and the first paint fits the font to it.
  label.resize(151, 15);
}

} // namespace festorin::ui
