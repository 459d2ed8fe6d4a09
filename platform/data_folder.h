#pragma once
// The folder of the data files for this start, checked against the file system.

#include "core/data_folder.h"

#include <string>

namespace festorin::platform {

struct DataFolderRequest {
  std::string programPath;
  std::string option;      // --folder
  std::string environment; // $FESTORIN_FOLDER
  std::string xdgDataHome;
  std::string home;
  // Make the user's data folder (mode 0700) when it is chosen and missing.
  bool create = false;
};

struct DataFolderResult {
  DataFolder folder; // a given one made absolute
  std::string error; // German, for the terminal; not empty when no folder can be used
};

// A program in a system folder keeps its data files beside it all the same when a group file,
// or a link to one, lies there: a workgroup may have set it up so.
DataFolderResult resolveDataFolder(const DataFolderRequest& request);

// The same for the running program, with the environment's values.
DataFolderResult resolveDataFolder(const std::string& option, bool create);

// The program's folder is not the user's to keep data files in: not writable, or in the
// system's trees and owned by root (so that root, who may write anywhere, does not either).
bool isSystemFolder(const std::string& folder);

} // namespace festorin::platform
