/*
 * Runs the reading, stamping and saving of the private and the group file against real files in a
 * test folder. The usual path is to place files with chosen times, build a TestProgram on the
 * folder, read, change the table or settings, save, and compare file text, file times, messages
 * and table. Reading comes first because it picks the private file in use and remembers the group
 * file's time stamp, against which a later save detects another user's save. Two programs on one
 * folder play two users. Failures are compared by their full message, and folder listings show
 * that nothing was left behind.
 */
#include "core/data_files.h"

#include "core/writer_lock.h"
#include "tests/core/test_file_rights.h"
#include "tests/core/test_file_time.h"
#include "tests/core/test_program.h"
#include "tests/core/test_rows.h"

#include <gtest/gtest.h>

#include <functional>
#include <sys/wait.h>
#include <unistd.h>

using namespace festorin;
using namespace std::chrono_literals;
using festorin::test::dropFileRights;
using festorin::test::entriesOf;
using festorin::test::entry;
using festorin::test::fileTimeAt;
using festorin::test::Message;
using festorin::test::outcomeOf;
using festorin::test::setFileTime;
using festorin::test::sourceFile;
using festorin::test::stampOf;
using festorin::test::TestFolder;
using festorin::test::TestProgram;

namespace {

// A failed stat of whatever kind counts as missing, and a folder counts as existing.
bool exists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0;
}

// Local time in the form the conflict message uses; the text takes 8 characters and a terminator,
// so 16 are enough.
std::string timeOfDay(FileTime time) {
  const std::time_t t = std::chrono::system_clock::to_time_t(time);
  std::tm local{};
  localtime_r(&t, &local);
  char text[16];
  std::strftime(text, sizeof text, "%H:%M:%S", &local);
  return text;
}

// The message of the failure `work` throws; empty when it throws none.
std::string failureOf(const std::function<void()>& work) {
  // Other exceptions pass through and fail the test, so an empty result really means that the work
  // ended normally.
  try {
    work();
  } catch (const DataFileFailure& failure) {
    return failure.what();
  }
  return {};
}

// Root may write anywhere, so a test of rights runs `work` without root's rights over files;
// the message `work` gives comes back.
std::string failureAsNobody(const std::function<std::string()>& work) {
  return ::geteuid() != 0 ? work() : test::inChildWithoutFileRights(work);
}

std::string writeFailure(const std::string& path) {
  return "Die Datei " + path +
         " konnte nicht geschrieben werden. Sie benötigen Schreibrechte für das Verzeichnis!";
}

// The tests expect code 5 when a folder stands in the file's place and -32 when the lock stays
// taken through all the waits.
std::string accessFailure(const std::string& path, int code) {
  return "Die Datei " + path + " konnte aufgrund eines Zugriffsfehlers (" + std::to_string(code) +
         ") nicht geöffnet werden. Vermutlich wurde ein Schreibvorgang nicht abgeschlossen, "
         "versuchen Sie es nach einer Pause bitte nochmal.";
}

Row person(std::string first, std::string category, std::string date = "01.02.1990") {
  return entry(std::move(first), std::move(category), std::move(date), "Muster");
}

} // namespace

TEST(DataFiles, FirstStartCreatesBothFilesAndTheFirstSaveWritesThemWhole) {
  TestFolder folder;
  TestProgram p(folder);
  p.readBoth();
  const std::string group = p.context.groupFile();
  const std::string own = p.context.programFolderPrivateFile;
  EXPECT_EQ(group, folder.path("festori0.INI"));
  EXPECT_EQ(own, folder.path("festorinHans.ini"));
  ASSERT_TRUE(exists(group));
  ASSERT_TRUE(exists(own));
  // Reading creates the group file without content. The 30 default holidays are in the table alone
  // until the first save writes them.
  EXPECT_EQ(folder.read(group), "");
  EXPECT_EQ(entriesOf(p.table, "F").size(), 30u);
  // A private file created by this very start counts as no gap.
  EXPECT_EQ(p.files.startGap(), 0);
  EXPECT_EQ(p.settings.keepInProfile, 0);
  EXPECT_TRUE(p.messages.empty());
  ASSERT_TRUE(p.files.groupFileStamp());
  EXPECT_EQ(*p.files.groupFileStamp(), stampOf(group));

  // The start stamps the private file; it exists already, so it stays empty.
  setFileTime(own, std::chrono::system_clock::now() - 1h);
  p.files.stampPrivateFile();
  EXPECT_EQ(folder.read(own), "");
  EXPECT_LT(std::chrono::system_clock::now() - stampOf(own), 1min);

  // In the examples the persons stand before the default holidays.
  EntryTable& t = p.table;
  Row erika = entry("Erika", "G", "12.08.1964", "Muster");
  erika[ColEvent] = "Hochzeitstag";
  erika[ColInfo] = "Standesamt Leipzig";
  // The holidays are already in the table, so the rows are collected in the order of the example
  // file: persons first, then copies of the shown entries. The copying must come before clear().
  std::vector<Row> rows{erika, entry("Max", "G", "03.02.0004", "Muster"),
                        entry("Anna", "P", "24.12.1970", "Beispiel")};
  for (int r = 1; r <= t.visibleEntryCount(); ++r)
    rows.push_back(t.visible().row(r));
  t.clear();
  festorin::test::fill(t, rows);
  // Sets the modified state by hand, so that the checks below can see the save take it away again.
  t.setModify(true);

  EXPECT_EQ(outcomeOf(p.files.saveAll()), "saved");
  EXPECT_EQ(folder.read(group), sourceFile("tests/data/group_first_save.ini"));
  std::string expected = sourceFile("tests/data/private_first_save.ini");
  const std::string exampleProgram = "C:\\Festorin\\Festorin.exe";
  // The example names a fixed program path, while the save writes the path inside the test folder;
  // all other bytes must agree.
  expected.replace(expected.find(exampleProgram), exampleProgram.size(), folder.path("festorin"));
  EXPECT_EQ(folder.read(own), expected);
  EXPECT_FALSE(t.markerShown());
  EXPECT_EQ(t.state(), ModifiedState::Clean);
  // The save takes over the stamp of the file it wrote. Otherwise the program's next save would
  // see its own file as someone else's.
  EXPECT_EQ(*p.files.groupFileStamp(), stampOf(group));
  EXPECT_EQ(p.messages, std::vector<Message>{});
  // Only the two data files: no lock or temporary file stays behind.
  EXPECT_EQ(folder.names(), (std::vector<std::string>{"etc", "festori0.INI", "festorinHans.ini",
                                                      "home", "home/Hans", "home/Hans/.config"}));
}

// The private entries stand before the options: after reading, every shown date follows the
// pattern in force, those read before it too.
TEST(DataFiles, EntriesShowTheDatePatternReadAfterThem) {
  TestFolder folder;
  TestProgram p(folder);
  folder.write("festorinHans.ini", "[Festorin-Liste]\r\nDora\tTest\t01.01.1980\r\n"
                                   "[Festorin-Option]\r\nUserDateFormat=yyyy-MM-dd\r\n");
  folder.write("festori0.INI", "[Festorin-Liste]\r\nAnna\tBerg\t17.12.0004\r\n[Feiertage]\r\n");
  p.readBoth();
  EXPECT_EQ(entriesOf(p.table, "P", ColDate), std::vector<std::string>{"1980-01-01"});
  // Dates in the files keep day, month and year order whatever the pattern. An entry with year
  // 0004 is shown without its year but with the separator: 17.12.0004 becomes "-12-17".
  EXPECT_EQ(entriesOf(p.table, "G", ColDate), std::vector<std::string>{"-12-17"});
  EXPECT_TRUE(p.messages.empty());
}

TEST(DataFiles, ThePrivateFileReadIsTheNewestOfItsLocations) {
  const auto now = std::chrono::system_clock::now();
  const std::optional<FileTime> none;
  // The newer of the profile and program-folder files wins, the profile one on a tie. The system
  // file must be more than 4 s newer than that winner: 5 s is enough, 3 s is not.
  const struct {
    const char* name;
    std::optional<FileTime> profile, program, system;
    const char* read;
    // Follows the newer of the user's own two files even when the system file is the one read, and
    // is 0 when neither exists.
    int inProfile;
  } cases[] = {
      {"same time: the profile file", now - 1h, now - 1h, none, "profile", 1},
      {"program-folder file newer", now - 2h, now - 1h, none, "program", 0},
      {"profile file newer", now - 1h, now - 2h, none, "profile", 1},
      {"system file more than 4 s newer", now - 1h, now - 2h, now - 1h + 5s, "system", 1},
      {"system file 3 s newer", now - 2h, now - 1h, now - 1h + 3s, "program", 0},
      {"system file alone", none, none, now - 5h, "system", 0},
      {"none at all: the program-folder file, created", none, none, none, "", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestFolder folder;
    TestProgram p(folder);
    // The name placed as the entry's first name later tells which file was read. The time is set
    // after writing, because writing itself renews it.
    const auto place = [&](const std::string& path, std::optional<FileTime> time,
                           const char* name) {
      if (!time)
        return;
      folder.write(path, std::string("[Festorin-Liste]\r\n") + name + "\t\t01.01.2000\r\n");
      setFileTime(path, *time);
    };
    place(p.context.profilePrivateFile, c.profile, "profile");
    place(p.context.programFolderPrivateFile, c.program, "program");
    place(p.context.windowsFolderPrivateFile, c.system, "system");
    p.files.readFile(DataFile::Private);
    const auto read = entriesOf(p.table, "P");
    EXPECT_EQ(read, *c.read ? std::vector<std::string>{c.read} : std::vector<std::string>{});
    EXPECT_EQ(p.settings.keepInProfile, c.inProfile);
    // The program-folder file exists if the case placed it, or if there was nothing to read and it
    // had to be created. Reading the system file alone does not create it.
    EXPECT_EQ(exists(p.context.programFolderPrivateFile), c.program || !*c.read);
  }
}

TEST(DataFiles, LocationRulesBowToTheFileAndToAMissingProfile) {
  TestFolder folder;
  {
    // The profile file's own line decides in the end.
    TestProgram p(folder);
    // The location alone would give keepInProfile the value 1; the option line read from the file
    // then replaces it with 0.
    folder.write(p.context.profilePrivateFile, "[Festorin-Option]\r\nProfile1=0\r\n");
    p.files.readFile(DataFile::Private);
    EXPECT_EQ(p.settings.keepInProfile, 0);
  }
  {
    // Without a start-up folder only the program-folder file counts, and keepInProfile cannot send
    // a save into a profile that does not exist.
    TestProgram p(folder, "Erika");
    // An empty path stands for a missing profile.
    p.context.profilePrivateFile.clear();
    folder.write(p.context.windowsFolderPrivateFile,
                 "[Festorin-Liste]\r\nsystem\t\t01.01.2000\r\n");
    folder.write(p.context.programFolderPrivateFile, "[Festorin-Option]\r\nProfile1=1\r\n");
    // Makes the system file about an hour newer, so by the usual 4 s rule it would win. That no
    // entry is read shows that it was not considered.
    setFileTime(p.context.programFolderPrivateFile, std::chrono::system_clock::now() - 1h);
    p.files.readFile(DataFile::Private);
    EXPECT_TRUE(entriesOf(p.table, "P").empty());
    EXPECT_EQ(p.settings.keepInProfile, 1);
    // The setting keeps the value read from the file, but the path used for saving ignores it.
    EXPECT_EQ(p.files.privateFile(), p.context.programFolderPrivateFile);
  }
}

TEST(DataFiles, StartGapAndMissedDays) {
  // A DateTime counts days, with the time of day as the fraction, so 10:00 adds 10/24.
  const DateTime now = dayNumber(2024, 3, 12) + 10.0 / 24; // 10:00
  const struct {
    const char* name;
    DateTime written;
    // Midnight at the start of today minus the time the file was written: yesterday 18:00 gives
    // 0.25, today 08:00 gives -1/3. A file written moments ago or in the future gives 0 instead.
    double startGap;
    // The same difference less one day, but without the replacement by 0: for a file a day ahead
    // it is -(1 + 10/24) - 1.
    double missedDays;
  } cases[] = {
      {"30 seconds ago", now - 30.0 / 86400, 0, -(10.0 / 24 - 30.0 / 86400) - 1},
      {"yesterday 18:00", dayNumber(2024, 3, 11) + 0.75, 0.25, -0.75},
      {"today 08:00", dayNumber(2024, 3, 12) + 8.0 / 24, -1.0 / 3, -4.0 / 3},
      {"a week ago at midnight", double(dayNumber(2024, 3, 5)), 7, 6},
      {"a day ahead", now + 1, 0, -(1 + 10.0 / 24) - 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestFolder folder;
    TestProgram p(folder);
    // Must be set before reading, since the gap is worked out from this clock.
    p.clock.set(now);
    // An empty file will do, as only its time matters here.
    folder.write(p.context.programFolderPrivateFile, "");
    setFileTime(p.context.programFolderPrivateFile, fileTimeAt(c.written));
    p.files.readFile(DataFile::Private);
    EXPECT_NEAR(p.files.startGap(), c.startGap, 1e-6);
    EXPECT_NEAR(p.files.missedDays(), c.missedDays, 1e-6);
  }
}

TEST(DataFiles, ChangingKeepInProfileMovesThePrivateFile) {
  TestFolder folder;
  TestProgram p(folder);
  p.readBoth();
  p.table.appendEntry(person("Anna", "P"));
  p.settings.keepInProfile = 1;
  p.files.writeDataFiles(SaveScope::PrivateFile);
  // The save writes the file at its new place and removes the one at the old place. A copy left
  // behind would be a second candidate for the next read.
  EXPECT_FALSE(exists(p.context.programFolderPrivateFile));
  EXPECT_NE(folder.read(p.context.profilePrivateFile).find("Anna\tMuster\t01.02.1990\r\n"),
            std::string::npos);

  p.settings.keepInProfile = 0;
  p.files.writeDataFiles(SaveScope::PrivateFile);
  EXPECT_FALSE(exists(p.context.profilePrivateFile));
  EXPECT_NE(folder.read(p.context.programFolderPrivateFile).find("Anna\tMuster"),
            std::string::npos);
}

// Users A (Erika) and B (Hans) run the program on one program folder; A is a process of its own.
TEST(DataFiles, AConflictingSaveKeepsTheOtherUsersGroupFile) {
  TestFolder folder;
  TestProgram b(folder, "Hans");
  // Hans reads before Erika saves, so the stamp he remembers is older than her file. The conflict
  // depends on this order.
  b.readBoth();

  const pid_t a = ::fork();
  // The child works with programs and tables of its own and hands back just an exit code. It
  // leaves through _exit, so the destructors of the objects copied from the parent do not run in
  // it.
  if (a == 0) {
    TestProgram erika(folder, "Erika");
    erika.readBoth();
    erika.table.appendEntry(person("Von Erika", "G"));
    erika.table.setModify(true);
    const bool saved = outcomeOf(erika.files.saveAll()) == "saved" && erika.messages.empty();
    ::_exit(saved ? 0 : 1);
  }
  // Starts at -1 so that a failed wait cannot pass for success; 0 means a normal exit with code 0.
  int status = -1;
  ::waitpid(a, &status, 0);
  ASSERT_EQ(status, 0);
  const std::string group = b.context.groupFile();
  const FileTime savedByA = stampOf(group);

  // One change of each kind: the group entry will be given up for Erika's file, while the private
  // entry and the setting must survive the conflict.
  b.table.appendEntry(person("Von Hans", "G"));
  b.table.appendEntry(person("Privat", "P"));
  b.settings.daysAhead = 12;
  b.table.setModify(true);
  const SaveReport report = b.files.saveAll();
  // A conflict comes back as a value of the report. Nothing is added to the program's messages,
  // and the text is built from the report by conflictMessage.
  ASSERT_TRUE(std::holds_alternative<SaveConflict>(report)) << outcomeOf(report);
  EXPECT_EQ(conflictMessage(std::get<SaveConflict>(report)),
            "Änderungen konnten nicht gespeichert werden, statt dessen wurde die von Erika " +
                timeOfDay(savedByA) + " Uhr aktualisierte Gruppendatei neu geladen!");
  EXPECT_TRUE(b.messages.empty());
  // The unchanged stamp shows that Hans's save did not write the group file at all, not even with
  // equal content.
  EXPECT_EQ(stampOf(group), savedByA);
  EXPECT_EQ(folder.read(group).find("Von Hans"), std::string::npos);
  // B's table is now both files as they are: A's group list, B's own private entries.
  EXPECT_EQ(entriesOf(b.table, "G"), std::vector<std::string>{"Von Erika"});
  EXPECT_EQ(entriesOf(b.table, "P"), std::vector<std::string>{"Privat"});
  EXPECT_EQ(entriesOf(b.table, "F").size(), 30u);
  EXPECT_EQ(b.settings.daysAhead, 12);
  // The name comes from the first line of the group file, which a save fills with a semicolon and
  // its user.
  EXPECT_EQ(b.files.lastSaver(), "Erika");
  // The private file is written in spite of the conflict; otherwise the reload would lose the new
  // private entry.
  EXPECT_NE(folder.read(b.context.programFolderPrivateFile).find("Privat\tMuster"),
            std::string::npos);
  EXPECT_FALSE(b.table.markerShown());

  // Saving again right after: the reload took the new stamp, so there is no conflict.
  b.messages.clear();
  b.table.appendEntry(person("Zweiter", "G"));
  EXPECT_EQ(outcomeOf(b.files.saveAll()), "saved");
  EXPECT_TRUE(b.messages.empty());
  const std::string text = folder.read(group);
  // The second save writes the reloaded entries together with the new one, so Erika's entry stays,
  // now under Hans's name in the first line.
  EXPECT_TRUE(text.starts_with(";Hans\r\n[Festorin-Liste]\r\nVon Erika\tMuster"));
  EXPECT_NE(text.find("Zweiter\tMuster"), std::string::npos);
}

TEST(DataFiles, SavesWithinTheSameSecondAreStillSeen) {
  TestFolder folder;
  TestProgram a(folder, "Erika"), b(folder, "Hans");
  a.readBoth();
  b.readBoth();
  // Both programs remember the same stamp, and this save may follow within the same second. Stamps
  // compared in whole seconds could then look equal, and the next save would overwrite this one
  // unnoticed.
  a.files.saveAll();
  EXPECT_EQ(outcomeOf(b.files.saveAll()), "conflict");
}

TEST(DataFiles, AGroupFileThatVanishedIsWrittenAnew) {
  TestFolder folder;
  TestProgram p(folder);
  p.readBoth();
  // The program still remembers a stamp, but a file that is gone holds no entries of others to
  // protect, so this is no conflict.
  std::filesystem::remove(p.context.groupFile());
  p.table.appendEntry(person("Max", "G"));
  EXPECT_EQ(outcomeOf(p.files.saveAll()), "saved");
  EXPECT_TRUE(p.messages.empty());
  EXPECT_NE(folder.read(p.context.groupFile()).find("Max\tMuster"), std::string::npos);
}

TEST(DataFiles, StampingAMissingPrivateFileWritesItFirst) {
  TestFolder folder;
  TestProgram p(folder);
  // Only the system-wide file exists: it is read, and the user's own file is written at start.
  folder.write(p.context.windowsFolderPrivateFile,
               "[Festorin-Liste]\r\nAnna\tMuster\t01.01.2000\r\n");
  p.readBoth();
  ASSERT_FALSE(exists(p.context.programFolderPrivateFile));
  // Unlike at the first start there is no file whose time could be renewed, so the whole table is
  // written to the user's own place.
  p.files.stampPrivateFile();
  EXPECT_TRUE(folder.read(p.context.programFolderPrivateFile)
                  .starts_with(";Hans\r\n[Festorin-Liste]\r\nAnna\tMuster\t01.01.2000\r\n"));
  // The system-wide file stays in place; the removal of an old copy concerns just the user's own
  // two locations.
  EXPECT_NE(folder.read(p.context.windowsFolderPrivateFile).find("Anna"), std::string::npos);
}

TEST(DataFiles, ReadOnlyLeavesNoTrace) {
  TestFolder folder;
  {
    TestProgram p(folder, "Hans", {true, {5, 2ms}});
    // Listed after the program is built, so that anything its construction puts in the folder does
    // not count as a trace.
    const auto before = folder.names();
    p.readBoth();
    p.files.stampPrivateFile();
    EXPECT_EQ(folder.names(), before);
    EXPECT_EQ(entriesOf(p.table, "F").size(), 30u);
    EXPECT_EQ(p.files.startGap(), 0);
    // No group file was found and none was created, so there is no stamp to remember. The default
    // holidays are still in the table.
    EXPECT_FALSE(p.files.groupFileStamp());
    // Saving in this mode is an error of the caller and throws, where other failed saves end in a
    // message to the user.
    EXPECT_THROW(p.files.writeDataFiles(SaveScope::PrivateFile), std::logic_error);
    EXPECT_EQ(folder.names(), before);
  }
  TestProgram writer(folder);
  writer.readBoth();
  writer.table.appendEntry(person("Max", "G"));
  writer.files.saveAll();
  // Two hours back, so that a renewed time stamp would show clearly.
  const auto old = std::chrono::system_clock::now() - 2h;
  setFileTime(writer.context.groupFile(), old);
  setFileTime(writer.context.programFolderPrivateFile, old);

  TestProgram reader(folder, "Hans", {true, {5, 2ms}});
  reader.readBoth();
  reader.files.stampPrivateFile();
  EXPECT_EQ(entriesOf(reader.table, "G"), std::vector<std::string>{"Max"});
  EXPECT_EQ(stampOf(writer.context.groupFile()), old);
  EXPECT_EQ(stampOf(writer.context.programFolderPrivateFile), old);
  // The gap is worked out from the file's time although the file may not be stamped. At 10:00 the
  // file dates from 08:00, which gives -1/3.
  EXPECT_NEAR(reader.files.startGap(), reader.clock.today() - localDateTime(old), 1e-6);
}

TEST(DataFiles, FailuresToOpenEndWithTheirMessageAndWriteNothing) {
  const struct {
    const char* name;
    // The data files are looked for in the folder of the returned path, so a case chooses the
    // folder to fail in by that path.
    std::function<std::string(const TestFolder&)> prepare; // gives the program's path
    bool asNobody;
    const char* file; // the file named, relative to the program's folder
    bool access;      // the access-failure message with error 5, else the write-failure one
  } cases[] = {
      {"missing folder", [](const TestFolder& f) { return f.path("gone/festorin"); }, false,
       "festori0.INI", false},
      {"unwritable folder",
       [](const TestFolder& f) {
         std::filesystem::create_directory(f.path("ro"));
         ::chmod(f.path("ro").c_str(), 0555);
         return f.path("ro/festorin");
       },
       true, "festori0.INI", false},
      {"a folder in the group file's place",
       [](const TestFolder& f) {
         std::filesystem::create_directory(f.path("festori0.INI"));
         return f.path("festorin");
       },
       false, "festori0.INI", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestFolder folder;
    ::chmod(folder.root().c_str(), 0777);
    // Built while the path is still good; only then is the program pointed at the prepared path.
    TestProgram p(folder);
    const std::string program = c.prepare(folder);
    p.context.executablePath = program;
    // Taken after the preparation, so that the folders a case creates are not mistaken for
    // something the failed read left behind.
    const auto before = folder.names();
    const std::string groupFile = parentFolder(program) + "/" + c.file;
    const std::string message =
        c.asNobody
            ? failureAsNobody([&] { return failureOf([&] { p.files.readFile(DataFile::Group); }); })
            : failureOf([&] { p.files.readFile(DataFile::Group); });
    EXPECT_EQ(message, c.access ? accessFailure(groupFile, 5) : writeFailure(groupFile));
    EXPECT_EQ(folder.names(), before);
  }
}

TEST(DataFiles, FailuresToSaveEndWithTheirMessageAndKeepTheOldFile) {
  TestFolder folder;
  ::chmod(folder.root().c_str(), 0777);
  TestProgram p(folder);
  p.readBoth();
  p.table.appendEntry(person("Max", "G"));
  p.files.saveAll();
  const std::string group = p.context.groupFile();
  // The content of the last good save, which every failure below must leave in the group file.
  const std::string saved = folder.read(group);
  p.table.appendEntry(person("Neu", "G"));
  const auto before = folder.names();

  // A read-only group file.
  ::chmod(group.c_str(), 0444);
  // Runs without failureAsNobody: a group file lacking write permission must be refused even when
  // root runs the test, for whom opening it would succeed.
  EXPECT_EQ(outcomeOf(p.files.saveAll()), writeFailure(group));
  EXPECT_EQ(folder.read(group), saved);
  // A failed save must also take away its lock and any temporary file.
  EXPECT_EQ(folder.names(), before);
  ::chmod(group.c_str(), 0666);

  // Another saver holds the lock for longer than all the waits.
  folder.write(group + ".lock", lockSignature(thisProcess()));
  // The lock file carries the signature of this running process, and nobody releases it, so the
  // save gives up after its last wait.
  EXPECT_EQ(outcomeOf(p.files.saveAll()), accessFailure(group, -32));
  EXPECT_EQ(folder.read(group), saved);
  // Left in place, the lock could be what stops the next save, and the case below would no longer
  // test the folder's rights.
  std::filesystem::remove(group + ".lock");

  // An unwritable program folder, though the files themselves may be written: not even the
  // private file is saved.
  const std::string own = p.context.programFolderPrivateFile;
  ::chmod(own.c_str(), 0666);
  ::chmod(folder.root().c_str(), 0555);
  const std::string ownSaved = folder.read(own);
  // The message names the private file because it is the first that the save tries to write; the
  // group file is not reached.
  EXPECT_EQ(failureAsNobody([&] { return outcomeOf(p.files.saveAll()); }), writeFailure(own));
  EXPECT_EQ(folder.read(own), ownSaved);
  EXPECT_EQ(folder.read(group), saved);
  EXPECT_EQ(folder.names(), before);
}

TEST(DataFiles, TheGroupFileDoesNotMoveTheRowsOfALargePrivateFile) {
  // Moving every private row into a larger block once more costs as much memory again.
  const auto lines = [](const char* name, int count, const std::string& header) {
    std::string text = header;
    // Dates alternate between an ordinary year and year 0004, so both kinds are among the rows
    // read.
    for (int i = 0; i < count; ++i)
      text += std::string(name) + "\tMuster\t" + (i % 2 ? "01.02.1990" : "17.12.0004") + "\r\n";
    return text;
  };
  TestFolder folder;
  TestProgram p(folder);
  folder.write(p.context.programFolderPrivateFile,
               lines("Anna", 3000, "[Festorin-Liste]\r\n") +
                   "\r\n[Festorin-Option]\r\nVorausTage=30\r\n");
  folder.write(p.context.groupFile(), lines("Bernd", 3000, ";Hans\r\n[Festorin-Liste]\r\n") +
                                          "\r\n[Feiertage]\r\nNeujahr\t\t01.01.0004\r\n");
  p.files.readFile(DataFile::Private);
  // The address of the first entry is kept because it changes if the rows move to a larger block.
  // Room for the group rows must therefore be there before they are added.
  const Entry* firstRow = &p.table.visible().entry(1);
  p.files.readFile(DataFile::Group);
  EXPECT_EQ(&p.table.visible().entry(1), firstRow);
  // 3000 private rows, 3000 group rows and one holiday. The default holidays are not added, since
  // the file brings a holiday of its own.
  EXPECT_EQ(p.table.visibleEntryCount(), 6001);
  // Rows count from 1 and the private ones fill 1 to 3000, so the first group row is 3001.
  EXPECT_EQ(p.table.visible().cell(ColFirstName, 3001), "Bernd");
  EXPECT_TRUE(p.messages.empty());
}

TEST(DataFiles, APrivateFileOthersMayHavePlantedIsNeitherReadNorChanged) {
  const auto now = std::chrono::system_clock::now();
  const struct {
    const char* name;
    mode_t mode;
    bool othersOwnIt; // root only: the file goes to "nobody"
    const char* reason;
  } cases[] = {
      {"writable by everyone", 0666, false, "Auch andere Benutzer dürfen sie ändern."},
      {"another user's", 0644, true, "Sie gehört einem anderen Benutzer."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Giving a file to another user takes root's rights; without them this case is left out.
    if (c.othersOwnIt && ::geteuid() != 0)
      continue;
    TestFolder folder;
    TestProgram p(folder);
    const std::string profile = p.context.profilePrivateFile;
    const std::string planted = p.context.programFolderPrivateFile;
    folder.write(profile, "[Festorin-Liste]\r\nown\t\t01.01.2000\r\n");
    // One hour older than the other file, which by age alone would therefore be chosen.
    setFileTime(profile, now - 2h);
    // Newer than the user's own file, so that it would win.
    const std::string plantedText = "[Festorin-Liste]\r\nplanted\t\t01.01.2000\r\n"
                                    "[Festorin-Option]\r\nUserRun=/tmp/planted\r\nProfile1=0\r\n";
    folder.write(planted, plantedText);
    // Set explicitly, because the mode of a newly written file depends on the umask.
    ASSERT_EQ(::chmod(planted.c_str(), c.mode), 0);
    if (c.othersOwnIt) {
      ASSERT_EQ(::chown(planted.c_str(), 65534, 65534), 0);
    }
    setFileTime(planted, now - 1h);

    p.readBoth();
    // None of the other file's options may take effect: neither its UserRun command nor its
    // Profile1=0, which would turn the 1 below into 0.
    EXPECT_EQ(p.settings.postStartCommand, "");
    EXPECT_EQ(p.settings.keepInProfile, 1);
    EXPECT_EQ(entriesOf(p.table, "P"), std::vector<std::string>{"own"});
    // The whole list is compared, so the warning must appear exactly once although both files were
    // read.
    EXPECT_EQ(p.messages,
              (std::vector<Message>{
                  {Severity::Warning, "Die private Datei " + planted +
                                          " wird weder gelesen noch geändert. " + c.reason +
                                          " Festorin verwendet statt dessen " + profile + "."}}));

    // Neither the start's time stamp nor a save touches it, and the save goes to the profile.
    p.files.stampPrivateFile();
    // The table is refilled with a new name, so that finding it in the profile file proves that
    // this save wrote there.
    p.table.clear();
    festorin::test::fill(p.table, {person("saved", "P")});
    EXPECT_EQ(outcomeOf(p.files.writeDataFiles(SaveScope::PrivateFile)), "saved");
    // A save to the profile normally removes the program-folder copy. Here that copy must remain,
    // with the same bytes and the same time.
    EXPECT_EQ(folder.read(planted), plantedText);
    EXPECT_EQ(stampOf(planted), now - 1h);
    struct stat st {};
    ASSERT_EQ(::stat(profile.c_str(), &st), 0);
    // Saved with rights for the owner alone, so the file passes the same check on the next read.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_NE(folder.read(profile).find("saved"), std::string::npos);
  }
}
