#pragma once
// postStartTimer of the main window: the post-start command, run once after the start's delay, and
// the same run from the options dialog's test button.

#include <QObject>
#include <QTimer>

class QWidget;

namespace festorin {
struct Settings;
struct StartDecision;
} // namespace festorin

namespace festorin::ui {

class PostStartCommand : public QObject {
  Q_OBJECT
public:
  // The settings are the main window's and outlive this object; postStartCommand is read when the
  // command runs, not when the timer is armed.
  explicit PostStartCommand(const Settings& settings, QObject* parent = nullptr);

  QTimer* postStartTimer() { return &timer_; }

  // Arms postStartTimer once, as the start decided.
  void arm(const StartDecision& decision);

  // Disarms postStartTimer (a waiting command is cancelled), then opens the command:
  // postStartCommand when the sender is postStartTimer, else `commandField` (the text of the test
  // button's field), after an error box when no file of that name exists. Opened without
  // parameters; a command that cannot be opened fails silently.
  void runCommand(QObject* sender, const QString& commandField = {},
                  QWidget* dialogParent = nullptr);

private:
  const Settings& settings_;
  QTimer timer_; // a child of this, found by its name among the window's objects
};

// The test button's message for a command that names no existing file.
QString notFoundMessage(const QString& command);

} // namespace festorin::ui
