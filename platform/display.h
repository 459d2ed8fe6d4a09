#pragma once
#include <string>

namespace festorin::platform {

// Whether a window system can be reached. Qt aborts when it cannot connect to one, so the
// program asks first and explains on stderr. `why` names what is missing.
bool displayAvailable(std::string& why);

} // namespace festorin::platform
