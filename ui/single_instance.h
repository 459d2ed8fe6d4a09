#pragma once
// Only one instance of the program runs on the user's desktop. The program runs this check
// before it makes the main window; a second start brings the running instance's active window to
// the front and ends without showing anything.

#include "platform/instance_channel.h"

#include <QObject>
#include <QPointer>

class QWidget;

namespace festorin::ui {

class SingleInstance : public QObject {
  Q_OBJECT
public:
  // Runs the check at once; needs the QApplication. `activationToken` is this start's
  // (InstanceChannel::startActivationToken, read before the QApplication was made), for the
  // running instance to take the focus with.
  explicit SingleInstance(const QByteArray& activationToken, QObject* parent = nullptr);

  // Another instance runs and was asked to come to the front: this start must end without
  // showing a window.
  bool instanceFound() const { return instanceFound_; }

signals:
  // Asked by a later start, this instance brought `window` to the front, with the activation
  // token that start passed on (empty without one).
  void activated(QWidget* window, const QString& token);

private:
  void activateActiveWindow(const QString& token);

  platform::InstanceChannel channel_;
  QPointer<QWidget> lastActive_;
  bool instanceFound_ = false;
};

} // namespace festorin::ui
