/*
 * Checks how desktop entries that start the program are created, found and deleted in a folder.
 * Most tests put files into a temporary autostart folder, either by createStartLink or by hand
 * through entry(), and then ask findStartLink for the name of the file whose Exec line starts a
 * given program. An empty string means that none does. The Exec lines are also read back through
 * parseDesktopEntry and splitExec, so writing and reading are held to the same quoting rules.
 */
#include "platform/start_links.h"

#include "core/command_line.h"
#include "core/desktop_entry.h"
#include "tests/platform/test_files.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace festorin::platform;
using festorin::test::readFile;
using festorin::test::writeFile;

namespace {

// Puts exec into the file unescaped, so a test can also write a broken command; lines in extra
// must bring their own line end.
QByteArray entry(const QByteArray& exec, const QByteArray& extra = {}) {
  return "[Desktop Entry]\nType=Application\nName=X\nExec=" + exec + "\n" + extra;
}

class StartLinks : public ::testing::Test {
protected:
  // Must stay declared before folder, whose initialiser calls dir.filePath(): members are
  // initialised in the order of their declaration.
  QTemporaryDir dir;
  QString folder = dir.filePath("autostart");
  QString program = "/opt/festorin/festorin";
  void SetUp() override { ASSERT_TRUE(QDir().mkpath(folder)); }
  QString in(const QString& name) const { return QDir(folder).filePath(name); }
};

} // namespace

TEST_F(StartLinks, FolderWithoutLinksGivesEmptyResultAtOnce) {
  int examined = 0;
  const auto count = [&](const QString&) { ++examined; };
  // The content would match the program; only the missing .desktop ending keeps the file from
  // being examined.
  writeFile(in("readme.txt"), entry(program.toUtf8()));
  EXPECT_EQ(findStartLink(folder, program, count), QString());
  EXPECT_EQ(findStartLink(dir.filePath("missing"), program, count), QString());
  EXPECT_EQ(findStartLink(QString(), program, count), QString());
  EXPECT_EQ(examined, 0);
}

TEST_F(StartLinks, CreatedLinksStartTheProgramAndAreFoundAgain) {
  // This folder does not exist yet, so createStartLink has to make it, parents included.
  const QString desktop = dir.filePath("Schreibtisch/not yet there");
  ASSERT_TRUE(createStartLink(folder, program, false));
  ASSERT_TRUE(createStartLink(desktop, program, true));
  EXPECT_EQ(readFile(in("Festorin.desktop")), "[Desktop Entry]\n"
                                              "Type=Application\n"
                                              "Name=Festorin\n"
                                              "Comment=Festorin\n"
                                              "Exec=\"/opt/festorin/festorin\"\n");
  const QString onDesktop = QDir(desktop).filePath("Festorin.desktop");
  const auto parsed = festorin::parseDesktopEntry(readFile(onDesktop).toStdString());
  ASSERT_TRUE(parsed);
  // The true passed as third argument adds the parameter "?" after the program; the autostart link
  // above, made with false, ends with the program.
  EXPECT_EQ(festorin::splitExec(parsed->exec),
            (std::vector<std::string>{"/opt/festorin/festorin", "?"}));
  EXPECT_TRUE(QFileInfo(onDesktop).isExecutable());
  EXPECT_EQ(findStartLink(folder, program), "Festorin.desktop");
  EXPECT_EQ(findStartLink(desktop, program), "Festorin.desktop");

  // Creating again replaces the file rather than adding one.
  ASSERT_TRUE(createStartLink(folder, program, true));
  EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{"Festorin.desktop"});
  EXPECT_TRUE(readFile(in("Festorin.desktop")).contains("\"?\""));
}

// A link started by the desktop gives the program the data folder it was made with.
TEST_F(StartLinks, LinkPassesTheDataFolderOn) {
  // Blanks, dollar signs, quotes and percent signs each have a meaning in an Exec line, so the
  // path survives only if it is escaped on writing and unescaped on reading.
  const QString shared = "/srv/Gruppe $HOME \"1\"/100%";
  for (const bool withParameter : {false, true}) {
    ASSERT_TRUE(createStartLink(folder, program, withParameter, shared));
    const auto parsed = festorin::parseDesktopEntry(readFile(in("Festorin.desktop")).toStdString());
    ASSERT_TRUE(parsed);
    const auto command = festorin::splitExec(parsed->exec);
    ASSERT_TRUE(command);
    EXPECT_EQ(command->front(), program.toStdString());
    // The program itself is dropped, as parseCommandLine takes arguments only. The views point
    // into command, which must outlive them.
    const festorin::CommandLine line = festorin::parseCommandLine(
        std::vector<std::string_view>(command->begin() + 1, command->end()));
    EXPECT_EQ(line.action, festorin::CommandAction::Window) << line.error;
    EXPECT_EQ(line.folder, shared.toStdString());
    EXPECT_EQ(line.firstParameter, withParameter ? "?" : "");
    // The search compares the program alone, so a data folder or "?" behind it does not hide the
    // link.
    EXPECT_EQ(findStartLink(folder, program), "Festorin.desktop");
  }
}

TEST_F(StartLinks, LinkMadeByHandIsFoundWhateverItsNameAndCaseAndDeleted) {
  writeFile(in("other.desktop"), entry("/usr/bin/gedit"));
  // Differs from program in case and carries an argument, yet has to match.
  writeFile(in("mein Start.desktop"), entry("/OPT/Festorin/FESTORIN --verbose"));
  EXPECT_EQ(findStartLink(folder, program), "mein Start.desktop");
  ASSERT_TRUE(deleteStartLink(folder, "mein Start.desktop"));
  EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{"other.desktop"});
  EXPECT_EQ(findStartLink(folder, program), QString());
}

TEST_F(StartLinks, MalformedHiddenAndOtherEntriesArePassedOver) {
  const QByteArray ours = program.toUtf8();
  // The quote is never closed, so no command can be split from this line.
  writeFile(in("open-quote.desktop"), entry("\"" + ours));
  // An unquoted semicolon is a reserved character in Exec, which makes the whole line invalid
  // although it begins with the right program.
  writeFile(in("shell.desktop"), entry(ours + " ; rm -rf ~"));
  writeFile(in("no-name.desktop"), "[Desktop Entry]\nType=Application\nExec=" + ours + "\n");
  writeFile(in("deleted.desktop"), entry(ours, "Hidden=true\n"));
  writeFile(in("link.desktop"), "[Desktop Entry]\nType=Link\nName=X\nExec=" + ours + "\n");
  // The two bytes are not valid UTF-8. The literal is split because the "e" would otherwise be
  // read as a further digit of the hex escape.
  writeFile(in("latin1.desktop"), entry(ours, "Comment=Gr\xFC\xDF"
                                              "e\n"));
  // A directory with a fitting name; it must not turn up among the examined files.
  ASSERT_TRUE(QDir(folder).mkdir("folder.desktop"));
  QStringList examined;
  EXPECT_EQ(findStartLink(folder, program, [&](const QString& n) { examined << n; }), QString());
  // Sorted because the order in which the folder is searched is no part of the check.
  examined.sort();
  EXPECT_EQ(examined, (QStringList{"deleted.desktop", "latin1.desktop", "link.desktop",
                                   "no-name.desktop", "open-quote.desktop", "shell.desktop"}));

  // One valid entry among the bad ones is still found, so a bad file does not end the search.
  writeFile(in("good.desktop"), entry(ours));
  EXPECT_EQ(findStartLink(folder, program), "good.desktop");
}

TEST_F(StartLinks, AfterTheProgramMovedTheOldLinkIsDeadAndANewOneGoesBesideIt) {
  writeFile(in("Festorin alt.desktop"), entry("\"/opt/festorin/festorin\""));
  const QString moved = "/home/hans/festorin/festorin";
  // The old link names /opt/festorin/festorin, which is not the moved program, so it does not
  // count as a link to it.
  EXPECT_EQ(findStartLink(folder, moved), QString());
  ASSERT_TRUE(createStartLink(folder, moved, false));
  QStringList files = QDir(folder).entryList(QDir::Files);
  files.sort();
  EXPECT_EQ(files, (QStringList{"Festorin alt.desktop", "Festorin.desktop"}));
  EXPECT_EQ(findStartLink(folder, moved), "Festorin.desktop");
}

// A program name without folder is looked up on PATH, and links are followed, as the desktop
// would when it starts the entry.
TEST_F(StartLinks, ProgramNamedWithoutFolderIsFoundOnPath) {
  const QString app = dir.filePath("app");
  const QString bin = dir.filePath("bin");
  ASSERT_TRUE(QDir().mkpath(app) && QDir().mkpath(bin));
  const QString real = app + "/festorin";
  writeFile(real, "#!/bin/sh\n");
  // A lookup on PATH accepts only files with execute permission.
  QFile::setPermissions(real, QFile::ReadOwner | QFile::ExeOwner);
  ASSERT_TRUE(QFile::link(real, bin + "/festorin-start"));
  writeFile(in("path.desktop"), entry("festorin-start"));

  const QByteArray oldPath = qgetenv("PATH");
  qputenv("PATH", bin.toUtf8() + ":" + oldPath);
  // The entry leads through the symbolic link to the real file, so the program is given by its
  // canonical path, which also resolves links in the temporary directory's own path.
  const QString found = findStartLink(folder, QFileInfo(real).canonicalFilePath());
  qputenv("PATH", oldPath);
  EXPECT_EQ(found, "path.desktop");
}

TEST_F(StartLinks, ProgramPathsWithSpecialCharactersRoundTrip) {
  const QString validator = QStandardPaths::findExecutable("desktop-file-validate");
  // Each path overwrites the same Festorin.desktop, so a hit can only come from the entry just
  // written.
  for (const QString path :
       {"/home/hans/Meine Programme/festorin", "/tmp/\"zitiert\" $HOME `id`/festorin",
        "/tmp/back\\slash\\\\/100%f/festorin", "/tmp/Grüße/fest;orin"}) {
    ASSERT_TRUE(createStartLink(folder, path, true));
    EXPECT_EQ(findStartLink(folder, path), "Festorin.desktop") << path.toStdString();
    EXPECT_EQ(findStartLink(folder, "/tmp/other"), QString());
    if (!validator.isEmpty()) {
      QProcess validate;
      validate.start(validator, {in("Festorin.desktop")});
      ASSERT_TRUE(validate.waitForFinished());
      const QString output = validate.readAllStandardOutput();
      EXPECT_EQ(validate.exitCode(), 0) << output.toStdString();
      EXPECT_FALSE(output.contains("error")) << output.toStdString();
    }
  }
  // Skipped only after the loop, so the reading back has been checked for every path even without
  // the validator.
  if (validator.isEmpty())
    GTEST_SKIP() << "desktop-file-validate is not installed; escaping checked by reading back";
}

TEST_F(StartLinks, FailuresAreReportedNotHidden) {
  writeFile(dir.filePath("plain-file"), "x");
  // A regular file stands where the folder should be, so no folder can be made there.
  EXPECT_FALSE(createStartLink(dir.filePath("plain-file"), program, false));
  EXPECT_FALSE(createStartLink(QString(), program, false));
  EXPECT_FALSE(deleteStartLink(folder, "missing.desktop"));
  writeFile(dir.filePath("outside.desktop"), entry(program.toUtf8()));
  // The name must stay within the folder: the file exists one level up, and the next check shows
  // that it is still there.
  EXPECT_FALSE(deleteStartLink(folder, "../outside.desktop"));
  EXPECT_TRUE(QFile::exists(dir.filePath("outside.desktop")));
  EXPECT_EQ(findStartLink(folder, QString()), QString());
}
