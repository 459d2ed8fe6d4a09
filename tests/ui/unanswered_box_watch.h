#pragma once
// A box that no prepared answer meets would wait for ever and hang the test: the watch closes
// it and remembers that it had to.

#include "ui/dialogs.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace festorin::test {

class UnansweredBoxWatch {
public:
  void start() {
    ui::Dialogs::reset();
    closed_ = false;
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      if (QWidget* modal = QApplication::activeModalWidget()) {
        closed_ = true;
        modal->close();
      }
    });
    timer_.start(50);
  }

  // Whether a box had to be closed.
  bool stop() {
    timer_.stop();
    timer_.disconnect();
    return closed_;
  }

private:
  QTimer timer_;
  bool closed_ = false;
};

} // namespace festorin::test
