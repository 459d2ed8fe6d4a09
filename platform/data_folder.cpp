#include "platform/data_folder.h"

#include "core/start_context.h"
#include "platform/start_inputs.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace festorin::platform {
namespace {

std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

bool isFolder(const std::string& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

// Like mkdir -p, every folder made only its owner's: the XDG base folders are to be 0700.
bool makeUserFolder(const std::string& path) {
  if (isFolder(path))
    return true;
  const std::string parent = parentFolder(path);
  if (parent.empty() || parent == path || !makeUserFolder(parent))
    return false;
  return ::mkdir(path.c_str(), 0700) == 0 || (errno == EEXIST && isFolder(path));
}

} // namespace

bool isSystemFolder(const std::string& folder) {
  struct stat status {};
  if (::access(folder.c_str(), W_OK) != 0 || ::stat(folder.c_str(), &status) != 0)
    return true;
  return status.st_uid == 0 && isInSystemTree(folder);
}

DataFolderResult resolveDataFolder(const DataFolderRequest& request) {
  const std::string programFolder = parentFolder(request.programPath);
  const bool given = !request.option.empty() || !request.environment.empty();
  // A group file (or a link to one) that was put beside an installed program keeps all the
  // data files there, as before.
  struct stat ignored {};
  const std::string groupFile = groupFilePath(pathWithoutExtension(request.programPath));
  const bool system =
      !given && isSystemFolder(programFolder) && ::lstat(groupFile.c_str(), &ignored) != 0;
  DataFolderResult result;
  DataFolder& folder = result.folder;
  folder = chooseDataFolder(
      {request.option, request.environment, system, request.xdgDataHome, request.home});
  if (given) {
    std::error_code ignored;
    const std::filesystem::path absolute = std::filesystem::absolute(folder.path, ignored);
    if (!absolute.empty())
      folder.path = absolute.lexically_normal().string();
    if (folder.path.size() > 1 && folder.path.back() == '/')
      folder.path.pop_back();
    if (!isFolder(folder.path))
      result.error = "der Ordner von " + std::string(folder.namedBy) +
                     " fehlt oder ist keiner: " + folder.path;
  } else if (system && folder.path.empty()) {
    result.error = "der Programmordner " + programFolder +
                   " ist ein Systemordner, und ohne HOME gibt es keinen Ordner für die "
                   "Datendateien: --folder ORDNER nennt einen";
  } else if (request.create && !folder.path.empty()) {
    // A folder that cannot be made shows as the data file that cannot be created.
    makeUserFolder(folder.path);
  }
  return result;
}

DataFolderResult resolveDataFolder(const std::string& option, bool create) {
  return resolveDataFolder({executablePath(), option, environment("FESTORIN_FOLDER"),
                            environment("XDG_DATA_HOME"), homeFolder(), create});
}

} // namespace festorin::platform
