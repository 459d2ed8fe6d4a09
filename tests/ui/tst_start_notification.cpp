// The start's report as a desktop notification, sent to the test's notification service on a
// private session bus (the test runs under dbus-run-session).

#include "platform/desktop_notifier.h"
#include "tests/dbus/notification_service.h"
#include "tests/ui/test_program_folder.h"
#include "ui/dialogs.h"
#include "ui/main_window.h"

#include <QSignalSpy>
#include <QtTest>

using festorin::test::at;
using festorin::test::NotificationService;
using festorin::test::ProgramFolder;
using festorin::ui::MainWindow;

class TestStartNotification : public QObject {
  Q_OBJECT
private slots:
  void init() { festorin::ui::Dialogs::reset(); }

  // Monday 17 December 2001: one birthday today, two coming, past ones left out.
  void aStartSendsTodaysAndTheComingLinesAndItsActionCallsTheWindow() {
    NotificationService service({"body", "actions"});
    QVERIFY(service.registerService());
    ProgramFolder folder(at(2001, 12, 17, 10));
    folder.useFixtures(at(2001, 12, 16, 9));
    auto form = folder.start();
    QVERIFY(form);
    QSignalSpy chosen(form.get(), &MainWindow::notificationChosen);
    QTRY_COMPARE(service.received().size(), 1);
    const auto& got = service.received().front();
    QCOMPARE(got.summary, "Festorin");
    QCOMPARE(got.body, "Alles Gute zum Geburtstag Bernd Muster!\n"
                       "In 7 Tagen, am 24.12.2001, hat Dora Test Geburtstag.\n"
                       "In 16 Tagen, am 02.01.2002, hat Clara Probe 12.Hochzeitstag.");
    QCOMPARE(got.icon, "de.festorin.Festorin");
    QVERIFY(got.actions.contains("default"));
    service.invokeAction(got.id, "default");
    QTRY_COMPARE(chosen.count(), 1);
  }

  // Switched off in the settings, or a report without lines of today and the coming days: no
  // notification. A notification sent afterwards is the first the service gets.
  void noNotificationWhenSwitchedOffOrNothingComes_data() {
    QTest::addColumn<double>("day");
    QTest::addColumn<QByteArray>("options");
    QTest::newRow("switched off") << at(2001, 12, 17, 10) << QByteArray("Benachrichtigung=0\r\n");
    QTest::newRow("only past days") << at(2002, 1, 3, 10) << QByteArray();
  }

  void noNotificationWhenSwitchedOffOrNothingComes() {
    QFETCH(double, day);
    QFETCH(QByteArray, options);
    NotificationService service({"body"});
    QVERIFY(service.registerService());
    ProgramFolder folder(day);
    folder.useFixtures(day - 1, options);
    auto form = folder.start();
    QVERIFY(form);
    festorin::platform::DesktopNotifier marker;
    marker.send("Festorin", "Markierung", false);
    QTRY_COMPARE(service.received().size(), 1);
    QCOMPARE(service.received().front().body, "Markierung");
  }
};

QTEST_MAIN(TestStartNotification)
#include "tst_start_notification.moc"
