#pragma once
// A program folder in a temporary directory for the main window's tests: the program's path,
// the user's folders, fixture data files from tests/data and a clock at a set day.

#include "core/clock.h"
#include "core/day_number.h"
#include "core/start_context.h"
#include "ui/main_window.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>
#include <ctime>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>

namespace festorin::test {

inline QByteArray sourceData(const QString& name) {
  QFile file(qEnvironmentVariable("FESTORIN_SOURCE_DIR") + "/tests/data/" + name);
  if (!file.open(QIODevice::ReadOnly))
    qFatal("missing fixture %s", qPrintable(name));
  return file.readAll();
}

// Local day number with fraction of a civil date and time.
inline DateTime at(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
  return dayNumber({year, month, day}) + (hour * 3600 + minute * 60 + second) / 86400.0;
}

struct ProgramFolder {
  QTemporaryDir dir;
  FixedClock clock;
  QString user = "Hans";

  explicit ProgramFolder(DateTime now) : clock(now) {
    QDir(dir.path()).mkpath("home/Hans/.config");
  }

  QString path(const QString& name) const { return dir.path() + "/" + name; }
  QString groupFile() const { return path("festori0.INI"); }
  QString privateFile() const { return path("festorin" + user + ".ini"); }

  StartInputs inputs() const {
    const std::string home = path("home/" + user).toStdString();
    return {path("festorin").toStdString(), home + "/.config/autostart", home + "/Desktop",
            path("etc").toStdString(), user.toStdString()};
  }

  void write(const QString& file, const QByteArray& bytes) const {
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(out.write(bytes), bytes.size());
  }
  QByteArray read(const QString& file) const {
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
  }

  // The fixture files; the private file last written at `privateWritten` (local day number),
  // with option lines added to its settings.
  void useFixtures(DateTime privateWritten, const QByteArray& optionLines = {}) {
    write(groupFile(), sourceData("window_group.ini"));
    write(privateFile(), sourceData("window_private.ini") + optionLines);
    setWritten(privateFile(), privateWritten);
  }

  static void setWritten(const QString& file, DateTime local) {
    const int day = static_cast<int>(std::floor(local));
    const CivilDate date = civilDate(day);
    std::tm tm{};
    tm.tm_year = date.year - 1900;
    tm.tm_mon = date.month - 1;
    tm.tm_mday = date.day;
    tm.tm_sec = static_cast<int>(std::lround((local - day) * 86400));
    tm.tm_isdst = -1;
    const struct timespec times[2] = {{0, UTIME_OMIT}, {std::mktime(&tm), 0}};
    QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(file).constData(), times, 0), 0);
  }

  // A main window started on this folder.
  std::unique_ptr<ui::MainWindow>
  start(ui::MainWindow::StartOutcome expected = ui::MainWindow::StartOutcome::Show,
        const std::string& firstParameter = {}, bool instanceFound = false) {
    auto form = std::make_unique<ui::MainWindow>(clock);
    const auto outcome = form->start({inputs(), firstParameter, instanceFound});
    if (outcome != expected)
      qWarning("the start gave outcome %d", static_cast<int>(outcome));
    return outcome == expected ? std::move(form) : nullptr;
  }
};

// Shows the window and waits until it has the keyboard, so that its shortcuts answer.
inline bool showActive(QWidget& window) {
  window.show();
  return QTest::qWaitForWindowActive(&window);
}

// The fixture files on Monday 17 December 2001, last started the day before: the window started,
// shown and with the keyboard.
struct StartedWindow {
  ProgramFolder folder{at(2001, 12, 17, 10)};
  std::unique_ptr<ui::MainWindow> form;

  bool start() {
    folder.useFixtures(at(2001, 12, 16, 9));
    form = folder.start();
    return form && showActive(*form);
  }
};

// Column `column` of the entries the table shows, top to bottom.
inline QStringList shownColumn(ui::MainWindow& form, int column = ColFirstName) {
  QStringList cells;
  const Grid& grid = form.entries().visible();
  for (int row = 1; row <= form.entries().visibleEntryCount(); ++row)
    cells << QString::fromStdString(grid.cell(column, row));
  return cells;
}

} // namespace festorin::test
