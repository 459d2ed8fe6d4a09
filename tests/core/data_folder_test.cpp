/*
 * Pins down where the program keeps its data: which folder wins among option, environment and
 * system folder, which folders count as system trees, and which paths follow from the choice. The
 * tests pass literal facts to chooseDataFolder and compare the path, whether it was given, and by
 * what name. The last test hands a data folder to makeStartContext and checks which files move
 * there.
 */
#include "core/data_folder.h"
#include "core/start_context.h"

#include <gtest/gtest.h>

using namespace festorin;

TEST(DataFolder, Choice) {
  struct Case {
    const char* name;
    // In order: folder from the option, folder from the environment, whether the system folder
    // applies, XDG data folder, home folder.
    DataFolderFacts facts;
    // Empty when no separate folder results. A relative XDG folder such as "data" is passed over
    // for .local/share under the home.
    const char* path;
    bool given;
  };
  const Case cases[] = {
      {"own folder", {"", "", false, "/x/data", "/home/hans"}, "", false},
      {"system folder", {"", "", true, "/x/data", "/home/hans"}, "/x/data/festorin", false},
      {"system folder, relative XDG_DATA_HOME",
       {"", "", true, "data", "/home/hans"},
       "/home/hans/.local/share/festorin",
       false},
      {"system folder without a home", {"", "", true, "", ""}, "", false},
      {"option", {"/srv/g", "", true, "/x/data", "/home/hans"}, "/srv/g", true},
      {"environment", {"", "/srv/e", false, "", ""}, "/srv/e", true},
      {"option before environment", {"/srv/g", "/srv/e", true, "", ""}, "/srv/g", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const DataFolder folder = chooseDataFolder(c.facts);
    EXPECT_EQ(folder.path, c.path);
    EXPECT_EQ(folder.given, c.given);
  }
  EXPECT_EQ(chooseDataFolder({"/srv/g", "/srv/e", false, "", ""}).namedBy, "--folder");
  EXPECT_EQ(chooseDataFolder({"", "/srv/e", false, "", ""}).namedBy, "FESTORIN_FOLDER");
}

TEST(DataFolder, SystemTrees) {
  for (const char* folder :
       {"/usr/bin", "/usr", "/usr/local/bin", "/bin", "/sbin", "/lib64", "/opt", "/opt/festorin"})
    EXPECT_TRUE(isInSystemTree(folder)) << folder;
  // Near misses: a tree matches whole path parts counted from the root, so /usrlocal and /srv/usr
  // stay outside.
  for (const char* folder : {"/usrlocal/bin", "/optional", "/home/hans/bin", "/tmp", "/", "",
                             "/srv/usr/bin", "/binaries"})
    EXPECT_FALSE(isInSystemTree(folder)) << folder;
}

TEST(DataFolder, FilesOfTheStartInTheDataFolder) {
  const StartContext context =
      makeStartContext({"/usr/bin/festorin", "/home/hans/.config/autostart", "", "/etc", "hans",
                        "/home/hans/.local/share/festorin", false});
  EXPECT_EQ(context.groupFile(), "/home/hans/.local/share/festorin/festori0.INI");
  EXPECT_EQ(context.programFolderPrivateFile, "/home/hans/.local/share/festorin/festorinhans.ini");
  // The profile and system-wide files and the program itself stay where they are.
  EXPECT_EQ(context.profilePrivateFile, "/home/hans/.config/Festorin.INI");
  EXPECT_EQ(context.executablePath, "/usr/bin/festorin");
  // The folder's trailing slash is not doubled, the program's .bin is dropped, and an empty folder
  // leaves the file beside the program.
  EXPECT_EQ(dataFileBase("/opt/f/festorin.bin", "/srv/g/"), "/srv/g/festorin");
  EXPECT_EQ(dataFileBase("/opt/f/festorin.bin", ""), "/opt/f/festorin");
}
