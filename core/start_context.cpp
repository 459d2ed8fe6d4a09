/*
 * Builds the paths of the group file and the private files by pure string work; nothing here
 * touches the disk or reads the environment. makeStartContext copies the inputs and derives the
 * private file paths once, while groupFile works its path out again from the stored executable
 * path and data folder at each call. Both go through dataFileBase, so the group file and the
 * program-folder private file share one folder. startupFolderFrom and chooseUserName turn raw
 * system values into texts fit for StartInputs.
 */
#include "core/start_context.h"

namespace festorin {
namespace {

constexpr std::string_view kSystemPrivateFileName = "Festorin.INI";

std::string_view withoutTrailingSlashes(std::string_view path) {
  // The size check keeps a lone "/", so the root never becomes an empty path.
  while (path.size() > 1 && path.back() == '/')
    path.remove_suffix(1);
  return path;
}

} // namespace

std::string StartContext::groupFile() const {
  return groupFilePath(dataFileBase(executablePath, dataFolder));
}

// The reference points into this context and must not outlive it.
const std::string& StartContext::privateFile(bool inProfile) const {
  return inProfile ? profilePrivateFile : programFolderPrivateFile;
}

StartContext makeStartContext(const StartInputs& inputs) {
  StartContext context;
  context.executablePath = inputs.executablePath;
  context.startupFolder = inputs.startupFolder;
  context.desktopFolder = inputs.desktopFolder;
  const std::string profileFolder = parentFolder(inputs.startupFolder);
  // joinPath would turn an empty folder into a file in the root, so the path stays empty instead.
  if (!profileFolder.empty())
    context.profilePrivateFile = joinPath(profileFolder, kSystemPrivateFileName);
  context.windowsFolderPrivateFile = joinPath(inputs.windowsFolder, kSystemPrivateFileName);
  context.userName = inputs.userName;
  context.dataFolder = inputs.dataFolder;
  context.dataFolderGiven = inputs.dataFolderGiven;
  context.programFolderPrivateFile = programFolderPrivateFile(
      dataFileBase(inputs.executablePath, inputs.dataFolder), inputs.userName);
  return context;
}

std::string dataFileBase(std::string_view executablePath, std::string_view dataFolder) {
  std::string base = pathWithoutExtension(executablePath);
  if (dataFolder.empty())
    return base;
  // With "/opt/festorin" and "/data" this gives "/data/festorin"; without a slash, rfind's npos +
  // 1 is 0 and the whole base is the name.
  return joinPath(dataFolder, std::string_view(base).substr(base.rfind('/') + 1));
}

std::string pathWithoutExtension(std::string_view path) {
  const std::size_t nameStart = path.rfind('/') + 1; // npos + 1 is 0
  const std::size_t dot = path.rfind('.');
  if (dot == std::string_view::npos || dot <= nameStart)
    return std::string(path); // no extension, or a name that only starts with a dot
  return std::string(path.substr(0, dot));
}

std::string groupFilePath(std::string_view programPathWithoutExtension) {
  std::string_view base = programPathWithoutExtension;
  // remove_suffix on an empty view is undefined; an empty base gives just "0.INI".
  if (!base.empty())
    base.remove_suffix(1);
  return std::string(base) + "0.INI";
}

std::string programFolderPrivateFile(std::string_view programPathWithoutExtension,
                                     std::string_view userName) {
  return std::string(programPathWithoutExtension) + std::string(userName) + ".ini";
}

std::string parentFolder(std::string_view path) {
  path = withoutTrailingSlashes(path);
  const std::size_t slash = path.rfind('/');
  if (slash == std::string_view::npos)
    return {};
  if (slash == 0)
    return "/";
  // Trimmed again because of doubled slashes: "/a//b" is cut to "/a/", then to "/a".
  return std::string(withoutTrailingSlashes(path.substr(0, slash)));
}

std::string joinPath(std::string_view folder, std::string_view name) {
  std::string joined(folder);
  if (joined.empty() || joined.back() != '/')
    joined.push_back('/');
  return joined.append(name);
}

std::string windowsProfileFolder(std::string_view startupFolder) {
  if (startupFolder.empty())
    return {};
  // 1-based position i, starting at the second-last character.
  std::size_t i = startupFolder.size() - 1;
  int found = 0;
  while (i > 1 && found < 3) {
    if (startupFolder[i - 1] == '\\')
      ++found;
    // Also steps past the third backslash, so i ends as the length before it: "C:\W\S\P\A" stops
    // at i = 4 and gives "C:\W".
    --i;
  }
  if (found < 3)
    return std::string(startupFolder.substr(0, 1));
  return std::string(startupFolder.substr(0, i));
}

std::string startupFolderFrom(std::string_view xdgConfigHome, std::string_view home) {
  // Relative values of the XDG variables are to be ignored.
  if (!xdgConfigHome.empty() && xdgConfigHome.front() == '/')
    return joinPath(xdgConfigHome, "autostart");
  if (!home.empty() && home.front() == '/')
    return joinPath(joinPath(home, ".config"), "autostart");
  return {};
}

std::string chooseUserName(std::string_view loginName, std::string_view environmentUser,
                           unsigned long userId) {
  if (!loginName.empty())
    return std::string(loginName);
  // The name becomes part of a file name: a slash would lead it into another folder.
  if (!environmentUser.empty() && environmentUser.find('/') == std::string_view::npos)
    return std::string(environmentUser);
  // Decimal digits hold no slash, so this needs no check.
  return std::to_string(userId);
}

} // namespace festorin
