/*
 * Checks opening of programs and desktop entries by really starting them. A ReportingProgram is a
 * small script that notes its working folder and arguments in a file; the tests open it through
 * Shell and then read the file, or make sure it is not there. The last test puts a FakeShell in
 * place, which records the requests while the program is not started.
 */
#include "platform/shell.h"

#include "tests/platform/test_files.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

using namespace festorin::platform;
using festorin::test::writeFile;

namespace {

// A program that writes its folder and arguments to `report`, all at once, when started.
class ReportingProgram {
public:
  // Both the folder and the file name contain a space, so a launch that splits the path at spaces
  // fails.
  explicit ReportingProgram(const QTemporaryDir& dir)
      : path(dir.filePath("program dir/report me")), report(dir.filePath("report")) {
    QDir().mkpath(QFileInfo(path).path());
    QFile script(path);
    script.open(QIODevice::WriteOnly);
    // The report is written under another name and then renamed, so waitForReport, which looks for
    // the final name, never reads half of it.
    script.write("#!/bin/sh\n{ pwd; echo \"$#\"; for a in \"$@\"; do echo \"[$a]\"; done; } > '" +
                 report.toUtf8() + ".tmp' && mv '" + report.toUtf8() + ".tmp' '" + report.toUtf8() +
                 "'\n");
    // Writes out the buffer; besides, Linux refuses to execute a file that is still open for
    // writing.
    script.close();
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }

  // What the started program reported; empty when it did not run within a few seconds.
  QStringList waitForReport() const {
    QElapsedTimer timer;
    timer.start();
    while (!QFile::exists(report) && timer.elapsed() < 10000)
      QThread::msleep(10);
    QFile file(report);
    if (!file.open(QIODevice::ReadOnly))
      return {};
    // Drops the empty piece after the last line break. An empty argument would still show, as
    // "[]".
    return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
  }

  QString path;
  QString report;
};

} // namespace

TEST(Shell, StartsAnExecutableDirectlyWithoutArguments) {
  QTemporaryDir dir;
  const ReportingProgram program(dir);
  ASSERT_TRUE(Shell::open(program.path));
  EXPECT_EQ(program.waitForReport(), (QStringList{QDir::currentPath(), "0"}));
}

TEST(Shell, LaunchesADesktopEntryFromItsExecLine) {
  QTemporaryDir dir;
  const ReportingProgram program(dir);
  const QString work = dir.filePath("work");
  QDir().mkpath(work);
  const QString file = dir.filePath("Start.desktop");
  writeFile(file, "[Desktop Entry]\nType=Application\nName=Start\nPath=" + work.toUtf8() +
                      "\nExec=\"" + program.path.toUtf8() + "\" \"two words\" %U %c\n");
  ASSERT_TRUE(Shell::open(file));
  // %U yields nothing because no files are passed, and %c becomes the entry's Name, so two
  // arguments remain.
  EXPECT_EQ(program.waitForReport(), (QStringList{work, "2", "[two words]", "[Start]"}));
}

TEST(Shell, RefusesWhatItCannotOpenSafely) {
  QTemporaryDir dir;
  const ReportingProgram program(dir);
  const QByteArray exec = "\"" + program.path.toUtf8() + "\"";
  const QString shellLine = dir.filePath("shell.desktop");
  // The bare semicolon is a shell operator; the entry is refused as a whole, not run up to that
  // point.
  writeFile(shellLine, "[Desktop Entry]\nType=Application\nName=X\nExec=" + exec + " ; id\n");
  const QString noName = dir.filePath("noname.desktop");
  writeFile(noName, "[Desktop Entry]\nType=Application\nExec=" + exec + "\n");
  const QString plainScript = dir.filePath("not executable.sh");
  writeFile(plainScript, "#!/bin/sh\ntouch '" + program.report.toUtf8() + "'\n");

  EXPECT_FALSE(Shell::open(shellLine));
  EXPECT_FALSE(Shell::open(noName));
  EXPECT_FALSE(Shell::open(dir.filePath("missing")));
  EXPECT_FALSE(Shell::open(QString()));
  // Without a desktop session a document is not run, even when it looks like a script.
  EXPECT_FALSE(Shell::open(plainScript));
  EXPECT_FALSE(QFile::exists(program.report));
}

TEST(Shell, FakeRecordsRequestsAndAnswersInOrder) {
  QTemporaryDir dir;
  const ReportingProgram program(dir);
  FakeShell fake;
  // Queued answers are used up first; the second call finds none left and gets true.
  fake.pushResult(false);
  EXPECT_FALSE(Shell::open(program.path));
  EXPECT_TRUE(Shell::start("firefox", {"http://x"}));
  using Kind = ShellRequest::Kind;
  EXPECT_EQ(fake.requests(), (std::vector<ShellRequest>{{Kind::Open, program.path, {}},
                                                        {Kind::Start, "firefox", {"http://x"}}}));
  EXPECT_FALSE(QFile::exists(program.report));
}
