#pragma once
// The folder of the group file and of the program-folder private file. Beside the program as
// long as the program's folder is the user's to write; an installed program, whose folder
// belongs to the system, keeps them in the user's data folder instead. A workgroup names its
// shared folder on the command line or in the environment.

#include <string>
#include <string_view>

namespace festorin {

struct DataFolderFacts {
  std::string option;      // --folder, empty when not given
  std::string environment; // $FESTORIN_FOLDER, empty when not set
  bool programFolderIsSystem = false;
  std::string xdgDataHome; // $XDG_DATA_HOME
  std::string home;        // the home folder
};

struct DataFolder {
  std::string path;         // empty: the program's own folder
  bool given = false;       // named by --folder or FESTORIN_FOLDER
  std::string_view namedBy; // "--folder" or "FESTORIN_FOLDER" when given
};

// --folder before FESTORIN_FOLDER; without either the program's folder, unless it is a system
// folder: then the user's data folder (empty path and not given when there is no home to put
// it in).
DataFolder chooseDataFolder(const DataFolderFacts& facts);

// $XDG_DATA_HOME/festorin (ignored unless absolute), else ~/.local/share/festorin; empty when
// neither is usable.
std::string userDataFolderFrom(std::string_view xdgDataHome, std::string_view home);

// A folder in the trees the system's packages install to (/usr, /bin, /sbin, /lib*, /opt).
bool isInSystemTree(std::string_view folder);

} // namespace festorin
