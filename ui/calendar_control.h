#pragma once
// The control in Calendar1's place on the main window: a plain widget of the calendar's size
// until the month calendar joins the window.

#include <QWidget>

namespace festorin::ui {

using CalendarControl = QWidget;

} // namespace festorin::ui
