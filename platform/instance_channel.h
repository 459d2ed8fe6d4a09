#pragma once
// How a start finds the program already running on the same user's desktop: a local socket
// in the user's private runtime folder, named after "FestorinProgramm", the user and the
// desktop.

#include <QObject>
#include <QString>

class QLocalServer;
class QLocalSocket;

namespace festorin::platform {

class InstanceChannel : public QObject {
  Q_OBJECT
public:
  explicit InstanceChannel(QObject* parent = nullptr);

  // The socket for this user and desktop: the Wayland display when there is one, else the X
  // display without its screen number, so all screens of one display count as one desktop.
  static QString socketPath();

  // The activation token the desktop gave this start (XDG_ACTIVATION_TOKEN on Wayland, else
  // the startup id DESKTOP_STARTUP_ID); empty without one. To be read before the QApplication
  // is made: Qt's X11 client takes DESKTOP_STARTUP_ID out of the environment.
  static QByteArray startActivationToken();

  // True when another instance answers; it has been asked to come to the front and given
  // `activationToken`, so that the desktop lets it take the focus. Otherwise
  // this instance takes the socket (removing one left by a crashed instance) and from then on
  // is the one later starts find. Starts at the same moment take turns under a lock file, so
  // exactly one of them ends up running.
  bool findRunningInstance(const QByteArray& activationToken);

signals:
  // A later start asked this instance to come to the front; `token` is the desktop's
  // activation token it passed on, empty when it had none (older versions send none).
  void activationRequested(const QString& token);

private:
  void listen(const QString& path);
  void readRequest(QLocalSocket* peer);

  QLocalServer* server_ = nullptr;
};

} // namespace festorin::platform
