/*
 * Sends a notification in two asynchronous D-Bus calls: send() asks the service for its
 * capabilities, and the reply leads to notify(), which escapes the body to suit and makes the
 * Notify call. The id in the second reply is kept in id_, with which actionInvoked() compares
 * incoming signals. The blocking sender takes the same path inside a local event loop until sent()
 * or failed() arrives.
 */
#include "platform/desktop_notifier.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QEventLoop>
#include <QStringList>
#include <QVariantMap>

#include <memory>

namespace festorin::platform {
namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kDefaultAction = QStringLiteral("default");
// The name of the program's icon and of its desktop entry.
const QString kApplicationId = QStringLiteral(FESTORIN_APP_ID);
// A service that does not answer within this time counts as none.
constexpr int kAnswerTimeoutMs = 5000;

QString noServiceText() {
  return QStringLiteral("keine Benachrichtigung gesendet: kein Benachrichtigungsdienst "
                        "antwortet (org.freedesktop.Notifications)");
}

// The service's bus name is also the name of its interface, hence kService twice.
QDBusMessage serviceCall(const QString& method) {
  return QDBusMessage::createMethodCall(kService, kPath, kService, method);
}

} // namespace

DesktopNotifier::DesktopNotifier(QObject* parent) : QObject(parent) {
  QDBusConnection::sessionBus().connect(kService, kPath, kService, QStringLiteral("ActionInvoked"),
                                        this, SLOT(actionInvoked(uint, QString)));
}

void DesktopNotifier::send(const QString& summary, const QString& body, bool withAction) {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) {
    // This failure is emitted before send() returns, so a caller must have connected to failed()
    // by then.
    emit failed(QStringLiteral("keine Benachrichtigung gesendet: keine D-Bus-Sitzung"));
    return;
  }
  // A service that reads markup must get the body's "<" and "&" as entities; one that does not
  // would show them.
  auto* watcher = new QDBusPendingCallWatcher(
      bus.asyncCall(serviceCall(QStringLiteral("GetCapabilities")), kAnswerTimeoutMs), this);
  // The texts are captured by value because the reply arrives after send() has returned. With this
  // object as context, no reply is handled once the notifier is gone.
  connect(watcher, &QDBusPendingCallWatcher::finished, this,
          [this, summary, body, withAction](QDBusPendingCallWatcher* call) {
            call->deleteLater();
            const QDBusPendingReply<QStringList> reply = *call;
            if (reply.isError()) {
              emit failed(noServiceText());
              return;
            }
            notify(summary, body, reply.value().contains(QStringLiteral("body-markup")),
                   withAction);
          });
}

void DesktopNotifier::notify(const QString& summary, const QString& body, bool markup,
                             bool withAction) {
  QDBusMessage message = serviceCall(QStringLiteral("Notify"));
  const QStringList actions =
      withAction ? QStringList{kDefaultAction, QStringLiteral("Anzeigen")} : QStringList{};
  const QVariantMap hints{{QStringLiteral("desktop-entry"), kApplicationId}};
  // Order and types follow the signature of Notify: uint 0 replaces no earlier notification, and
  // int -1 leaves the expiry time to the service.
  message << QStringLiteral("Festorin") << uint(0) << kApplicationId << summary
          << (markup ? body.toHtmlEscaped() : body) << actions << hints << int(-1);
  auto* watcher = new QDBusPendingCallWatcher(
      QDBusConnection::sessionBus().asyncCall(message, kAnswerTimeoutMs), this);
  connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* call) {
    call->deleteLater();
    const QDBusPendingReply<uint> reply = *call;
    if (reply.isError()) {
      emit failed(noServiceText());
      return;
    }
    // A later notification overwrites the id, so choosing an earlier one is no longer reported.
    id_ = reply.value();
    emit sent();
  });
}

void DesktopNotifier::actionInvoked(uint id, const QString& actionKey) {
  // The signal can also concern other programs' notifications; an id_ of 0 means that no Notify
  // call has succeeded yet.
  if (id_ != 0 && id == id_ && actionKey == kDefaultAction)
    emit activated();
}

std::optional<std::string> BlockingNotificationSender::send(std::string_view summary,
                                                            std::string_view body) {
  // QCoreApplication refers to argc and argv for as long as it lives, so they must outlast it.
  static int argc = 1;
  static char name[] = "festorin";
  static char* argv[] = {name, nullptr};
  std::unique_ptr<QCoreApplication> application;
  if (!QCoreApplication::instance())
    application = std::make_unique<QCoreApplication>(argc, argv);

  DesktopNotifier notifier;
  QEventLoop loop;
  bool done = false;
  std::optional<std::string> failure;
  QObject::connect(&notifier, &DesktopNotifier::sent, &loop, [&] {
    done = true;
    loop.quit();
  });
  QObject::connect(&notifier, &DesktopNotifier::failed, &loop, [&](const QString& reason) {
    failure = reason.toStdString();
    done = true;
    loop.quit();
  });
  notifier.send(QString::fromUtf8(summary.data(), qsizetype(summary.size())),
                QString::fromUtf8(body.data(), qsizetype(body.size())), false);
  // Without a session bus, failed() has already fired inside send(), where quit() had no running
  // loop to end; exec() would then wait for ever.
  if (!done)
    loop.exec();
  return failure;
}

} // namespace festorin::platform
