#pragma once
// The program's start links: desktop entries in the autostart folder and on the desktop that
// start the program itself. A link is recognised by the program its Exec= line starts,
// whatever the file is called, so links made by hand are found too.

#include <QString>
#include <functional>

namespace festorin::platform {

// File name of the links the program creates.
inline constexpr char kStartLinkFileName[] = "Festorin.desktop";

// The name (without folder) of the first *.desktop file in `folder`, in the order the file
// system lists them, whose Exec= program begins with `programPath`, ignoring case; empty when
// there is none. Malformed files, hidden (deleted) entries and entries of other types are
// passed over. `examining`, when given, is told each file name before it is read.
QString findStartLink(const QString& folder, const QString& programPath,
                      const std::function<void(const QString& fileName)>& examining = {});

// Writes `folder`/Festorin.desktop (creating the folder, replacing an existing file) that
// starts `programPath`, with the argument "?" when `withParameter` is set and with
// "--folder `dataFolder`" when that is not empty. True when the file was written completely.
bool createStartLink(const QString& folder, const QString& programPath, bool withParameter,
                     const QString& dataFolder = {});

// Deletes the link `fileName` that findStartLink found in `folder`. True when it is gone.
bool deleteStartLink(const QString& folder, const QString& fileName);

} // namespace festorin::platform
