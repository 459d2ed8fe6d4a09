#pragma once

#include "core/desktop_entry.h"

#include <QString>
#include <optional>

namespace festorin::platform {

// The desktop entry in a regular file; nullopt when it cannot be read, is too large to be one
// or is not well formed.
std::optional<DesktopEntry> readDesktopEntryFile(const QString& file);

} // namespace festorin::platform
