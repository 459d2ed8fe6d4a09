// Starts like the program does as far as the single-instance check, and reports on stdout:
// "found" (and ends) or "primary <socket>"; then, each time a later start asks it to come to
// the front, "activated <window> main=<normal|minimized> active=<window> token=<token>".
// Argument "minimized": the main window is minimised; "dialog": a modal dialog is open and the
// whole program minimised.

#include "platform/instance_channel.h"
#include "ui/single_instance.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>
#include <cstdio>

namespace {

void report(const QString& line) {
  std::printf("%s\n", line.toUtf8().constData());
  std::fflush(stdout);
}

QString nameOf(const QWidget* widget) {
  return widget ? widget->objectName() : QString("none");
}

} // namespace

int main(int argc, char* argv[]) {
  const QByteArray token = festorin::platform::InstanceChannel::startActivationToken();
  QApplication app(argc, argv);
  festorin::ui::SingleInstance instance(token);
  if (instance.instanceFound()) {
    report(QString("found windows=%1").arg(QApplication::topLevelWidgets().size()));
    return 0;
  }
  const QString mode = argc > 1 ? argv[1] : "";
  QWidget main;
  main.setObjectName("main");
  main.resize(300, 200);
  main.show();
  QDialog dialog(&main);
  dialog.setObjectName("dialog");
  if (mode == "dialog") {
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.show();
  }
  if (mode == "minimized" || mode == "dialog")
    main.showMinimized();

  QObject::connect(&instance, &festorin::ui::SingleInstance::activated,
                   [&main](QWidget* window, const QString& token) {
                     // Activation goes through the window system; give it a moment to arrive.
                     QElapsedTimer timer;
                     timer.start();
                     while (QApplication::activeWindow() != window && timer.elapsed() < 3000)
                       QApplication::processEvents(QEventLoop::AllEvents, 20);
                     report(QString("activated %1 main=%2 active=%3 token=%4")
                                .arg(nameOf(window), main.isMinimized() ? "minimized" : "normal",
                                     nameOf(QApplication::activeWindow()), token));
                   });
  QTimer::singleShot(
      0, [] { report("primary " + festorin::platform::InstanceChannel::socketPath()); });
  return QApplication::exec();
}
