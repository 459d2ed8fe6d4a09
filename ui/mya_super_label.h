#pragma once
// The program's own text label: raised or shadowed 3D text, a font that fits the label, and
// a hyperlink that opens through the shell when clicked. The info page shows the maker's
// home page with it.

#include <QColor>
#include <QSize>
#include <QString>
#include <QWidget>

namespace festorin::ui {

class TmyaSuperLabel : public QWidget {
  Q_OBJECT
public:
  enum TLabelType { ltNormal, ltSubSuperScript, ltHttp, ltMail, ltFtp, ltNews };
  enum TStyle3D { Normal3d, Resit3d, Raised3d, Shadowed3d };
  enum TFitType { ftNormalFit, ftBestFitVert, ftBestFithorz, ftBestFitBoth };

  explicit TmyaSuperLabel(QWidget* parent = nullptr);

  QString Caption() const { return caption_; }
  void setCaption(const QString& caption);
  // Address without scheme; when empty, the caption is used.
  QString Url() const { return url_; }
  void setUrl(const QString& url) { url_ = url; }
  // The link types give the hand cursor, the others the default one.
  TLabelType LabelType() const { return labelType_; }
  void setLabelType(TLabelType type);
  QString MailSubject() const { return mailSubject_; }
  void setMailSubject(const QString& subject) { mailSubject_ = subject; }

  TStyle3D AStyle3D() const { return style3D_; }
  void setAStyle3D(TStyle3D style);
  QColor AShadeLeftTop() const { return shadeLeftTop_; }
  void setAShadeLeftTop(const QColor& color);
  QColor AShadeRightBottom() const { return shadeRightBottom_; }
  void setAShadeRightBottom(const QColor& color);
  int AHShadeOffSet() const { return hShadeOffset_; }
  void setAHShadeOffSet(int offset);
  int AVShadeOffSet() const { return vShadeOffset_; }
  void setAVShadeOffSet(int offset);
  // Switched on, the upper left shade is kept aside and becomes white; switched off, the
  // kept colour comes back.
  bool AShadeLTSet() const { return shadeLTSet_; }
  void setAShadeLTSet(bool on);

  TFitType AFitType() const { return fitType_; }
  void setAFitType(TFitType type);
  // Hover effect of the link types: the text turns ColorSelected and is underlined.
  bool Effect98() const { return effect98_; }
  void setEffect98(bool on) { effect98_ = on; }
  QColor ColorSelected() const { return colorSelected_; }
  void setColorSelected(const QColor& color) { colorSelected_ = color; }
  // The colour the text is drawn in while the label is enabled.
  QColor FontColor() const;
  void setFontColor(const QColor& color);
  bool Transparent() const { return transparent_; }
  void setTransparent(bool on);
  // The label's size follows the text; no font fitting then.
  bool AutoSize() const { return autoSize_; }
  void setAutoSize(bool on);
  Qt::Alignment Alignment() const { return alignment_; }
  void setAlignment(Qt::Alignment alignment);
  // "&" marks the next character as accelerator (underlined) rather than showing itself.
  bool ShowAccelChar() const { return showAccelChar_; }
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
  bool isLink() const { return labelType_ >= ltHttp; }
  int textFlags() const;
  QRect textRect() const;
  void fitFont();
  void followText();
  void showHover(bool on);
  void openTarget();

  QString caption_;
  QString url_;
  TLabelType labelType_ = ltNormal;
  QString mailSubject_;
  TStyle3D style3D_ = Normal3d;
  QColor shadeLeftTop_ = Qt::white;
  QColor shadeRightBottom_ = QColor(128, 128, 128);
  QColor keptShadeLeftTop_ = Qt::white;
  int hShadeOffset_ = 5;
  int vShadeOffset_ = -5;
  bool shadeLTSet_ = true;
  TFitType fitType_ = ftBestFitBoth;
  bool effect98_ = true;
  QColor colorSelected_ = QColor(0, 128, 0);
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
void setUpHomePageLabel(TmyaSuperLabel& label, const QString& address);

} // namespace festorin::ui
