#pragma once
// The program's own text label: raised or shadowed 3D text, a font that fits the label, and
// a hyperlink that opens through the shell when clicked. The info page shows the maker's
// home page with it.

#include <QColor>
#include <QSize>
#include <QString>
#include <QWidget>

namespace festorin::ui {

class LinkLabel : public QWidget {
  Q_OBJECT
public:
  enum LabelType { PlainText, SubSuperScript, WebLink, MailLink, FtpLink, NewsLink };
  enum Style3D { Flat, Recessed, Raised, Shadowed };
  enum FitType { NoFit, FitHeight, FitWidth, FitBoth };

  explicit LinkLabel(QWidget* parent = nullptr);

  QString caption() const { return caption_; }
  void setCaption(const QString& caption);
  // Address without scheme; when empty, the caption is used.
  QString url() const { return url_; }
  void setUrl(const QString& url) { url_ = url; }
  // The link types give the hand cursor, the others the default one.
  LabelType labelType() const { return labelType_; }
  void setLabelType(LabelType type);
  QString mailSubject() const { return mailSubject_; }
  void setMailSubject(const QString& subject) { mailSubject_ = subject; }

  Style3D style3D() const { return style3D_; }
  void setStyle3D(Style3D style);
  QColor shadeLeftTop() const { return shadeLeftTop_; }
  void setShadeLeftTop(const QColor& color);
  QColor shadeRightBottom() const { return shadeRightBottom_; }
  void setShadeRightBottom(const QColor& color);
  int horizontalShadeOffset() const { return hShadeOffset_; }
  void setHorizontalShadeOffset(int offset);
  int verticalShadeOffset() const { return vShadeOffset_; }
  void setVerticalShadeOffset(int offset);
  // Switched on, the upper left shade is kept aside and becomes white; switched off, the
  // kept colour comes back.
  bool shadeLeftTopSet() const { return shadeLTSet_; }
  void setShadeLeftTopSet(bool on);

  FitType fitType() const { return fitType_; }
  void setFitType(FitType type);
  // Hover effect of the link types: the text turns hoverColor and is underlined.
  bool hoverEffect() const { return hoverEffect_; }
  void setHoverEffect(bool on) { hoverEffect_ = on; }
  QColor hoverColor() const { return hoverColor_; }
  void setHoverColor(const QColor& color) { hoverColor_ = color; }
  // The colour the text is drawn in while the label is enabled.
  QColor fontColor() const;
  void setFontColor(const QColor& color);
  bool transparent() const { return transparent_; }
  void setTransparent(bool on);
  // The label's size follows the text; no font fitting then.
  bool autoSize() const { return autoSize_; }
  void setAutoSize(bool on);
  Qt::Alignment alignment() const { return alignment_; }
  void setAlignment(Qt::Alignment alignment);
  // "&" marks the next character as accelerator (underlined) rather than showing itself.
  bool showAccelChar() const { return showAccelChar_; }
  void setShowAccelChar(bool on);

  // What a click opens: "http://", "mailto:", "ftp://" or "news://" with the address;
  // empty for the types that open nothing.
  QString target() const;

  QSize sizeHint() const override;

signals:
  void clicked();
  void mouseEntered();
  void mouseLeft();
  void mouseMoved(QPoint position);

protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

private:
  bool isLink() const { return labelType_ >= WebLink; }
  int textFlags() const;
  QRect textRect() const;
  void fitFont();
  void followText();
  void showHover(bool on);
  void openTarget();

  QString caption_;
  QString url_;
  LabelType labelType_ = PlainText;
  QString mailSubject_;
  Style3D style3D_ = Flat;
  QColor shadeLeftTop_ = Qt::white;
  QColor shadeRightBottom_ = QColor(128, 128, 128);
  QColor keptShadeLeftTop_ = Qt::white;
  int hShadeOffset_ = 5;
  int vShadeOffset_ = -5;
  bool shadeLTSet_ = true;
  FitType fitType_ = FitBoth;
  bool hoverEffect_ = true;
  QColor hoverColor_ = QColor(0, 128, 0);
  bool transparent_ = true;
  bool autoSize_ = false;
  Qt::Alignment alignment_ = Qt::AlignLeft | Qt::AlignTop;
  bool showAccelChar_ = true;

  // The font size and label size of the last fitting; fitting runs again when one changes.
  qreal fittedPointSize_ = -1;
  int fittedPixelSize_ = -1;
  QSize fittedSize_;
  // Colour before the hover effect, while it is applied.
  QColor colorBeforeHover_;
  bool hoverApplied_ = false;
  bool pressed_ = false;
};

// Sets a label up as the home-page link of the info page: the address with "http://" as
// caption, raised white text in a font fitted to 151 x 15 pixels, the hand cursor and the
// hint about the newest version.
void setUpHomePageLabel(LinkLabel& label, const QString& address);

} // namespace festorin::ui
