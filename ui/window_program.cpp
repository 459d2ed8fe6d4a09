#include "ui/window_program.h"

#include "platform/display.h"
#include "platform/start_inputs.h"
#include "ui/german_translation.h"
#include "ui/hint_display_time.h"
#include "ui/main_instance.h"
#include "ui/program_icon.h"
#include "ui/tform1.h"

#include <QApplication>
#include <cstdio>

namespace festorin::ui {

int runWindowProgram(int& argc, char** argv, const std::string& firstParameter) {
  std::string why;
  if (!platform::displayAvailable(why)) {
    std::fprintf(stderr, "festorin: %s\n", why.c_str());
    return 1;
  }
  QApplication app(argc, argv);
  QApplication::setApplicationName("FestorinProgramm");
  QApplication::setWindowIcon(programIcon());
  setHintDisplayTime(app, 50000);
  if (!installGermanTranslation(app))
    std::fprintf(stderr, "festorin: Qt's German texts are missing (qt6-translations-l10n)\n");

  const TMainInstance MainInstance1;
  TForm1 Form1;
  switch (
      Form1.FormCreate({platform::startInputs(), firstParameter, MainInstance1.InstanceFound()})) {
  case TForm1::StartOutcome::Failed:
    return 1;
  case TForm1::StartOutcome::End:
    return 0;
  case TForm1::StartOutcome::Show:
    break;
  }
  QObject::connect(&Form1, &TForm1::programEnds, &app,
                   [](int exitCode) { QCoreApplication::exit(exitCode); });
  Form1.show();
  return QApplication::exec();
}

} // namespace festorin::ui
