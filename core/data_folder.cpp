/*
 * Decides where the data files live by plain precedence over facts the caller has gathered, and
 * tells by path prefix whether a folder belongs to the installed system.
 */
#include "core/data_folder.h"

#include "core/start_context.h"

namespace festorin {

DataFolder chooseDataFolder(const DataFolderFacts& facts) {
  if (!facts.option.empty())
    return {facts.option, true, "--folder"};
  if (!facts.environment.empty())
    return {facts.environment, true, "FESTORIN_FOLDER"};
  if (facts.programFolderIsSystem)
    return {userDataFolderFrom(facts.xdgDataHome, facts.home), false, {}};
  return {};
}

std::string userDataFolderFrom(std::string_view xdgDataHome, std::string_view home) {
  // Relative values of the XDG variables are to be ignored.
  if (!xdgDataHome.empty() && xdgDataHome.front() == '/')
    return joinPath(xdgDataHome, "festorin");
  if (!home.empty() && home.front() == '/')
    return joinPath(joinPath(joinPath(home, ".local"), "share"), "festorin");
  return {};
}

bool isInSystemTree(std::string_view folder) {
  // The prefix has to end at a path boundary: "/usr" and "/usr/bin" match "/usr", while
  // "/usrlocal" does not, and "/lib64" needs its own entry beside "/lib".
  for (const std::string_view tree :
       {"/usr", "/bin", "/sbin", "/lib", "/lib32", "/lib64", "/libx32", "/opt"})
    if (folder.starts_with(tree) && (folder.size() == tree.size() || folder[tree.size()] == '/'))
      return true;
  return false;
}

} // namespace festorin
