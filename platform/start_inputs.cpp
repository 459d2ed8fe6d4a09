/*
 * Gathers the facts about this start from /proc, the environment and the user database.
 * startInputs fills one structure from the other functions, each of which has its own fallback
 * when its first source gives nothing. Home folder and login name share the lookup of the
 * effective user.
 */
#include "platform/start_inputs.h"

#include <QCoreApplication>
#include <QStandardPaths>

#include <cstdlib>
#include <filesystem>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace festorin::platform {
namespace {

std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// The password entry of the effective user, or nothing.
const passwd* effectiveUser(std::vector<char>& buffer, passwd& entry) {
  const long suggested = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  // sysconf gives -1 when the system names no limit; 16384 bytes are used then.
  buffer.resize(suggested > 0 ? static_cast<std::size_t>(suggested) : 16384);
  passwd* found = nullptr;
  // A user without an entry is no error: the call returns 0 and leaves found null. The strings in
  // entry point into buffer, so the caller must keep both alive while using the result.
  if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) != 0)
    return nullptr;
  return found;
}

} // namespace

std::string homeFolder() {
  // An empty HOME counts as unset.
  std::string home = environment("HOME");
  if (!home.empty())
    return home;
  std::vector<char> buffer;
  passwd entry{};
  const passwd* user = effectiveUser(buffer, entry);
  // The text is copied into the returned string before buffer goes away.
  return user && user->pw_dir ? user->pw_dir : "";
}

std::string executablePath() {
  std::error_code error;
  const std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error)
    return path.string();
  // Qt can tell the path only once an application object exists; without one the result is empty.
  if (QCoreApplication::instance())
    return QCoreApplication::applicationFilePath().toStdString();
  return {};
}

std::string logonUserName() {
  std::vector<char> buffer;
  passwd entry{};
  const passwd* user = effectiveUser(buffer, entry);
  return chooseUserName(user && user->pw_name ? user->pw_name : "", environment("USER"),
                        ::geteuid());
}

StartInputs startInputs() {
  StartInputs inputs;
  inputs.executablePath = executablePath();
  inputs.startupFolder = startupFolderFrom(environment("XDG_CONFIG_HOME"), homeFolder());
  inputs.desktopFolder =
      QStandardPaths::writableLocation(QStandardPaths::DesktopLocation).toStdString();
  inputs.windowsFolder = "/etc";
  inputs.userName = logonUserName();
  return inputs;
}

} // namespace festorin::platform
