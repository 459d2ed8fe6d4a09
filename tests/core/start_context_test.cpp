/*
 * Checks how the program's path, the startup, desktop and system folders and the user name are
 * turned into the paths of the group file and the private files. The first two tests look at the
 * finished StartContext; the others take the helper functions singly, with their edge cases. An
 * empty string stands for a path that cannot be formed, and it carries on from the startup folder
 * to the profile file.
 */
#include "core/start_context.h"

#include <gtest/gtest.h>

using namespace festorin;

TEST(StartContext, FilesFromTheProgramTheFoldersAndTheUser) {
  const StartContext context =
      makeStartContext({"/opt/festorin/festorin", "/home/hans/.config/autostart",
                        "/home/hans/Schreibtisch", "/etc", "hans"});
  EXPECT_EQ(context.startupFolder, "/home/hans/.config/autostart");
  EXPECT_EQ(context.desktopFolder, "/home/hans/Schreibtisch");
  // Lies beside the startup folder, not in it: the last component, "autostart", is dropped first.
  EXPECT_EQ(context.profilePrivateFile, "/home/hans/.config/Festorin.INI");
  EXPECT_EQ(context.windowsFolderPrivateFile, "/etc/Festorin.INI");
  EXPECT_EQ(context.userName, "hans");
  EXPECT_EQ(context.programFolderPrivateFile, "/opt/festorin/festorinhans.ini");
  // The last character of the program's name is replaced by "0", not followed by it: "festorin"
  // becomes "festori0". The user name above is appended whole.
  EXPECT_EQ(context.groupFile(), "/opt/festorin/festori0.INI");
  EXPECT_EQ(context.privateFile(true), context.profilePrivateFile);
  EXPECT_EQ(context.privateFile(false), context.programFolderPrivateFile);
  EXPECT_TRUE(context.commandAllowed);
}

// An empty startup folder must not yield the bare name "Festorin.INI", which would be looked up in
// the current folder. privateFile(true) stays empty too and does not fall back to the file beside
// the program.
TEST(StartContext, NoStartupFolderMeansNoProfileFile) {
  const StartContext context = makeStartContext({"/opt/f/festorin", "", "", "/etc", "hans"});
  EXPECT_EQ(context.profilePrivateFile, "");
  EXPECT_EQ(context.privateFile(true), "");
  EXPECT_EQ(context.programFolderPrivateFile, "/opt/f/festorinhans.ini");
}

TEST(StartContext, ProgramPaths) {
  struct Case {
    const char* program;
    const char* withoutExtension;
    const char* groupFile;
  };
  // Only a dot inside the file name starts an extension. The dot in the folder "fest.d" does not,
  // nor does the one that begins ".festorin".
  const Case cases[] = {
      {"/opt/festorin/festorin", "/opt/festorin/festorin", "/opt/festorin/festori0.INI"},
      {"/opt/festorin/festorin.bin", "/opt/festorin/festorin", "/opt/festorin/festori0.INI"},
      {"/opt/fest.d/festorin", "/opt/fest.d/festorin", "/opt/fest.d/festori0.INI"},
      {"/opt/bin/.festorin", "/opt/bin/.festorin", "/opt/bin/.festori0.INI"},
      {"festorin.exe", "festorin", "festori0.INI"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(pathWithoutExtension(c.program), c.withoutExtension) << c.program;
    EXPECT_EQ(groupFilePath(pathWithoutExtension(c.program)), c.groupFile) << c.program;
  }
  // The Windows program C:\Festorin\Festorin.exe less its extension.
  EXPECT_EQ(groupFilePath("C:\\Festorin\\Festorin"), "C:\\Festorin\\Festori0.INI");
  EXPECT_EQ(programFolderPrivateFile("C:\\Festorin\\Festorin", "Hans"),
            "C:\\Festorin\\FestorinHans.ini");
}

// Trailing and doubled slashes count as one separator, the root is its own parent, and a name
// without a slash has no parent. joinPath adds a slash only where the folder does not already end
// in one.
TEST(StartContext, ParentFolder) {
  EXPECT_EQ(parentFolder("/home/hans/.config/autostart"), "/home/hans/.config");
  EXPECT_EQ(parentFolder("/home/hans/.config/autostart/"), "/home/hans/.config");
  EXPECT_EQ(parentFolder("/home//autostart"), "/home");
  EXPECT_EQ(parentFolder("/autostart"), "/");
  EXPECT_EQ(parentFolder("/"), "/");
  EXPECT_EQ(parentFolder("autostart"), "");
  EXPECT_EQ(joinPath("/", "Festorin.INI"), "/Festorin.INI");
  EXPECT_EQ(joinPath("/etc/", "Festorin.INI"), "/etc/Festorin.INI");
}

// The cuts are made even when the path is too short for them. From "C:\Programme\Autostart" two
// cuts leave "C:", and the third takes the colon as well, leaving "C".
TEST(StartContext, WindowsProfileFolderCutsThreeComponents) {
  struct Case {
    const char* startup;
    const char* profile;
  };
  const Case cases[] = {
      {"C:\\Dokumente und Einstellungen\\Hans\\Startmenü\\Programme\\Autostart",
       "C:\\Dokumente und Einstellungen\\Hans"},
      {"C:\\WINDOWS\\Startmenü\\Programme\\Autostart", "C:\\WINDOWS"},
      // A trailing backslash does not count.
      {"C:\\WINDOWS\\Startmenü\\Programme\\Autostart\\", "C:\\WINDOWS"},
      {"C:\\Programme\\Autostart", "C"},
      {"C:\\a\\b", "C"},
      {"\\\\\\x", "\\"},
      {"X", "X"},
      {"", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(windowsProfileFolder(c.startup), c.profile) << c.startup;
}

// The first folder is used only if it is absolute; otherwise ".config" below the home folder takes
// its place. If the home folder is empty or relative as well, there is no startup folder.
TEST(StartContext, StartupFolderFromTheEnvironment) {
  EXPECT_EQ(startupFolderFrom("/x/conf", "/home/hans"), "/x/conf/autostart");
  EXPECT_EQ(startupFolderFrom("", "/home/hans"), "/home/hans/.config/autostart");
  EXPECT_EQ(startupFolderFrom("relativ", "/home/hans"), "/home/hans/.config/autostart");
  EXPECT_EQ(startupFolderFrom("", ""), "");
  EXPECT_EQ(startupFolderFrom("", "relativ"), "");
}

// The first name wins, then the second, then the number as text. The name becomes part of a file
// name, so one that contains slashes is passed over for the number.
TEST(StartContext, UserName) {
  EXPECT_EQ(chooseUserName("hans", "other", 1000), "hans");
  EXPECT_EQ(chooseUserName("", "grete", 1000), "grete");
  EXPECT_EQ(chooseUserName("", "", 1000), "1000");
  EXPECT_EQ(chooseUserName("", "../../tmp/x", 1001), "1001");
}
