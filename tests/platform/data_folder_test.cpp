/*
 * Checks which folder is picked for the program's data and whether it is created. Requests are
 * resolved in a child process, since the working directory and file rights they need must not
 * change in the test process itself. The child's answer travels back as text, is split into an
 * Outcome, and is compared together with what is then on disk. The check for system folders is
 * asked directly.
 */
#include "platform/data_folder.h"

#include "core/start_context.h"

#include "tests/core/test_file_rights.h"
#include "tests/core/test_folder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace festorin;
using festorin::test::TestFolder;

namespace {

struct Outcome {
  std::string path;
  bool given = false;
  std::string error;
  std::vector<std::string> files; // everything in the test folder afterwards
};

// Runs the request in a child working in `folder`, without root's rights over files so that a
// folder made read-only is read-only to it too; the child writes path, given and error as
// three lines.
Outcome resolveInChild(const TestFolder& folder, const platform::DataFolderRequest& request) {
  const std::string text = test::inChildWithoutFileRights([&]() -> std::string {
    // Relative options such as "shared" count from the working directory. A failure is sent in the
    // same three-line form, so it reaches the caller as an ordinary error.
    if (::chdir(folder.root().c_str()) != 0)
      return "\n0\ncould not enter the test folder";
    const platform::DataFolderResult result = platform::resolveDataFolder(request);
    return result.folder.path + "\n" + (result.folder.given ? "1" : "0") + "\n" + result.error;
  });
  Outcome outcome;
  const std::size_t first = text.find('\n');
  // Without a first line break, first is npos and first + 1 wraps to 0, so the search stays valid
  // and the check below reports the missing answer.
  const std::size_t second = text.find('\n', first + 1);
  if (first == std::string::npos || second == std::string::npos)
    return {"", false, "no answer from the child", {}};
  outcome.path = text.substr(0, first);
  outcome.given = text.substr(first + 1, second - first - 1) == "1";
  outcome.error = text.substr(second + 1);
  outcome.files = folder.names();
  return outcome;
}

// The permission bits without the file type, or 0 when the path cannot be read, which then fails a
// comparison with 0700.
unsigned modeOf(const std::string& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
}

} // namespace

TEST(DataFolder, ChosenAgainstTheFileSystem) {
  struct Case {
    const char* name;
    // "own" is writable; "installed", "grouped" (with a group file) and "linked" (with a
    // link as group file) are read-only.
    const char* programFolder;
    const char* option;
    const char* environment;
    const char* xdgDataHome; // relative names are made absolute in the test folder
    const char* home;
    const char* path; // expected, relative to the test folder; "" beside the program
    bool given;
    const char* error; // a part of the expected error
  };
  const Case cases[] = {
      {"writable program folder", "own", "", "", "xdg", "home", "", false, ""},
      {"system folder", "installed", "", "", "xdg", "home", "xdg/festorin", false, ""},
      {"system folder, no XDG_DATA_HOME", "installed", "", "", "", "home",
       "home/.local/share/festorin", false, ""},
      {"system folder, no home", "installed", "", "", "", "", "", false, "ohne HOME"},
      {"system folder with a group file", "grouped", "", "", "xdg", "home", "", false, ""},
      {"system folder with a dead link as group file", "linked", "", "", "xdg", "home", "", false,
       ""},
      {"--folder", "installed", "shared", "", "xdg", "home", "shared", true, ""},
      {"--folder with a trailing slash", "own", "shared/", "", "", "", "shared", true, ""},
      {"FESTORIN_FOLDER", "own", "", "shared", "xdg", "home", "shared", true, ""},
      {"both: the option wins", "installed", "shared", "other", "", "", "shared", true, ""},
      {"--folder missing", "own", "missing", "shared", "", "", "missing", true,
       "der Ordner von --folder fehlt oder ist keiner"},
      {"--folder names a file", "own", "own/festorin", "", "", "", "own/festorin", true,
       "der Ordner von --folder fehlt"},
      {"FESTORIN_FOLDER missing", "installed", "", "missing", "xdg", "", "missing", true,
       "der Ordner von FESTORIN_FOLDER fehlt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TestFolder folder;
    for (const char* name : {"own", "installed", "grouped", "linked", "shared", "other"}) {
      std::filesystem::create_directory(folder.path(name));
      // An empty file stands for the program; it also serves as the path that exists but is no
      // folder in the case "own/festorin".
      folder.write(std::string(name) + "/festorin", "");
    }
    folder.write("grouped/festori0.INI", "");
    std::filesystem::create_symlink("/nonexistent/festori0.INI",
                                    folder.path("linked/festori0.INI"));
    // Done last, because once the write right is gone an ordinary user could not add the program
    // or group file.
    for (const char* name : {"installed", "grouped", "linked"})
      std::filesystem::permissions(folder.path(name), std::filesystem::perms::owner_read |
                                                          std::filesystem::perms::owner_exec);
    // An empty name stays empty instead of becoming the test folder itself, so a case can leave a
    // value unset.
    const auto inFolder = [&folder](const char* name) {
      return *name ? folder.path(name) : std::string();
    };
    const Outcome outcome =
        resolveInChild(folder, {folder.path(std::string(c.programFolder) + "/festorin"), c.option,
                                c.environment, inFolder(c.xdgDataHome), inFolder(c.home), true});
    EXPECT_EQ(outcome.path, inFolder(c.path));
    EXPECT_EQ(outcome.given, c.given);
    // An empty text is found in any string, so the cases without an error need the exact
    // comparison.
    if (*c.error)
      EXPECT_NE(outcome.error.find(c.error), std::string::npos) << outcome.error;
    else
      EXPECT_EQ(outcome.error, "");
    // Only a chosen user data folder is made, with its parents, each only the user's.
    const bool made = *c.path && !c.given;
    // A wrong folder given by the user is reported, not made: "missing" stays absent and
    // "own/festorin" stays a file, so neither is a directory afterwards.
    EXPECT_EQ(std::filesystem::is_directory(inFolder(c.path)), *c.path && !*c.error);
    if (made) {
      // For home/.local/share/festorin this checks festorin, share, .local and home, then stops at
      // the test folder, which was there before.
      for (std::string part = inFolder(c.path); part != folder.root().string();
           part = parentFolder(part))
        EXPECT_EQ(modeOf(part), 0700u) << part;
    } else {
      EXPECT_FALSE(std::filesystem::exists(folder.path("xdg")) ||
                   std::filesystem::exists(folder.path("home")));
    }
  }
}

TEST(DataFolder, UserFolderIsOnlyLookedForWhenNotToBeMade) {
  const TestFolder folder;
  std::filesystem::create_directory(folder.path("installed"));
  std::filesystem::permissions(folder.path("installed"), std::filesystem::perms::owner_read |
                                                             std::filesystem::perms::owner_exec);
  // The last field is false here, so xdg/festorin comes back as the answer without an error
  // although neither it nor xdg exists.
  const Outcome outcome = resolveInChild(
      folder, {folder.path("installed/festorin"), "", "", folder.path("xdg"), "", false});
  EXPECT_EQ(outcome.path, folder.path("xdg/festorin"));
  EXPECT_EQ(outcome.error, "");
  EXPECT_EQ(outcome.files, std::vector<std::string>{"installed"});
}

TEST(DataFolder, SystemFolders) {
  // Whoever runs the test: not writable for a user, root's own tree for root.
  EXPECT_TRUE(platform::isSystemFolder("/usr/bin"));
  // A folder that does not exist counts as a system folder.
  EXPECT_TRUE(platform::isSystemFolder("/nonexistent-festorin-folder"));
  const TestFolder folder;
  EXPECT_FALSE(platform::isSystemFolder(folder.root().string()));
}
