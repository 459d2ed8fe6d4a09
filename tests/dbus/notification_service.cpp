/*
 * Answers notification calls arriving over the session bus from memory alone. registerService has
 * to succeed before a client can reach the object; from then on Notify stores each call and hands
 * out an id, and invokeAction broadcasts a signal naming such an id.
 */
#include "tests/dbus/notification_service.h"

#include <QDBusMessage>

namespace festorin::test {
namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kConnection = QStringLiteral("festorin-test-notification-service");

} // namespace

NotificationService::NotificationService(QStringList capabilities, QObject* parent)
    : QObject(parent),
      connection_(QDBusConnection::connectToBus(QDBusConnection::SessionBus, kConnection)),
      capabilities_(std::move(capabilities)) {}

NotificationService::~NotificationService() {
  connection_.unregisterObject(kPath);
  connection_.unregisterService(kService);
  // Only drops the name: the connection itself closes once connection_, which still refers to it,
  // is destroyed.
  QDBusConnection::disconnectFromBus(kConnection);
}

bool NotificationService::registerService() {
  // The object is in place before the name is taken, so a client that sees the name finds
  // something to call.
  return connection_.isConnected() &&
         connection_.registerObject(kPath, this, QDBusConnection::ExportAllSlots) &&
         connection_.registerService(kService);
}

void NotificationService::invokeAction(uint id, const QString& actionKey) {
  QDBusMessage signal =
      QDBusMessage::createSignal(kPath, kService, QStringLiteral("ActionInvoked"));
  signal << id << actionKey;
  connection_.send(signal);
}

QStringList NotificationService::GetCapabilities() {
  return capabilities_;
}

uint NotificationService::Notify(const QString& appName, uint, const QString& appIcon,
                                 const QString& summary, const QString& body,
                                 const QStringList& actions, const QVariantMap& hints, int) {
  // The size is read before appending, so ids run 41, 42, 43; the replaced id is ignored and a
  // replacement becomes a new entry.
  const uint id = static_cast<uint>(received_.size()) + 41;
  received_.append({id, appName, appIcon, summary, body, actions, hints});
  emit notified();
  return id;
}

void NotificationService::CloseNotification(uint) {}

} // namespace festorin::test
