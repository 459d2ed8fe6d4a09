#pragma once
#include <QIcon>

namespace festorin::ui {

// The program's icon in every size it is drawn in, for the application and its windows.
QIcon programIcon();

} // namespace festorin::ui
