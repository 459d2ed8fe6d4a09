// Desktop notifications against a notification service of the test's own, on a private session
// bus (the test runs under dbus-run-session).

#include "platform/desktop_notifier.h"
#include "tests/dbus/notification_service.h"

#include <QSignalSpy>
#include <QTest>

using festorin::platform::BlockingNotificationSender;
using festorin::platform::DesktopNotifier;
using festorin::test::NotificationService;

// Qt Test runs the private slots as test functions, and the _data slot supplies the rows for the
// function of the same name. Each function makes its own notifier or sender and, where it needs
// one, its own service, so nothing is carried over in members.
class TestDesktopNotifier : public QObject {
  Q_OBJECT
private slots:
  void sendsTheNotificationAndReportsItsDefaultAction();
  void bodyIsEscapedOnlyForAServiceThatReadsMarkup_data();
  void bodyIsEscapedOnlyForAServiceThatReadsMarkup();
  void withoutAServiceNothingIsSent();
  void terminalSenderWaitsForTheAnswer();
};

void TestDesktopNotifier::sendsTheNotificationAndReportsItsDefaultAction() {
  NotificationService service({"body", "actions"});
  QVERIFY(service.registerService());
  DesktopNotifier notifier;
  // The spies are attached before send(), as a spy records only signals emitted after its
  // creation.
  QSignalSpy sent(&notifier, &DesktopNotifier::sent);
  QSignalSpy activated(&notifier, &DesktopNotifier::activated);
  notifier.send("Festorin", "Alles Gute zum Geburtstag Anna!\nIn 2 Tagen, am 03.01.2002", true);
  // The answer comes over the bus, so this runs the event loop until the signal arrives or the
  // time is up.
  QTRY_COMPARE(sent.count(), 1);

  QCOMPARE(service.received().size(), 1);
  const auto& got = service.received().front();
  QCOMPARE(got.summary, "Festorin");
  QCOMPARE(got.body, "Alles Gute zum Geburtstag Anna!\nIn 2 Tagen, am 03.01.2002");
  QCOMPARE(got.icon, "de.festorin.Festorin");
  QCOMPARE(got.hints.value("desktop-entry").toString(), "de.festorin.Festorin");
  QCOMPARE(got.actions.size(), 2); // key and label
  QCOMPARE(got.actions.front(), "default");

  // Another notification's action and another action of this one are not the program's. The
  // service's signals come before its answer to a later call.
  service.invokeAction(got.id + 100, "default");
  service.invokeAction(got.id, "other");
  // This second send acts as a barrier: once its sent signal is in, both foreign actions have been
  // delivered, and a count of 0 for activated means they were ignored rather than still under way.
  notifier.send("Festorin", "Zweite", true);
  QTRY_COMPARE(sent.count(), 2);
  QCOMPARE(activated.count(), 0);
  // Uses the id of the latest notification, the one whose default action must be reported.
  service.invokeAction(service.received().back().id, "default");
  QTRY_COMPARE(activated.count(), 1);
}

void TestDesktopNotifier::bodyIsEscapedOnlyForAServiceThatReadsMarkup_data() {
  QTest::addColumn<QStringList>("capabilities");
  QTest::addColumn<QString>("body");
  // Without "body-markup" the service shows the body literally, so escaping would put "&amp;"
  // before the user's eyes.
  QTest::newRow("plain") << QStringList{"body"} << "Max & Moritz <Muster>";
  QTest::newRow("markup") << QStringList{"body", "body-markup"}
                          << "Max &amp; Moritz &lt;Muster&gt;";
}

void TestDesktopNotifier::bodyIsEscapedOnlyForAServiceThatReadsMarkup() {
  QFETCH(QStringList, capabilities);
  QFETCH(QString, body);
  NotificationService service(capabilities);
  QVERIFY(service.registerService());
  DesktopNotifier notifier;
  QSignalSpy sent(&notifier, &DesktopNotifier::sent);
  notifier.send("Festorin", "Max & Moritz <Muster>", false);
  QTRY_COMPARE(sent.count(), 1);
  QCOMPARE(service.received().front().body, body);
  // The false passed to send() leaves the default action out.
  QVERIFY(service.received().front().actions.isEmpty());
}

void TestDesktopNotifier::withoutAServiceNothingIsSent() {
  DesktopNotifier notifier;
  QSignalSpy sent(&notifier, &DesktopNotifier::sent);
  QSignalSpy failed(&notifier, &DesktopNotifier::failed);
  notifier.send("Festorin", "Text", true);
  QTRY_COMPARE(failed.count(), 1);
  QVERIFY(failed.front().front().toString().contains("kein Benachrichtigungsdienst"));
  QCOMPARE(sent.count(), 0);
}

void TestDesktopNotifier::terminalSenderWaitsForTheAnswer() {
  BlockingNotificationSender sender;
  // The result is an error text, or nullopt on success; here no service has been registered yet.
  const auto none = sender.send("Festorin", "Text");
  QVERIFY(none.has_value());
  QVERIFY(none->find("kein Benachrichtigungsdienst") != std::string::npos);

  NotificationService service({"body"});
  QVERIFY(service.registerService());
  // The same sender is used again, so its earlier failure must not stick once a service is there.
  QCOMPARE(sender.send("Festorin", "Anna\nBernd"), std::nullopt);
  QCOMPARE(service.received().size(), 1);
  QCOMPARE(service.received().front().body, "Anna\nBernd");
}

// Creates a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(TestDesktopNotifier)
#include "tst_desktop_notifier.moc"
