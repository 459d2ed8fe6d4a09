// The notification service for the terminal program's test: serves the private session bus,
// writes "ready" to standard output once it holds the name, and appends every notification it
// gets to the file given: application, icon, summary, actions, then the body and a line "--".
// Called as: notification_service_tool <record file>

#include "tests/dbus/notification_service.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdio>

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  if (argc != 2)
    return 2;
  festorin::test::NotificationService service({"body"});
  if (!service.registerService()) {
    std::fprintf(stderr, "notification_service_tool: the bus refused the name\n");
    return 1;
  }
  const QString recordPath = QString::fromLocal8Bit(argv[1]);
  QObject::connect(&service, &festorin::test::NotificationService::notified, [&] {
    const festorin::test::ReceivedNotification& got = service.received().back();
    QFile record(recordPath);
    if (!record.open(QIODevice::Append))
      QCoreApplication::exit(1);
    record.write((got.appName + "\n" + got.icon + "\n" + got.summary + "\n" +
                  got.actions.join(',') + "\n" + got.body + "\n--\n")
                     .toUtf8());
  });
  std::printf("ready\n");
  std::fflush(stdout);
  return QCoreApplication::exec();
}
