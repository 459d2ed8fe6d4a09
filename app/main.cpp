#include "platform/display.h"

#include <QApplication>
#include <QMainWindow>
#include <cstdio>

int main(int argc, char* argv[]) {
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
