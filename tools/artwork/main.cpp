// Writes every picture and icon of the program into the resources folder given as argument.
#include "artwork.h"

#include <QApplication>
#include <QDir>
#include <QStyle>
#include <QStyleFactory>
#include <cstdio>

using namespace festorin::artwork;

namespace {

bool save(const QDir& resources, const QString& path, const QImage& image) {
  const QString file = resources.filePath(path);
  if (image.isNull()) {
    std::fprintf(stderr, "festorin_artwork: cannot make %s\n", qPrintable(path));
    return false;
  }
  if (!QDir().mkpath(QFileInfo(file).path()) || !image.save(file, "PNG")) {
    std::fprintf(stderr, "festorin_artwork: cannot write %s\n", qPrintable(file));
    return false;
  }
  std::printf("%s (%d x %d)\n", qPrintable(path), image.width(), image.height());
  return true;
}

} // namespace

int main(int argc, char* argv[]) {
  // The same pixels on every machine: no window system, one style.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  // The help document is German, and so are the month and weekday names in its pictures.
  qputenv("LC_ALL", "de_DE.UTF-8");
  QApplication app(argc, argv);
  QApplication::setStyle(QStyleFactory::create("Fusion"));
  QApplication::setPalette(QApplication::style()->standardPalette());
  if (argc != 2) {
    std::fprintf(stderr, "usage: festorin_artwork <resources folder>\n");
    return 2;
  }
  const QDir resources(QString::fromLocal8Bit(argv[1]));

  // Pictures with a "@2x" twin, twice the pixels, for screens scaled to twice the size.
  bool ok = true;
  for (int scale : {1, 2}) {
    const QString suffix = scale == 1 ? QString() : QString("@%1x").arg(scale);
    const auto name = [&](const char* base) { return QString(base).arg(suffix); };
    ok = ok &&
         save(resources, name("pictures/image1%1.png"), buttonPicture(ButtonLook::Normal, scale)) &&
         save(resources, name("pictures/image2%1.png"),
              buttonPicture(ButtonLook::PressedForEditing, scale)) &&
         save(resources, name("pictures/image3%1.png"),
              buttonPicture(ButtonLook::PressedForExit, scale)) &&
         save(resources, name("calendar/today%1.png"), todayPicture(scale));
  }
  ok = ok && save(resources, "pictures/treeicon.png", treeIconStrip()) &&
       save(resources, "pictures/info.png", infoPicture());
  // Every size of the desktop's icon themes.
  for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
    ok = ok && save(resources, QString("icons/festorin-%1.png").arg(size), programIcon(size));
  ok = ok && save(resources, "help/calendar.png", helpCalendarCorner()) &&
       save(resources, "help/table.png", helpTableRow()) &&
       save(resources, "help/picture-button.png", helpPictureButton()) &&
       save(resources, "help/system-page.png", helpSystemPage());
  return ok ? 0 : 1;
}
