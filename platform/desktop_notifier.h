#pragma once
// Desktop notifications over the session bus (org.freedesktop.Notifications): sends one with the
// program's icon and, for a running window, a default action that brings it to the front.

#include "core/notification.h"

#include <QObject>
#include <QString>

namespace festorin::platform {

class DesktopNotifier : public QObject {
  Q_OBJECT
public:
  explicit DesktopNotifier(QObject* parent = nullptr);

  // Asks the notification service without waiting for it; ends in sent() or failed(). With
  // `withAction` the notification's default action is reported by activated().
  void send(const QString& summary, const QString& body, bool withAction);

signals:
  void sent();
  void failed(const QString& reason);
  // The user chose the notification.
  void activated();

private slots:
  // Connected by name: the bus delivers the service's signal to a slot.
  void actionInvoked(uint id, const QString& actionKey);

private:
  void notify(const QString& summary, const QString& body, bool markup, bool withAction);

  uint id_ = 0;
};

// For a terminal command: sends and waits for the answer (a QCoreApplication is made when the
// process has none).
class BlockingNotificationSender : public NotificationSender {
public:
  std::optional<std::string> send(std::string_view summary, std::string_view body) override;
};

} // namespace festorin::platform
