/*
 * Opens the help window through HelpWindow::showHelp, as a child of a plain main window, and
 * checks its reuse, its place on the screen and the guide it displays. The first request creates
 * the window, and later ones for the same main window bring back the same object, even after it
 * was closed. Its text is read through the QTextBrowser inside it, by walking the document's
 * blocks and fragments.
 */
#include "ui/help_window.h"
#include "ui/program_icon.h"

#include <QApplication>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolTip>
#include <QtTest>
#include <memory>

using festorin::ui::HelpWindow;

// A new main window is made for every test. The help window is its child, so resetting the pointer
// in cleanup destroys both, and no scroll position or hidden window reaches the next test.
class TestHelpWindow : public QObject {
  Q_OBJECT
  std::unique_ptr<QWidget> mainWindow;

  // Finds the browser by object name, so that name has to stay the same in the window; without a
  // match the result is null.
  static QTextBrowser* view(HelpWindow* help) { return help->findChild<QTextBrowser*>("helpView"); }

private slots:
  void init() {
    mainWindow = std::make_unique<QWidget>();
    mainWindow->setWindowIcon(festorin::ui::programIcon());
    mainWindow->show();
  }
  void cleanup() { mainWindow.reset(); }

  void repeatedRequestsShowOneModelessWindow() {
    HelpWindow* first = HelpWindow::showHelp(mainWindow.get());
    QVERIFY(QTest::qWaitForWindowExposed(first));
    HelpWindow* second = HelpWindow::showHelp(mainWindow.get());
    QCOMPARE(second, first);
    QCOMPARE(mainWindow->findChildren<HelpWindow*>().size(), 1);
    // Having a parent does not make it an embedded widget: it must be a top-level window of its
    // own, and non-modal, so that the main window stays usable.
    QVERIFY(first->isWindow());
    QCOMPARE(first->windowModality(), Qt::NonModal);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QCOMPARE(first->windowTitle(), QString("Kurze Hilfe zu Festorin"));
    // Equal cache keys mean that both windows hold the same icon, not merely one that looks alike.
    QCOMPARE(first->windowIcon().cacheKey(), mainWindow->windowIcon().cacheKey());
  }

  void closingOnlyHidesAndKeepsTheScrollPosition() {
    HelpWindow* help = HelpWindow::showHelp(mainWindow.get());
    QScrollBar* bar = view(help)->verticalScrollBar();
    // The document may be laid out after the window is shown, so the scroll range is waited for.
    // Without it the middle would be 0, and a lost position could not be noticed below.
    QTRY_VERIFY(bar->maximum() > 0);
    const int middle = bar->maximum() / 2;
    bar->setValue(middle);
    QVERIFY(help->close());
    QVERIFY(!help->isVisible());
    QCOMPARE(HelpWindow::showHelp(mainWindow.get()), help);
    QVERIFY(help->isVisible());
    QCOMPARE(bar->value(), middle);
  }

  // Under a window manager (tests/system/help_window_under_a_window_manager.sh) the frame comes
  // after the window is shown; the window is placed again to fit it.
  void sitsAtTheRightEdgeOverTheFullHeight() {
    HelpWindow* help = HelpWindow::showHelp(mainWindow.get());
    QVERIFY(QTest::qWaitForWindowExposed(help, 10000));
    // On xcb the frame is waited for first, since the outer height exceeds the inner one once a
    // window manager has added it. This branch therefore needs a running window manager.
    if (QGuiApplication::platformName() == "xcb")
      QTRY_VERIFY_WITH_TIMEOUT(help->frameGeometry().height() > help->height(), 10000);
    const QRect area = mainWindow->screen()->availableGeometry();
    // The height is polled because the window is placed again later. In an area 1920 by 1080 at
    // the origin, the frame is 1072 high and covers x from 1420 to 1919.
    QTRY_COMPARE(help->frameGeometry().height(), area.height() - 8);
    const QRect frame = help->frameGeometry();
    QCOMPARE(frame.width(), 500);
    QCOMPARE(frame.right(), area.right());
    QCOMPARE(frame.top(), area.top());
    QVERIFY(area.contains(frame));
  }

  void showsTheGuideInTooltipColoursReadOnly() {
    QTextBrowser* text = view(HelpWindow::showHelp(mainWindow.get()));
    QCOMPARE(text->palette().color(QPalette::Base),
             QToolTip::palette().color(QPalette::ToolTipBase));
    QCOMPARE(text->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);

    QStringList headings;
    QString lastLine;
    for (QTextBlock block = text->document()->begin(); block.isValid(); block = block.next()) {
      // Headings are told by the level in the block format, not by font or size; ordinary
      // paragraphs have level 0.
      if (block.blockFormat().headingLevel() > 0)
        headings << block.text();
      if (!block.text().trimmed().isEmpty())
        lastLine = block.text().trimmed();
    }
    QCOMPARE(headings,
             QStringList({"Tastenkombinationen und Maus", "Datumsformate", "Eingabetabelle",
                          "Feiertage", "Funktion", "Parameter", "Benachrichtigung", "Kommando",
                          "Installation, Deinstallation, Update"}));
    QCOMPARE(lastLine, QString("Viel Spaß mit dem Programm!"));

    // Typing changes nothing; the keyboard scrolls.
    const QString before = text->toPlainText();
    text->setFocus();
    QTest::keyClicks(text, "abc");
    QTest::keyClick(text, Qt::Key_Delete);
    QCOMPARE(text->toPlainText(), before);
    QTest::keyClick(text, Qt::Key_PageDown);
    QTRY_VERIFY(text->verticalScrollBar()->value() > 0);
  }

  // Every picture the guide names comes from the resources and is shown at its own size.
  void everyPictureLoadsAtItsDisplaySize() {
    QTextBrowser* text = view(HelpWindow::showHelp(mainWindow.get()));
    QList<QSize> shown;
    for (QTextBlock block = text->document()->begin(); block.isValid(); block = block.next()) {
      for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
        // Text fragments give an invalid image format here and are skipped.
        const QTextImageFormat image = fragment.fragment().charFormat().toImageFormat();
        if (!image.isValid())
          continue;
        const QVariant data = text->loadResource(QTextDocument::ImageResource, image.name());
        const QImage picture = QImage::fromData(data.toByteArray());
        QVERIFY2(!picture.isNull(), qPrintable(image.name()));
        // The size named in the document must equal the size of the decoded picture, so nothing is
        // scaled. A picture without a width and height in the guide would fail here too.
        QCOMPARE(picture.size(), QSize(int(image.width()), int(image.height())));
        shown << picture.size();
      }
    }
    // The list fixes number and order as well: adding, removing or moving a picture in the guide
    // means changing it here.
    QCOMPARE(shown, QList<QSize>({{119, 94}, {276, 49}, {113, 60}, {223, 162}}));
  }
};

QTEST_MAIN(TestHelpWindow)
#include "tst_help_window.moc"
