#include "platform/display.h"
#include "ui/german_translation.h"
#include "ui/tform1.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char* argv[]) {
  std::string why;
  if (!festorin::platform::displayAvailable(why)) {
    std::fprintf(stderr, "festorin: %s\n", why.c_str());
    return 1;
  }
  QApplication app(argc, argv);
  QApplication::setApplicationName("FestorinProgramm");
  if (!festorin::ui::installGermanTranslation(app))
    std::fprintf(stderr, "festorin: Qt's German texts are missing (qt6-translations-l10n)\n");
  festorin::ui::TForm1 window;
  window.show();
  return QApplication::exec();
}
