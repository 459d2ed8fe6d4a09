#pragma once
// The Windows font families the layout and the stored settings name, drawn on Linux with
// installed faces of the same widths (fonts-liberation), whatever else is installed.

#include <QFont>
#include <QString>

namespace festorin::platform {

// The installed face that draws `family`; a family without a stand-in is returned as it is.
QString installedFamily(const QString& family);

// A font of `family` that keeps that name and draws with its installed face.
QFont windowsFont(const QString& family);

} // namespace festorin::platform
