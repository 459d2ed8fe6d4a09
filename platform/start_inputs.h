#pragma once
// What the system tells about this start: the executable, the user's folders and name.

#include "core/start_context.h"

namespace festorin::platform {

// The executable from /proc/self/exe, the start-up folder $XDG_CONFIG_HOME/autostart (default
// ~/.config/autostart), the XDG desktop folder, /etc as the system-wide folder and the login
// name of the effective user.
StartInputs startInputs();

// The running program's path (/proc/self/exe).
std::string executablePath();

// $HOME, else the home folder of the effective user.
std::string homeFolder();

// The login name of the effective user (getpwuid), else $USER, else the user id.
std::string logonUserName();

} // namespace festorin::platform
