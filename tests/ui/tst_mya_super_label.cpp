/*
 * Exercises a label that can act as a link: the address a click opens, the change of look under
 * the mouse, the painted shades and the fitting of the font. Clicks end in a FakeShell, which
 * records requests and can be given results in advance; it must exist before the click, since
 * nothing passes it to the label. Messages are recorded by Dialogs and cleared before each test.
 * Painting and font fitting are checked by grabbing the label, because the fitting takes place
 * while it is drawn. Most tests are tables of cases with a _data function beside them.
 */
#include "platform/shell.h"
#include "ui/dialogs.h"
#include "ui/mya_super_label.h"

#include <QFontMetrics>
#include <QImage>
#include <QSet>
#include <QtTest>

using festorin::platform::FakeShell;
using festorin::platform::ShellRequest;
using festorin::ui::Dialogs;
using festorin::ui::TmyaSuperLabel;
using Kind = ShellRequest::Kind;
using Requests = std::vector<ShellRequest>;

// The declarations let addColumn and QFETCH carry these types in a QVariant. They have to stand at
// global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(TmyaSuperLabel::TLabelType)
Q_DECLARE_METATYPE(TmyaSuperLabel::TStyle3D)
Q_DECLARE_METATYPE(Requests)

namespace {

// Renders the label off screen and gathers each colour that occurs. The mask removes the alpha
// byte, so the values can be compared with those of rgb().
QSet<QRgb> colorsIn(TmyaSuperLabel& label) {
  const QImage image = label.grab().toImage().convertToFormat(QImage::Format_RGB32);
  QSet<QRgb> colors;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      colors.insert(image.pixel(x, y) & 0xFFFFFF);
  return colors;
}

// QColor::rgb() sets the alpha byte to 255; red comes out as 0xFFFF0000 and is cut to 0xFF0000,
// the form colorsIn() stores.
QRgb rgb(const QColor& color) {
  return color.rgb() & 0xFFFFFF;
}

// Sends the event straight to the widget, so the test does not depend on where the real mouse
// pointer is. sendEvent() delivers before it returns, which is why the event may live on the
// stack.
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

class TestMyaSuperLabel : public QObject {
  Q_OBJECT
private slots:
  void init() { Dialogs::reset(); }

  // An empty expected target means that the click opens nothing and the label keeps the arrow
  // cursor.
  void clickOpensTheTarget_data() {
    QTest::addColumn<TmyaSuperLabel::TLabelType>("type");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QString>("expected");
    QTest::newRow("web address") << TmyaSuperLabel::ltHttp << "http://www.x.de"
                                 << "www.x.de"
                                 << ""
                                 << "http://www.x.de";
    // An empty address makes the label use its caption, and the scheme is put in front in the same
    // way.
    QTest::newRow("caption when no address") << TmyaSuperLabel::ltHttp << "www.x.de"
                                             << ""
                                             << ""
                                             << "http://www.x.de";
    // The subject part is appended even when the subject is empty.
    QTest::newRow("mail, empty subject") << TmyaSuperLabel::ltMail << "Post"
                                         << "hans@x.de"
                                         << ""
                                         << "mailto:hans@x.de?subject=";
    // The subject goes into the address as typed, without percent encoding of the umlaut.
    QTest::newRow("mail with subject") << TmyaSuperLabel::ltMail << "Post"
                                       << "hans@x.de"
                                       << "Grüße"
                                       << "mailto:hans@x.de?subject=Grüße";
    QTest::newRow("ftp") << TmyaSuperLabel::ltFtp << "ftp.x.de"
                         << ""
                         << ""
                         << "ftp://ftp.x.de";
    QTest::newRow("news") << TmyaSuperLabel::ltNews << ""
                          << "news.x.de"
                          << ""
                          << "news://news.x.de";
    // The label type decides, not the address: a normal label opens nothing although it has one.
    QTest::newRow("normal text") << TmyaSuperLabel::ltNormal << "www.x.de"
                                 << "www.x.de"
                                 << ""
                                 << "";
    QTest::newRow("sub- and superscript") << TmyaSuperLabel::ltSubSuperScript << "www.x.de"
                                          << ""
                                          << ""
                                          << "";
  }
  void clickOpensTheTarget() {
    QFETCH(TmyaSuperLabel::TLabelType, type);
    QFETCH(QString, caption);
    QFETCH(QString, url);
    QFETCH(QString, subject);
    QFETCH(QString, expected);
    FakeShell shell;
    TmyaSuperLabel label;
    // mouseClick() without a position hits the middle of the widget, so the label gets a definite
    // size first.
    label.resize(100, 20);
    label.setLabelType(type);
    label.setCaption(caption);
    label.setUrl(url);
    label.setMailSubject(subject);
    // The value -1 would show that the signal never came. The handler stores the number of
    // requests at that moment, so 0 means that clicked is sent before the address is opened.
    int openedBeforeClickHandler = -1;
    connect(&label, &TmyaSuperLabel::clicked,
            [&] { openedBeforeClickHandler = int(shell.requests().size()); });
    QTest::mouseClick(&label, Qt::LeftButton);
    QCOMPARE(openedBeforeClickHandler, 0);
    const Requests opened = expected.isEmpty() ? Requests{} : Requests{{Kind::Open, expected, {}}};
    QCOMPARE(shell.requests(), opened);
    QCOMPARE(label.cursor().shape(), expected.isEmpty() ? Qt::ArrowCursor : Qt::PointingHandCursor);
  }

  void homePageLabelOpensItsAddressOnce() {
    FakeShell shell;
    TmyaSuperLabel label;
    festorin::ui::setUpHomePageLabel(label, "www.festorin.de");
    QCOMPARE(label.Caption(), QString("http://www.festorin.de"));
    QCOMPARE(label.size(), QSize(151, 15));
    QCOMPARE(label.toolTip(), QString("Hier gibt's natürlich die neueste Programmversion"));
    QTest::mouseClick(&label, Qt::LeftButton);
    QCOMPARE(shell.requests(), (Requests{{Kind::Open, "http://www.festorin.de", {}}}));
    QVERIFY(Dialogs::shownMessages().empty());
    // A press that ends outside the label is no click.
    QTest::mousePress(&label, Qt::LeftButton, {}, QPoint(5, 5));
    // The label is 151 pixels wide, so x = 300 lies outside it. The request count stays at the 1
    // of the click before.
    QTest::mouseRelease(&label, Qt::LeftButton, {}, QPoint(300, 5));
    QCOMPARE(shell.requests().size(), size_t(1));
  }

  // The results are consumed in order, one for each request: first the desktop, then
  // x-www-browser, then firefox. With false, false, true the third request succeeds and no message
  // appears.
  void webAddressFallsBackToBrowsersThenTellsTheUser_data() {
    QTest::addColumn<TmyaSuperLabel::TLabelType>("type");
    QTest::addColumn<QList<bool>>("results");
    QTest::addColumn<Requests>("expected");
    QTest::addColumn<bool>("message");
    const QString web = "http://www.x.de";
    const ShellRequest open{Kind::Open, web, {}};
    const ShellRequest first{Kind::Start, "x-www-browser", {web}};
    const ShellRequest second{Kind::Start, "firefox", {web}};
    QTest::newRow("desktop opens it")
        << TmyaSuperLabel::ltHttp << QList<bool>{true} << Requests{open} << false;
    QTest::newRow("second browser starts")
        << TmyaSuperLabel::ltHttp << QList<bool>{false, false, true}
        << Requests{open, first, second} << false;
    QTest::newRow("no browser at all") << TmyaSuperLabel::ltHttp << QList<bool>{false, false, false}
                                       << Requests{open, first, second} << true;
    // A failed mail request stays the only one, and the user is told nothing.
    QTest::newRow("mail has no fallback")
        << TmyaSuperLabel::ltMail << QList<bool>{false}
        << Requests{{Kind::Open, "mailto:www.x.de?subject=", {}}} << false;
  }
  void webAddressFallsBackToBrowsersThenTellsTheUser() {
    QFETCH(TmyaSuperLabel::TLabelType, type);
    QFETCH(QList<bool>, results);
    QFETCH(Requests, expected);
    QFETCH(bool, message);
    FakeShell shell;
    // Results and answer have to be queued before the click, because the requests and the message
    // box all happen inside it.
    for (const bool result : results)
      shell.pushResult(result);
    if (message)
      Dialogs::pushAnswer(QMessageBox::Ok);
    TmyaSuperLabel label;
    label.resize(100, 20);
    label.setLabelType(type);
    label.setUrl("www.x.de");
    QTest::mouseClick(&label, Qt::LeftButton);
    // The comparison covers the order as well as the number, so a browser tried after a success
    // would fail the row.
    QCOMPARE(shell.requests(), expected);
    QCOMPARE(Dialogs::shownMessages().size(), size_t(message ? 1 : 0));
    if (message)
      QCOMPARE(Dialogs::shownMessages()[0].text, QString("Sorry your browser could not be found"));
  }

  void hoverEffect_data() {
    QTest::addColumn<TmyaSuperLabel::TLabelType>("type");
    QTest::addColumn<bool>("effect98");
    QTest::addColumn<bool>("changes");
    // The look changes only when the label is a link and the effect is switched on; the other two
    // rows each take away one of these conditions.
    QTest::newRow("link with effect") << TmyaSuperLabel::ltHttp << true << true;
    QTest::newRow("link without effect") << TmyaSuperLabel::ltMail << false << false;
    QTest::newRow("plain text") << TmyaSuperLabel::ltNormal << true << false;
  }
  void hoverEffect() {
    QFETCH(TmyaSuperLabel::TLabelType, type);
    QFETCH(bool, effect98);
    QFETCH(bool, changes);
    TmyaSuperLabel label;
    label.setLabelType(type);
    label.setEffect98(effect98);
    label.setFontColor(Qt::blue);
    int entered = 0;
    int left = 0;
    connect(&label, &TmyaSuperLabel::mouseEntered, [&] { ++entered; });
    connect(&label, &TmyaSuperLabel::mouseLeft, [&] { ++left; });
    hover(label, true);
    // Under the mouse the link turns green and underlined; otherwise the blue set above stays.
    QCOMPARE(label.FontColor(), changes ? QColor(0, 128, 0) : QColor(Qt::blue));
    QCOMPARE(label.font().underline(), changes);
    hover(label, false);
    // Leaving must bring back the colour set by the caller, not a fixed default.
    QCOMPARE(label.FontColor(), QColor(Qt::blue));
    QVERIFY(!label.font().underline());
    // Both signals are sent in each row, also where the look does not change.
    QCOMPARE(entered, 1);
    QCOMPARE(left, 1);
  }

  // Shades in their colours and places; a disabled label draws its text grey, the shades as
  // they were.
  void painting_data() {
    QTest::addColumn<TmyaSuperLabel::TStyle3D>("style");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("leftTopShade");
    QTest::addColumn<bool>("rightBottomShade");
    QTest::newRow("raised") << TmyaSuperLabel::Raised3d << true << true << true;
    // Compared with the row above, only the text colour may differ: both shades stay.
    QTest::newRow("raised, disabled") << TmyaSuperLabel::Raised3d << false << true << true;
    QTest::newRow("resit") << TmyaSuperLabel::Resit3d << true << true << true;
    QTest::newRow("shadowed") << TmyaSuperLabel::Shadowed3d << true << false << true;
    QTest::newRow("flat") << TmyaSuperLabel::Normal3d << true << false << false;
    QTest::newRow("flat, disabled") << TmyaSuperLabel::Normal3d << false << false << false;
  }
  void painting() {
    QFETCH(TmyaSuperLabel::TStyle3D, style);
    QFETCH(bool, enabled);
    QFETCH(bool, leftTopShade);
    QFETCH(bool, rightBottomShade);
    TmyaSuperLabel label;
    label.resize(200, 40);
    // The best-fit types change the font while painting, as fontFitsTheLabel() shows; this test
    // needs its 24 pixels to stay.
    label.setAFitType(TmyaSuperLabel::ftNormalFit);
    QFont font = label.font();
    font.setPixelSize(24);
    // With smoothing, edge pixels would be mixtures of text, shade and background; without it the
    // plain colours can be looked up exactly.
    font.setStyleStrategy(QFont::NoAntialias);
    label.setFont(font);
    label.setTransparent(false);
    label.setCaption("MWMW");
    label.setAStyle3D(style);
    // While this flag is set the left top shade reads as white, so it has to be cleared for the
    // red to count.
    label.setAShadeLTSet(false);
    label.setAShadeLeftTop(Qt::red);
    label.setAShadeRightBottom(Qt::blue);
    label.setFontColor(Qt::black);
    label.setEnabled(enabled);
    const QRgb grey = rgb(label.palette().color(QPalette::Disabled, QPalette::WindowText));
    // If the palette's disabled colour were black, the two checks on the text colour below would
    // contradict each other.
    QVERIFY(grey != rgb(Qt::black));
    const QSet<QRgb> colors = colorsIn(label);
    QCOMPARE(colors.contains(rgb(Qt::black)), enabled);
    QCOMPARE(colors.contains(grey), !enabled);
    // Red appears only through the left top shade and blue only through the right bottom one, so
    // finding the colour proves that the shade was drawn.
    QCOMPARE(colors.contains(rgb(Qt::red)), leftTopShade);
    QCOMPARE(colors.contains(rgb(Qt::blue)), rightBottomShade);
  }

  // The flag is set at first. Red chosen while it is off reads as white once it is on, and comes
  // back when it is cleared again, so the flag hides the colour without overwriting it.
  void shadeLeftTopSetKeepsTheColourAside() {
    TmyaSuperLabel label;
    QVERIFY(label.AShadeLTSet());
    label.setAShadeLTSet(false);
    QCOMPARE(label.AShadeLeftTop(), QColor(Qt::white));
    label.setAShadeLeftTop(Qt::red);
    label.setAShadeLTSet(true);
    QCOMPARE(label.AShadeLeftTop(), QColor(Qt::white));
    label.setAShadeLTSet(false);
    QCOMPARE(label.AShadeLeftTop(), QColor(Qt::red));
  }

  // The largest whole point size whose height stays 6 pixels above the text rectangle's
  // bottom and whose text stays inside its right edge; only the width counts horizontally.
  // The height rule never takes the font below 8 points, the width rule may.
  void fontFitsTheLabel_data() {
    QTest::addColumn<int>("fitType");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("caption");
    // This is the size setUpHomePageLabel() gives its label. The height rule asks for less than 15
    // - 2 - 6 = 7 pixels, so the exception for 8 points and below comes into play.
    QTest::newRow("home page link")
        << int(TmyaSuperLabel::ftBestFitBoth) << QSize(151, 15) << "http://www.festorin.de";
    // Short text in a wide label leaves the height to decide: the font must stay below 40 - 2 - 6
    // = 32 pixels.
    QTest::newRow("height limits") << int(TmyaSuperLabel::ftBestFitBoth) << QSize(400, 40) << "ab";
    QTest::newRow("width limits") << int(TmyaSuperLabel::ftBestFitBoth) << QSize(60, 200)
                                  << "http://www.festorin.de";
    QTest::newRow("width only") << int(TmyaSuperLabel::ftBestFithorz) << QSize(200, 20)
                                << "Festorin";
  }
  void fontFitsTheLabel() {
    QFETCH(int, fitType);
    QFETCH(QSize, size);
    QFETCH(QString, caption);
    TmyaSuperLabel label;
    label.setAFitType(TmyaSuperLabel::TFitType(fitType));
    label.setCaption(caption);
    label.resize(size);
    // States the rule independently of the label: at 8 points or less the height always passes,
    // and for the horizontal fit it is not looked at, while the width must stay strictly below the
    // label's.
    const auto fits = [&](int points) {
      QFont font = label.font();
      font.setPointSize(points);
      const QFontMetrics metrics(font);
      const bool heightFits = fitType != TmyaSuperLabel::ftBestFitBoth || points <= 8 ||
                              metrics.height() < size.height() - 2 - 6;
      return heightFits && metrics.horizontalAdvance(caption) < size.width();
    };
    // Starting once above and once below the likely result makes the label both shrink and enlarge
    // its font.
    for (const int start : {14, 3}) {
      QFont font = label.font();
      font.setPointSize(start);
      label.setFont(font); // as the info page does on every mouse movement
      // Grabbing paints the label, and the painting sets the fitted font that is read next.
      label.grab();
      const int fitted = label.font().pointSize();
      // One point is the lower end and is accepted even if the text is still too wide.
      QVERIFY2(fitted == 1 || fits(fitted), qPrintable(QString::number(fitted)));
      // The next larger size must break the rule, which proves that the fitted one is the largest
      // possible.
      QVERIFY2(!fits(fitted + 1), qPrintable(QString::number(fitted)));
    }
  }

  void fittingEndsForTextThatNeverReachesTheEdge() {
    // No caption is set, so enlarging the font never brings the text to the right edge, and the
    // search needs another way to end. A hang here would mean that this end is gone.
    TmyaSuperLabel horizontal;
    horizontal.setAFitType(TmyaSuperLabel::ftBestFithorz);
    horizontal.resize(100, 20);
    horizontal.grab();
    // pointSize() is -1 for a font sized in pixels, so this also shows that the horizontal fit
    // works in points.
    QVERIFY(horizontal.font().pointSize() > 0);

    TmyaSuperLabel vertical;
    vertical.setAFitType(TmyaSuperLabel::ftBestFitVert);
    vertical.setCaption("Festorin");
    vertical.resize(100, 30);
    vertical.grab();
    // The vertical fit sets a pixel size taken directly from the height, here 26. pixelSize()
    // would be -1 if the font had been sized in points.
    QCOMPARE(vertical.font().pixelSize(), 30 - 2 - 2);
  }
};

QTEST_MAIN(TestMyaSuperLabel)
#include "tst_mya_super_label.moc"
