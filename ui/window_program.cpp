/*
 * Runs the program from the display check to the end of the event loop. The result of the
 * single-instance check goes into MainWindow::start(), whose outcome decides whether the loop is
 * entered or the function returns at once with 1 or 0.
 */
#include "ui/window_program.h"

#include "platform/display.h"
#include "platform/instance_channel.h"
#include "ui/german_translation.h"
#include "ui/hint_display_time.h"
#include "ui/main_window.h"
#include "ui/program_icon.h"
#include "ui/single_instance.h"

#include <QApplication>
#include <cstdio>

namespace festorin::ui {

int runWindowProgram(int& argc, char** argv, const std::string& firstParameter,
                     const StartInputs& inputs) {
  std::string why;
  // QApplication aborts the process when it cannot reach a display, so the check comes first and
  // ends with a plain message and exit code 1.
  if (!platform::displayAvailable(why)) {
    std::fprintf(stderr, "festorin: %s\n", why.c_str());
    return 1;
  }
  const QByteArray activationToken = platform::InstanceChannel::startActivationToken();
  QApplication app(argc, argv);
  QApplication::setApplicationName("FestorinProgramm");
  QApplication::setWindowIcon(programIcon());
  setHintDisplayTime(app, 50000);
  if (!installGermanTranslation(app))
    std::fprintf(stderr, "festorin: Qt's German texts are missing (qt6-translations-l10n)\n");

  const SingleInstance singleInstance(activationToken);
  MainWindow mainWindow;
  switch (mainWindow.start({inputs, firstParameter, singleInstance.instanceFound()})) {
  case MainWindow::StartOutcome::Failed:
    return 1;
  case MainWindow::StartOutcome::End:
    return 0;
  case MainWindow::StartOutcome::Show:
    break;
  }
  QObject::connect(&mainWindow, &MainWindow::programEnds, &app,
                   [](int exitCode) { QCoreApplication::exit(exitCode); });
  mainWindow.show();
  return QApplication::exec();
}

} // namespace festorin::ui
