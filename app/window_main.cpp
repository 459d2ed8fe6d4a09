// The program with its window. It lives in a module of its own that only a window start loads,
// so the terminal commands start without Qt's GUI libraries.

#include "platform/display.h"

#include <QApplication>
#include <QMainWindow>
#include <cstdio>

extern "C" __attribute__((visibility("default"))) int festorin_window_main(int argc, char* argv[]) {
  std::string why;
  if (!festorin::platform::displayAvailable(why)) {
    std::fprintf(stderr, "festorin: %s\n", why.c_str());
    return 1;
  }
  QApplication app(argc, argv);
  QApplication::setApplicationName("FestorinProgramm");
  QMainWindow window;
  window.setWindowTitle("Festorin");
  window.show();
  return QApplication::exec();
}
