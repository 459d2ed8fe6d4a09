/*
 * Drives a clickable label as a user would and checks what comes out of it: the requests a
 * FakeShell recorded, the messages Dialogs recorded, the label's own properties and the pixels of
 * a grabbed image. The FakeShell is not handed to the label; a test creates it before the first
 * click and reads its requests afterwards. Results and answers are queued in advance, because the
 * label uses them up while the simulated click is still running. Each test or data row builds its
 * own label, so the state behind Dialogs is what has to be reset between them.
 */
#include "platform/shell.h"
#include "ui/dialogs.h"
#include "ui/link_label.h"

#include <QFontMetrics>
#include <QImage>
#include <QSet>
#include <QtTest>

using festorin::platform::FakeShell;
using festorin::platform::ShellRequest;
using festorin::ui::Dialogs;
using festorin::ui::LinkLabel;
using Kind = ShellRequest::Kind;
using Requests = std::vector<ShellRequest>;

// addColumn and QFETCH carry values through Qt's meta-type system, so these column types are
// declared to it. FitType has no declaration here; fontFitsTheLabel carries it as an int and casts
// it back.
Q_DECLARE_METATYPE(LinkLabel::LabelType)
Q_DECLARE_METATYPE(LinkLabel::Style3D)
Q_DECLARE_METATYPE(Requests)

namespace {

// Renders the label with grab(), which works without showing it, and returns the distinct colours
// found. The mask drops the alpha byte: a red pixel reads as 0xFFFF0000 and is stored as 0xFF0000.
// Compare the result only with values that went through rgb().
QSet<QRgb> colorsIn(LinkLabel& label) {
  const QImage image = label.grab().toImage().convertToFormat(QImage::Format_RGB32);
  QSet<QRgb> colors;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      colors.insert(image.pixel(x, y) & 0xFFFFFF);
  return colors;
}

// QColor::rgb() carries an alpha of 0xFF. It has to be masked as in colorsIn, or no lookup in that
// set would match.
QRgb rgb(const QColor& color) {
  return color.rgb() & 0xFFFFFF;
}

// Sends the event straight to the widget, so the outcome doesn't depend on where the real pointer
// is and the widget needn't be shown. sendEvent returns after delivery, so callers can check the
// effect at once.
void hover(QWidget& widget, bool enter) {
  if (enter) {
    QEnterEvent event(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QApplication::sendEvent(&widget, &event);
  } else {
    QEvent event(QEvent::Leave);
    QApplication::sendEvent(&widget, &event);
  }
}

} // namespace

// Qt Test runs a slot once for each row that the slot of the same name with _data sets up.
class TestLinkLabel : public QObject {
  Q_OBJECT
private slots:
  // Runs before each test function and each data row, so messages counted in one row don't include
  // those of the row before.
  void init() { Dialogs::reset(); }

  // An empty "expected" stands for a label that opens nothing. The rows cover the order of
  // sources, where the address comes before the caption, and the prefix that each link type puts
  // in front.
  void clickOpensTheTarget_data() {
    QTest::addColumn<LinkLabel::LabelType>("type");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QString>("expected");
    QTest::newRow("web address") << LinkLabel::WebLink << "http://www.x.de"
                                 << "www.x.de"
                                 << ""
                                 << "http://www.x.de";
    QTest::newRow("caption when no address") << LinkLabel::WebLink << "www.x.de"
                                             << ""
                                             << ""
                                             << "http://www.x.de";
    QTest::newRow("mail, empty subject") << LinkLabel::MailLink << "Post"
                                         << "hans@x.de"
                                         << ""
                                         << "mailto:hans@x.de?subject=";
    // The subject goes into the address as typed; "ü" and "ß" are not percent-encoded.
    QTest::newRow("mail with subject") << LinkLabel::MailLink << "Post"
                                       << "hans@x.de"
                                       << "Grüße"
                                       << "mailto:hans@x.de?subject=Grüße";
    QTest::newRow("ftp") << LinkLabel::FtpLink << "ftp.x.de"
                         << ""
                         << ""
                         << "ftp://ftp.x.de";
    QTest::newRow("news") << LinkLabel::NewsLink << ""
                          << "news.x.de"
                          << ""
                          << "news://news.x.de";
    // Caption and address are both filled in, so it is the type alone that keeps this label from
    // opening anything.
    QTest::newRow("normal text") << LinkLabel::PlainText << "www.x.de"
                                 << "www.x.de"
                                 << ""
                                 << "";
    QTest::newRow("sub- and superscript") << LinkLabel::SubSuperScript << "www.x.de"
                                          << ""
                                          << ""
                                          << "";
  }
  void clickOpensTheTarget() {
    QFETCH(LinkLabel::LabelType, type);
    QFETCH(QString, caption);
    QFETCH(QString, url);
    QFETCH(QString, subject);
    QFETCH(QString, expected);
    FakeShell shell;
    LinkLabel label;
    label.resize(100, 20);
    label.setLabelType(type);
    label.setCaption(caption);
    label.setUrl(url);
    label.setMailSubject(subject);
    // The value -1 means the handler never ran. The slot runs during the click, so 0 afterwards
    // shows that clicked() was emitted before the label asked the shell for anything.
    int openedBeforeClickHandler = -1;
    connect(&label, &LinkLabel::clicked,
            [&] { openedBeforeClickHandler = int(shell.requests().size()); });
    QTest::mouseClick(&label, Qt::LeftButton);
    QCOMPARE(openedBeforeClickHandler, 0);
    // The empty case needs an empty list. A request with an empty target would still count as one
    // request.
    const Requests opened = expected.isEmpty() ? Requests{} : Requests{{Kind::Open, expected, {}}};
    QCOMPARE(shell.requests(), opened);
    QCOMPARE(label.cursor().shape(), expected.isEmpty() ? Qt::ArrowCursor : Qt::PointingHandCursor);
  }

  // The address is passed without a scheme and must come out with one in both caption and request,
  // so the prefix is neither missing nor doubled.
  void homePageLabelOpensItsAddressOnce() {
    FakeShell shell;
    LinkLabel label;
    festorin::ui::setUpHomePageLabel(label, "www.festorin.de");
    QCOMPARE(label.caption(), QString("http://www.festorin.de"));
    QCOMPARE(label.size(), QSize(151, 15));
    QCOMPARE(label.toolTip(), QString("Hier gibt's natürlich die neueste Programmversion"));
    QTest::mouseClick(&label, Qt::LeftButton);
    QCOMPARE(shell.requests(), (Requests{{Kind::Open, "http://www.festorin.de", {}}}));
    // No result was queued for the shell, yet there is one Open request and no message: an
    // unprepared FakeShell lets the request succeed.
    QVERIFY(Dialogs::shownMessages().empty());
    // A press that ends outside the label is no click.
    QTest::mousePress(&label, Qt::LeftButton, {}, QPoint(5, 5));
    // The label is 151 pixels wide, so x = 300 is outside it. The count stays at the one request
    // from the first click.
    QTest::mouseRelease(&label, Qt::LeftButton, {}, QPoint(300, 5));
    QCOMPARE(shell.requests().size(), size_t(1));
  }

  // Each request uses up one entry of "results". With false, false, true the desktop fails,
  // x-www-browser fails and firefox starts: three requests and no message. With three times false
  // the same requests are followed by the message.
  void webAddressFallsBackToBrowsersThenTellsTheUser_data() {
    QTest::addColumn<LinkLabel::LabelType>("type");
    QTest::addColumn<QList<bool>>("results");
    QTest::addColumn<Requests>("expected");
    QTest::addColumn<bool>("message");
    const QString web = "http://www.x.de";
    const ShellRequest open{Kind::Open, web, {}};
    const ShellRequest first{Kind::Start, "x-www-browser", {web}};
    const ShellRequest second{Kind::Start, "firefox", {web}};
    QTest::newRow("desktop opens it")
        << LinkLabel::WebLink << QList<bool>{true} << Requests{open} << false;
    QTest::newRow("second browser starts") << LinkLabel::WebLink << QList<bool>{false, false, true}
                                           << Requests{open, first, second} << false;
    QTest::newRow("no browser at all") << LinkLabel::WebLink << QList<bool>{false, false, false}
                                       << Requests{open, first, second} << true;
    // One failure ends it here: no browser is started for a mail address, and the user is told
    // nothing.
    QTest::newRow("mail has no fallback")
        << LinkLabel::MailLink << QList<bool>{false}
        << Requests{{Kind::Open, "mailto:www.x.de?subject=", {}}} << false;
  }
  void webAddressFallsBackToBrowsersThenTellsTheUser() {
    QFETCH(LinkLabel::LabelType, type);
    QFETCH(QList<bool>, results);
    QFETCH(Requests, expected);
    QFETCH(bool, message);
    FakeShell shell;
    for (const bool result : results)
      shell.pushResult(result);
    // The answer has to be waiting before the click, because the message appears while the click
    // is being handled.
    if (message)
      Dialogs::pushAnswer(QMessageBox::Ok);
    LinkLabel label;
    label.resize(100, 20);
    label.setLabelType(type);
    label.setUrl("www.x.de");
    QTest::mouseClick(&label, Qt::LeftButton);
    QCOMPARE(shell.requests(), expected);
    QCOMPARE(Dialogs::shownMessages().size(), size_t(message ? 1 : 0));
    // Index 0 exists at this point, since a failed QCOMPARE on the size above leaves the function.
    if (message)
      QCOMPARE(Dialogs::shownMessages()[0].text, QString("Sorry your browser could not be found"));
  }

  // Colour and underline change only when the type is a link and the effect is switched on; the
  // other two rows each lack one of these conditions.
  void hoverEffect_data() {
    QTest::addColumn<LinkLabel::LabelType>("type");
    QTest::addColumn<bool>("hoverEffect");
    QTest::addColumn<bool>("changes");
    QTest::newRow("link with effect") << LinkLabel::WebLink << true << true;
    QTest::newRow("link without effect") << LinkLabel::MailLink << false << false;
    QTest::newRow("plain text") << LinkLabel::PlainText << true << false;
  }
  void hoverEffect() {
    QFETCH(LinkLabel::LabelType, type);
    QFETCH(bool, hoverEffect);
    QFETCH(bool, changes);
    LinkLabel label;
    label.setLabelType(type);
    label.setHoverEffect(hoverEffect);
    // A colour set by the caller, unlike the green of the effect, shows that leaving restores the
    // previous colour and not some default.
    label.setFontColor(Qt::blue);
    int entered = 0;
    int left = 0;
    connect(&label, &LinkLabel::mouseEntered, [&] { ++entered; });
    connect(&label, &LinkLabel::mouseLeft, [&] { ++left; });
    hover(label, true);
    QCOMPARE(label.fontColor(), changes ? QColor(0, 128, 0) : QColor(Qt::blue));
    QCOMPARE(label.font().underline(), changes);
    hover(label, false);
    QCOMPARE(label.fontColor(), QColor(Qt::blue));
    QVERIFY(!label.font().underline());
    // Both signals are expected in every row, also where the look of the label doesn't change.
    QCOMPARE(entered, 1);
    QCOMPARE(left, 1);
  }

  // Shades in their colours and places; a disabled label draws its text grey, the shades as
  // they were.
  void painting_data() {
    // The last two columns say whether the red left-top shade and the blue right-bottom shade must
    // turn up among the drawn colours. Raised and Recessed expect the same, as a set of colours
    // holds no positions.
    QTest::addColumn<LinkLabel::Style3D>("style");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("leftTopShade");
    QTest::addColumn<bool>("rightBottomShade");
    QTest::newRow("raised") << LinkLabel::Raised << true << true << true;
    QTest::newRow("raised, disabled") << LinkLabel::Raised << false << true << true;
    QTest::newRow("resit") << LinkLabel::Recessed << true << true << true;
    QTest::newRow("shadowed") << LinkLabel::Shadowed << true << false << true;
    QTest::newRow("flat") << LinkLabel::Flat << true << false << false;
    QTest::newRow("flat, disabled") << LinkLabel::Flat << false << false << false;
  }
  void painting() {
    QFETCH(LinkLabel::Style3D, style);
    QFETCH(bool, enabled);
    QFETCH(bool, leftTopShade);
    QFETCH(bool, rightBottomShade);
    LinkLabel label;
    label.resize(200, 40);
    // Painting may change the font size when a fit type is active. NoFit keeps the 24 pixels set
    // below.
    label.setFitType(LinkLabel::NoFit);
    QFont font = label.font();
    font.setPixelSize(24);
    // Smoothed edges would blend text, shade and background into mixed colours. Without them the
    // pure colours can be looked up exactly.
    font.setStyleStrategy(QFont::NoAntialias);
    label.setFont(font);
    label.setTransparent(false);
    label.setCaption("MWMW");
    label.setStyle3D(style);
    // While this flag is set the left-top shade reads as white whatever was assigned, and the red
    // would not show.
    label.setShadeLeftTopSet(false);
    label.setShadeLeftTop(Qt::red);
    label.setShadeRightBottom(Qt::blue);
    label.setFontColor(Qt::black);
    label.setEnabled(enabled);
    // The grey comes from the palette because it depends on the style in use. If it were black,
    // the two text checks below would contradict each other, hence the guard.
    const QRgb grey = rgb(label.palette().color(QPalette::Disabled, QPalette::WindowText));
    QVERIFY(grey != rgb(Qt::black));
    const QSet<QRgb> colors = colorsIn(label);
    QCOMPARE(colors.contains(rgb(Qt::black)), enabled);
    QCOMPARE(colors.contains(grey), !enabled);
    QCOMPARE(colors.contains(rgb(Qt::red)), leftTopShade);
    QCOMPARE(colors.contains(rgb(Qt::blue)), rightBottomShade);
  }

  // The flag hides the assigned colour without deleting it. Red assigned while the flag is off
  // reads as white once it is on, and as red again when it is switched off.
  void shadeLeftTopSetKeepsTheColourAside() {
    LinkLabel label;
    QVERIFY(label.shadeLeftTopSet());
    label.setShadeLeftTopSet(false);
    QCOMPARE(label.shadeLeftTop(), QColor(Qt::white));
    label.setShadeLeftTop(Qt::red);
    label.setShadeLeftTopSet(true);
    QCOMPARE(label.shadeLeftTop(), QColor(Qt::white));
    label.setShadeLeftTopSet(false);
    QCOMPARE(label.shadeLeftTop(), QColor(Qt::red));
  }

  // The largest whole point size whose height stays 6 pixels above the text rectangle's
  // bottom and whose text stays inside its right edge; only the width counts horizontally.
  // The height rule never takes the font below 8 points, the width rule may.
  void fontFitsTheLabel_data() {
    QTest::addColumn<int>("fitType");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("caption");
    // The height rule leaves 15 - 2 - 6 = 7 pixels here, so this row can depend on the floor of 8
    // points. The 40-pixel row leaves 32.
    QTest::newRow("home page link")
        << int(LinkLabel::FitBoth) << QSize(151, 15) << "http://www.festorin.de";
    QTest::newRow("height limits") << int(LinkLabel::FitBoth) << QSize(400, 40) << "ab";
    QTest::newRow("width limits") << int(LinkLabel::FitBoth) << QSize(60, 200)
                                  << "http://www.festorin.de";
    QTest::newRow("width only") << int(LinkLabel::FitWidth) << QSize(200, 20) << "Festorin";
  }
  void fontFitsTheLabel() {
    QFETCH(int, fitType);
    QFETCH(QSize, size);
    QFETCH(QString, caption);
    LinkLabel label;
    label.setFitType(LinkLabel::FitType(fitType));
    label.setCaption(caption);
    label.resize(size);
    // Works out the rule a second time, apart from the label. It starts from a copy of the label's
    // font, so that family and style match and only the size differs.
    const auto fits = [&](int points) {
      QFont font = label.font();
      font.setPointSize(points);
      const QFontMetrics metrics(font);
      const bool heightFits =
          fitType != LinkLabel::FitBoth || points <= 8 || metrics.height() < size.height() - 2 - 6;
      return heightFits && metrics.horizontalAdvance(caption) < size.width();
    };
    // The second round starts from 3 points on the same label, so a result that depended on the
    // starting size would show.
    for (const int start : {14, 3}) {
      QFont font = label.font();
      font.setPointSize(start);
      label.setFont(font); // as the info page does on every mouse movement
      // The fitted size is read only after the label has been rendered.
      label.grab();
      const int fitted = label.font().pointSize();
      // 1 point is accepted even if the text is still too wide, as there is no smaller whole size
      // to go to.
      QVERIFY2(fitted == 1 || fits(fitted), qPrintable(QString::number(fitted)));
      // Together with the check above this pins the maximum: the chosen size fits and the next one
      // doesn't.
      QVERIFY2(!fits(fitted + 1), qPrintable(QString::number(fitted)));
    }
  }

  // Without a caption the text width stays 0 at every size, so the right edge can never stop the
  // growth. Getting past grab() shows that the search ends by other means.
  void fittingEndsForTextThatNeverReachesTheEdge() {
    LinkLabel horizontal;
    horizontal.setFitType(LinkLabel::FitWidth);
    horizontal.resize(100, 20);
    horizontal.grab();
    QVERIFY(horizontal.font().pointSize() > 0);

    LinkLabel vertical;
    vertical.setFitType(LinkLabel::FitHeight);
    vertical.setCaption("Festorin");
    vertical.resize(100, 30);
    vertical.grab();
    // FitHeight sets a pixel size, 26 for a height of 30. The width fit above works in points; Qt
    // reports -1 for whichever unit was not used.
    QCOMPARE(vertical.font().pixelSize(), 30 - 2 - 2);
  }
};

// Supplies main() with a QApplication, which widgets need. The moc file is included below because
// the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestLinkLabel)
#include "tst_link_label.moc"
