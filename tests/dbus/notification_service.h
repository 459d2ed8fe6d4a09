#pragma once
// A notification service for tests: takes org.freedesktop.Notifications on a bus connection of
// its own, records every notification it is sent and can report a chosen action.

#include <QDBusConnection>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

namespace festorin::test {

struct ReceivedNotification {
  uint id = 0;
  QString appName;
  QString icon;
  QString summary;
  QString body;
  QStringList actions;
  QVariantMap hints;
};

class NotificationService : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
  explicit NotificationService(QStringList capabilities, QObject* parent = nullptr);
  ~NotificationService() override;

  // False when the session bus is missing or the name is taken.
  bool registerService();
  const QList<ReceivedNotification>& received() const { return received_; }
  // What a user's click on the notification's action sends.
  void invokeAction(uint id, const QString& actionKey);

signals:
  void notified();

public slots:
  QStringList GetCapabilities();
  uint Notify(const QString& appName, uint replacesId, const QString& appIcon,
              const QString& summary, const QString& body, const QStringList& actions,
              const QVariantMap& hints, int expireTimeout);
  void CloseNotification(uint id);

private:
  QDBusConnection connection_;
  QStringList capabilities_;
  QList<ReceivedNotification> received_;
};

} // namespace festorin::test
