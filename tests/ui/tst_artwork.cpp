/*
 * Loads the pictures compiled into the program through their ":/" resource paths and checks them
 * pixel by pixel. One data-driven test covers size and transparency of each listed picture, a
 * second compares the two halves of the tree image strip, and a third asks the program icon which
 * sizes it offers. The tests share no state and can run in any order.
 */
#include "ui/program_icon.h"

#include <QApplication>
#include <QImage>
#include <QtTest>

// The committed pictures: right size, transparent background, something drawn on it.
class TestArtwork : public QObject {
  Q_OBJECT
private slots:
  void picturesAreTransparentAtTheirSizes_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("background"); // a pixel that must be transparent
    // The picture button takes its transparent colour from the pixel at (1, 1).
    const QPoint keyPixel(1, 1);
    QTest::newRow("normal look") << ":/pictures/image1.png" << QSize(145, 121) << keyPixel;
    QTest::newRow("pressed for editing") << ":/pictures/image2.png" << QSize(145, 121) << keyPixel;
    QTest::newRow("pressed for exit") << ":/pictures/image3.png" << QSize(145, 121) << keyPixel;
    QTest::newRow("tree images") << ":/pictures/treeicon.png" << QSize(32, 16) << QPoint(0, 0);
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
      QTest::newRow(qPrintable(QString("icon %1").arg(size)))
          << QString(":/icons/festorin-%1.png").arg(size) << QSize(size, size) << QPoint(0, 0);
  }
  void picturesAreTransparentAtTheirSizes() {
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QFETCH(QPoint, background);
    const QImage image(path);
    // A picture that cannot be loaded gives a null image of size 0 x 0, so it stops here, before
    // any pixel is read.
    QCOMPARE(image.size(), size);
    QVERIFY(image.hasAlphaChannel());
    QCOMPARE(image.pixelColor(background).alpha(), 0);
    int opaque = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        opaque += image.pixelColor(x, y).alpha() == 255;
    // Counts fully opaque pixels and leaves half-transparent ones out. The 32 x 16 strip has 512
    // pixels, so it needs at least 129.
    QVERIFY(opaque > image.width() * image.height() / 4);
  }

  void treeImagesDiffer() {
    const QImage strip(":/pictures/treeicon.png");
    // The strip holds two 16 x 16 images side by side, the second starting at x = 16.
    QVERIFY(strip.copy(0, 0, 16, 16) != strip.copy(16, 0, 16, 16));
  }

  void programIconHasEverySize() {
    const QList<QSize> sizes = festorin::ui::programIcon().availableSizes();
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
      QVERIFY2(sizes.contains(QSize(size, size)), qPrintable(QString::number(size)));
  }
};

QTEST_MAIN(TestArtwork)
#include "tst_artwork.moc"
