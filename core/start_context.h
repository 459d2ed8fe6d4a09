#pragma once
// Where the data files are and who the user is, worked out once at start from four texts the
// system gives and the executable's path.

#include <string>
#include <string_view>

namespace festorin {

// What the system supplies; a folder it cannot determine is empty.
struct StartInputs {
  std::string executablePath;
  std::string startupFolder;
  std::string desktopFolder;
  std::string windowsFolder; // the read-only system-wide folder
  std::string userName;
  // The folder of the group file and the program-folder private file; empty: the program's.
  std::string dataFolder = {};
  bool dataFolderGiven = false; // named on the command line or in the environment
};

struct StartContext {
  std::string executablePath;
  std::string startupFolder;
  std::string desktopFolder;
  std::string profilePrivateFile; // empty without a start-up folder
  std::string windowsFolderPrivateFile;
  std::string userName;
  std::string programFolderPrivateFile;
  std::string dataFolder; // empty: the program's folder
  // A later start must be told the data folder: start links pass it on.
  bool dataFolderGiven = false;
  // Whether the post-start command may run; the start policy clears it.
  bool commandAllowed = true;

  std::string groupFile() const;
  // The private file that is written: the profile one when keepInProfile is set.
  const std::string& privateFile(bool inProfile) const;
};

StartContext makeStartContext(const StartInputs& inputs);

// The data files' names without their ends: the program's path without extension, in
// `dataFolder` when that is not empty.
std::string dataFileBase(std::string_view executablePath, std::string_view dataFolder);

// The executable's path without the extension of its file name (Linux programs have none).
std::string pathWithoutExtension(std::string_view path);
// From the program's path without extension: the path less its last character, then "0.INI"
// (…/festorin gives …/festori0.INI).
std::string groupFilePath(std::string_view programPathWithoutExtension);
// From the program's path without extension: then the user name, then ".ini".
std::string programFolderPrivateFile(std::string_view programPathWithoutExtension,
                                     std::string_view userName);

// The folder holding a path, without trailing slashes; empty for a relative name without one.
std::string parentFolder(std::string_view path);
// The folder and a file name joined by one "/".
std::string joinPath(std::string_view folder, std::string_view name);

// The Windows profile folder: the start-up folder with its last three components cut off,
// scanning backwards from the second-last character for the third backslash; the path's
// first character when it has fewer.
std::string windowsProfileFolder(std::string_view startupFolder);

// The start-up folder from $XDG_CONFIG_HOME (ignored unless absolute) and the home folder;
// empty when neither is usable.
std::string startupFolderFrom(std::string_view xdgConfigHome, std::string_view home);

// The user's login name, else $USER when it can name a file, else the user id in decimal, so
// every user still has a private file of their own.
std::string chooseUserName(std::string_view loginName, std::string_view environmentUser,
                           unsigned long userId);

} // namespace festorin
