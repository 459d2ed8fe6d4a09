/*
 * Judges from environment variables whether Qt can reach a window system, and probes only the
 * socket of a local X display. What it cannot judge counts as available, which leaves the outcome
 * to Qt.
 */
#include "platform/display.h"

#include <cstdlib>
#include <string_view>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace festorin::platform {
namespace {

const char* env(const char* name) {
  const char* value = std::getenv(name);
  // A variable set to an empty text counts as unset.
  return value && *value ? value : nullptr;
}

// A local X display ":N" or ":N.S" has its socket in /tmp/.X11-unix; others are left to Qt.
bool localXServerAnswers(std::string_view display) {
  if (display.empty() || display.front() != ':')
    return true;
  std::string number(display.substr(1));
  // ":0.1" leaves "0", and so the path /tmp/.X11-unix/X0.
  number = number.substr(0, number.find('.'));
  const std::string path = "/tmp/.X11-unix/X" + number;
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  if (fd < 0)
    return true;
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // The path must leave room for a final NUL, which the zeroed address supplies.
  if (path.size() >= sizeof(address.sun_path)) {
    ::close(fd);
    return true;
  }
  path.copy(address.sun_path, path.size());
  const bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
  ::close(fd);
  return ok;
}

} // namespace

bool displayAvailable(std::string& why) {
  const char* platform = env("QT_QPA_PLATFORM");
  // Searching for the names lets a list such as "wayland;xcb" go on to the checks below.
  if (platform && std::string_view(platform).find("xcb") == std::string_view::npos &&
      std::string_view(platform).find("wayland") == std::string_view::npos)
    return true; // offscreen, vnc, ...: Qt needs no display server
  if (env("WAYLAND_DISPLAY"))
    return true;
  const char* display = env("DISPLAY");
  if (!display) {
    why = "keine Anzeige: weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt";
    return false;
  }
  if (!localXServerAnswers(display)) {
    why = std::string("die Anzeige ") + display + " antwortet nicht";
    return false;
  }
  return true;
}

} // namespace festorin::platform
