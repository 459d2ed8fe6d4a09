// On a screen scaled to twice the size the picture button and the today button's ring are
// drawn from pictures with twice the pixels, not blown up from the small ones.

#include "platform/scaled_picture.h"
#include "tests/ui/find_widget.h"
#include "tests/ui/test_program_folder.h"
#include "ui/calendar_control.h"
#include "ui/dialogs.h"

#include <QApplication>
#include <QLabel>
#include <QtTest>

using festorin::platform::pictureForRatio;
using festorin::test::widget;

class TestScaledScreen : public QObject {
  Q_OBJECT
private slots:
  void picturesHaveTwinsWithTwiceThePixels_data() {
    QTest::addColumn<QString>("path");
    for (const char* path : {":/pictures/image1.png", ":/pictures/image2.png",
                             ":/pictures/image3.png", ":/calendar/today.png"})
      QTest::newRow(path) << QString(path);
  }
  void picturesHaveTwinsWithTwiceThePixels() {
    QFETCH(QString, path);
    const QImage small = pictureForRatio(path, 1), large = pictureForRatio(path, 2);
    QVERIFY(!small.isNull());
    QCOMPARE(small.devicePixelRatio(), 1.0);
    QCOMPARE(large.size(), small.size() * 2);
    QCOMPARE(large.devicePixelRatio(), 2.0);
    QCOMPARE(large.deviceIndependentSize(), QSizeF(small.size()));
    // The twin is drawn anew, not the small one blown up.
    QVERIFY(large != small.scaled(large.size()));
  }

  void aPictureWithoutTwinStaysAsItIs() {
    const QImage image = pictureForRatio(":/pictures/info.png", 2);
    QCOMPARE(image.size(), QSize(96, 96));
    QCOMPARE(image.devicePixelRatio(), 1.0);
  }

  void theWindowShowsTheLargePictures() {
    QCOMPARE(qApp->devicePixelRatio(), 2.0);
    festorin::ui::Dialogs::reset();
    festorin::test::StartedWindow started;
    QVERIFY(started.start());
    for (const char* name : {"pictureButton", "editPressedPicture", "exitPressedPicture"}) {
      const QPixmap pixmap = widget<QLabel>(*started.form, name)->pixmap();
      QCOMPARE(pixmap.size(), QSize(290, 242));
      QCOMPARE(pixmap.devicePixelRatio(), 2.0);
    }
    // The ring's edge has steps of single device pixels: some 2 x 2 block of the button is not
    // of one colour, as it would be in a small picture blown up.
    const auto* calendar = widget<festorin::ui::CalendarControl>(*started.form, "calendar");
    const QImage& canvas = calendar->canvas();
    QCOMPARE(canvas.devicePixelRatio(), 2.0);
    const festorin::calendar::Rect r = calendar->model().layout().today;
    int mixed = 0;
    for (int y = 2 * r.top; y + 1 < 2 * r.bottom; y += 2)
      for (int x = 2 * r.left; x + 1 < 2 * r.right; x += 2) {
        const QRgb c = canvas.pixel(x, y);
        mixed += canvas.pixel(x + 1, y) != c || canvas.pixel(x, y + 1) != c ||
                 canvas.pixel(x + 1, y + 1) != c;
      }
    QVERIFY(mixed > 0);
  }
};

int main(int argc, char* argv[]) {
  qputenv("QT_SCALE_FACTOR", "2");
  QApplication app(argc, argv);
  TestScaledScreen test;
  return QTest::qExec(&test, argc, argv);
}

#include "tst_scaled_screen.moc"
