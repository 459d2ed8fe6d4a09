// Takes the README's screenshots of the main window: the report, the calendar and the table, on the
// test fixture files, on Monday 17 December 2001 for the user Hans. Run under a window system, e.g.
//   xvfb-run -a -s '-screen 0 1024x768x24' build/tools/festorin_screenshots tests/data docs
// With --dark first it takes only the report, in a dark theme, as dark-theme.png: Qt 6.4 takes
// no dark palette from the environment, so the tool sets one like a desktop's dark scheme.
#include "core/clock.h"
#include "core/day_number.h"
#include "tests/ui/find_widget.h"
#include "ui/calendar_control.h"
#include "ui/german_translation.h"
#include "ui/main_window.h"
#include "ui/program_icon.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdio>

using festorin::test::widget;
using festorin::ui::CalendarControl;

namespace {

bool copy(const QString& from, const QString& to) {
  QFile::remove(to);
  return QFile::copy(from, to);
}

QPalette darkPalette() {
  QPalette p;
  const QColor window(0x31, 0x36, 0x3b), base(0x23, 0x26, 0x29), text(0xef, 0xf0, 0xf1);
  for (auto role : {QPalette::Window, QPalette::Button})
    p.setColor(role, window);
  for (auto role : {QPalette::Base, QPalette::AlternateBase})
    p.setColor(role, base);
  for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
    p.setColor(role, text);
  p.setColor(QPalette::Highlight, QColor(0x1d, 0x3f, 0x6e));
  p.setColor(QPalette::HighlightedText, Qt::white);
  p.setColor(QPalette::Light, window.lighter(150));
  p.setColor(QPalette::Midlight, window.lighter(125));
  p.setColor(QPalette::Mid, window.darker(120));
  p.setColor(QPalette::Dark, window.darker(150));
  p.setColor(QPalette::Shadow, Qt::black);
  return p;
}

bool save(QWidget& window, const QString& file) {
  QTest::qWait(300); // let the window settle and paint
  return window.grab().save(file);
}

} // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("FestorinProgramm");
  QApplication::setWindowIcon(festorin::ui::programIcon());
  festorin::ui::installGermanTranslation(app);
  const bool dark = argc == 4 && QByteArray(argv[1]) == "--dark";
  if (argc != 3 && !dark) {
    std::fprintf(stderr, "usage: festorin_screenshots [--dark] FIXTURE_FOLDER OUTPUT_FOLDER\n");
    return 2;
  }
  if (dark) {
    QApplication::setStyle("Fusion");
    QApplication::setPalette(darkPalette());
  }
  const QString fixtures = argv[argc - 2];
  const QString output = argv[argc - 1];
  QTemporaryDir folder;
  if (!copy(fixtures + "/window_group.ini", folder.filePath("festori0.INI")) ||
      !copy(fixtures + "/window_private.ini", folder.filePath("festorinHans.ini"))) {
    std::fprintf(stderr, "festorin_screenshots: the fixture files are missing\n");
    return 1;
  }
  QDir(folder.path()).mkpath("home/Hans/.config");
  const std::string home = folder.filePath("home/Hans").toStdString();

  festorin::FixedClock clock(festorin::dayNumber({2001, 12, 17}) + 10.0 / 24);
  festorin::ui::MainWindow window(clock);
  const festorin::StartInputs inputs{folder.filePath("festorin").toStdString(),
                                     home + "/.config/autostart", home + "/Desktop",
                                     folder.filePath("etc").toStdString(), "Hans"};
  if (window.start({inputs, "?", false}) != festorin::ui::MainWindow::StartOutcome::Show)
    return 1;
  window.show();
  if (dark)
    return QTest::qWaitForWindowExposed(&window) && save(window, output + "/dark-theme.png") ? 0
                                                                                             : 1;
  if (!QTest::qWaitForWindowExposed(&window) || !save(window, output + "/report.png") ||
      !widget<CalendarControl>(window, "calendar")->grab().save(output + "/calendar.png"))
    return 1;
  window.toggleEditMode();
  return save(window, output + "/table.png") ? 0 : 1;
}
