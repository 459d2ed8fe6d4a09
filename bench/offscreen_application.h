#pragma once
// The one QApplication of a benchmark program, on the offscreen platform unless another is set.

#include <QApplication>

namespace festorin::bench {

// Created on first use and kept until the program ends.
inline QApplication& offscreenApplication() {
  static int argc = 1;
  static char name[] = "festorin_bench";
  static char* argv[] = {name, nullptr};
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication app(argc, argv);
  return app;
}

} // namespace festorin::bench
