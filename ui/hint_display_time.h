#pragma once
class QApplication;

namespace festorin::ui {

// Hints stay up this long unless a control sets a time of its own (Qt shows a hint for a time
// that depends on its length).
void setHintDisplayTime(QApplication& app, int milliseconds);

} // namespace festorin::ui
