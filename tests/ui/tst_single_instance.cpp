// The single-instance check between real processes: the probe program runs it as the program
// does at start and reports what it found.

#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QtTest>
#include <csignal>
#include <memory>
#include <unistd.h>

namespace {

struct Desktop {
  Desktop(const QString& display, const QString& wayland = {})
      : display(display), wayland(wayland) {}
  QString display;
  QString wayland;
};

// One probe process that lives as long as this object: the constructor starts it and the
// destructor kills it. A test keeps its first probe in scope while later ones start, since they
// can find it just as long as it runs.
class Probe {
public:
  // `asNobody`: started as the user nobody instead of the user running the test; `extra` is
  // added to its environment.
  Probe(const QString& runtimeFolder, const Desktop& desktop, const QString& mode = {},
        bool asNobody = false, const QMap<QString, QString>& extra = {}) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Tokens inherited from the desktop that started the test would appear behind `token=` in the
    // reported lines and break the comparisons.
    env.remove("XDG_ACTIVATION_TOKEN");
    env.remove("DESKTOP_STARTUP_ID");
    env.insert("XDG_RUNTIME_DIR", runtimeFolder);
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("DISPLAY", desktop.display);
    if (desktop.wayland.isEmpty())
      env.remove("WAYLAND_DISPLAY");
    else
      env.insert("WAYLAND_DISPLAY", desktop.wayland);
    // Added last so that it can replace the values above: startupIdSurvivesTheX11Client turns
    // `offscreen` into `xcb` this way.
    for (auto it = extra.begin(); it != extra.end(); ++it)
      env.insert(it.key(), it.value());
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    if (asNobody) {
      env.insert("HOME", "/tmp");
      // QProcess holds its own copy of the environment, so the changed HOME has to be set again.
      process.setProcessEnvironment(env);
      // Runs in the child between fork and exec. The group must change first, because after setuid
      // the process no longer has the right to change it. On failure _exit ends the child with 99,
      // without running the cleanup handlers inherited from the test process.
      process.setChildProcessModifier([] {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
          ::_exit(99);
      });
    }
    process.start(INSTANCE_PROBE, mode.isEmpty() ? QStringList() : QStringList{mode});
  }
  ~Probe() {
    process.kill();
    process.waitForFinished();
  }

  // The next line the probe reports, or empty after a timeout.
  QString nextLine(int timeoutMs = 10000) {
    // One deadline covers the whole wait, so output arriving in pieces does not extend it. A
    // failed wait ends the loop early just when the process has gone; a probe that ends without a
    // word thus gives an empty line at once instead of after ten seconds.
    QDeadlineTimer deadline(timeoutMs);
    while (!process.canReadLine() && !deadline.hasExpired())
      if (!process.waitForReadyRead(int(deadline.remainingTime())) &&
          process.state() == QProcess::NotRunning)
        break;
    return QString::fromUtf8(process.readLine()).trimmed();
  }

  QProcess process;
};

} // namespace

class TestSingleInstance : public QObject {
  Q_OBJECT
private:
  // A new folder for each test function and each data row, so that no instance left from one can
  // be found by the next. The probes are locals of the tests and end before init() replaces the
  // folder.
  std::unique_ptr<QTemporaryDir> runtime;
  QString folder() const { return runtime->path(); }

private slots:
  void init() { runtime = std::make_unique<QTemporaryDir>(); }

  void secondStartEndsAndFirstComesToFront_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("expected");
    QTest::newRow("main window minimised") << "minimized"
                                           << "activated main main=normal active=main token=";
    QTest::newRow("modal dialog open, program minimised")
        << "dialog"
        << "activated dialog main=normal active=dialog token=";
  }
  void secondStartEndsAndFirstComesToFront() {
    QFETCH(QString, mode);
    QFETCH(QString, expected);
    Probe first(folder(), {":91"}, mode);
    QVERIFY(first.nextLine().startsWith("primary "));
    // Two rounds show that the running instance still answers after it has been called once.
    for (int start = 0; start < 2; ++start) {
      Probe second(folder(), {":91"});
      QCOMPARE(second.nextLine(), QString("found windows=0"));
      QVERIFY(second.process.waitForFinished());
      QCOMPARE(second.process.exitCode(), 0);
      QCOMPARE(first.nextLine(), expected);
    }
  }

  // The desktop's activation token of the later start reaches the running one, which needs it
  // on Wayland to take the focus.
  void activationTokenIsPassedOn_data() {
    QTest::addColumn<QString>("wayland");
    QTest::addColumn<QString>("startupId");
    QTest::addColumn<QString>("expected");
    QTest::newRow("Wayland token") << "gnome-shell/Festorin/2041-7-host_TIME123"
                                   << ""
                                   << "gnome-shell/Festorin/2041-7-host_TIME123";
    QTest::newRow("Wayland token before the startup id") << "kwin-42"
                                                         << "x11-id_TIME9"
                                                         << "kwin-42";
    QTest::newRow("X11 startup id") << ""
                                    << "x11-id_TIME9"
                                    << "x11-id_TIME9";
    // The value holds a tab. The running instance is still activated, but with an empty token.
    QTest::newRow("a token with a control character is not passed on") << "two\twords"
                                                                       << ""
                                                                       << "";
  }
  void activationTokenIsPassedOn() {
    QFETCH(QString, wayland);
    QFETCH(QString, startupId);
    QFETCH(QString, expected);
    Probe first(folder(), {":91"});
    QVERIFY(first.nextLine().startsWith("primary "));
    QMap<QString, QString> tokens;
    if (!wayland.isEmpty())
      tokens.insert("XDG_ACTIVATION_TOKEN", wayland);
    if (!startupId.isEmpty())
      tokens.insert("DESKTOP_STARTUP_ID", startupId);
    Probe second(folder(), {":91"}, {}, false, tokens);
    QCOMPARE(second.nextLine(), QString("found windows=0"));
    QCOMPARE(first.nextLine(), "activated main main=normal active=main token=" + expected);
  }

  // Qt's X11 client takes the startup id out of the environment when it connects: the start
  // must have read it before.
  void startupIdSurvivesTheX11Client() {
    if (QStandardPaths::findExecutable("Xvfb").isEmpty())
      QSKIP("Xvfb is not installed");
    // Xvfb writes its display number once it takes connections.
    QTemporaryFile displayFile;
    // The temporary file gets its name on open(), so this comes before fileName() is used.
    QVERIFY(displayFile.open());
    const auto displayNumber = [path = displayFile.fileName()] {
      QFile file(path);
      return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    QProcess xvfb;
    xvfb.setStandardOutputFile(displayFile.fileName());
    xvfb.start("Xvfb", {"-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "640x480x24"});
    // The line end tells that the number is complete: reading `1` of `12` too early would give
    // display :1 instead of :12.
    QTRY_VERIFY_WITH_TIMEOUT(displayNumber().endsWith('\n'), 10000);
    const QString display = ":" + QString::fromLatin1(displayNumber()).trimmed();
    const QMap<QString, QString> x11{{"QT_QPA_PLATFORM", "xcb"}};
    Probe first(folder(), {display}, {}, false, x11);
    QVERIFY(first.nextLine().startsWith("primary "));
    QMap<QString, QString> withId = x11;
    withId.insert("DESKTOP_STARTUP_ID", "x11-id_TIME9");
    Probe second(folder(), {display}, {}, false, withId);
    QCOMPARE(second.nextLine(), QString("found windows=0"));
    const QString line = first.nextLine();
    QVERIFY2(line.startsWith("activated main ") && line.endsWith(" token=x11-id_TIME9"),
             qPrintable(line));
    xvfb.terminate();
    xvfb.waitForFinished();
  }

  // Requests as earlier versions send them, and ones no version sends.
  void requestsOfOtherVersions() {
    Probe first(folder(), {":91"});
    const QString line = first.nextLine();
    QVERIFY(line.startsWith("primary "));
    // Sends one request over a connection of its own. mid(8) drops the eight characters of
    // `primary ` from the probe's report and leaves the socket's name.
    const auto send = [socket = line.mid(8)](const QByteArray& request) {
      QLocalSocket peer;
      peer.connectToServer(socket);
      QVERIFY(peer.waitForConnected(5000));
      peer.write(request);
      QVERIFY(peer.waitForBytesWritten(5000));
      peer.disconnectFromServer();
    };
    send("activate\n");
    QCOMPARE(first.nextLine(), QString("activated main main=normal active=main token="));
    // Lines a later version may add are passed over.
    send("activate\nscreen 2\ntoken abc\n");
    QCOMPARE(first.nextLine(), QString("activated main main=normal active=main token=abc"));
    // Neither of these is a request; the next real one is still answered.
    send("hello\n");
    // No report may come for `hello` or for the request with the 8192-character line. Had one been
    // accepted, the next line read would be its activation with an empty token, not the one with
    // `after`.
    send("activate\n" + QByteArray(8192, 'x') + "\n");
    send("activate\ntoken after\n");
    QCOMPARE(first.nextLine(), QString("activated main main=normal active=main token=after"));
  }

  void desktopIdentity_data() {
    QTest::addColumn<QString>("displayA");
    QTest::addColumn<QString>("waylandA");
    QTest::addColumn<QString>("displayB");
    QTest::addColumn<QString>("waylandB");
    QTest::addColumn<bool>("secondFindsFirst");
    QTest::newRow("same display") << ":91"
                                  << ""
                                  << ":91"
                                  << "" << true;
    // :91.1 differs just in the screen number behind the dot, which does not count.
    QTest::newRow("other screen of the same display") << ":91"
                                                      << ""
                                                      << ":91.1"
                                                      << "" << true;
    QTest::newRow("other display") << ":91"
                                   << ""
                                   << ":92"
                                   << "" << false;
    // :9 is the beginning of :91, so a comparison by prefix would wrongly match.
    QTest::newRow("display with a similar name") << ":9"
                                                 << ""
                                                 << ":91"
                                                 << "" << false;
    QTest::newRow("remote display") << "host:91"
                                    << ""
                                    << ":91"
                                    << "" << false;
    // When Wayland names are given, they decide: different X displays still meet here, and in the
    // next row the same display does not.
    QTest::newRow("same Wayland session") << ":91"
                                          << "wayland-1"
                                          << ":92"
                                          << "wayland-1" << true;
    QTest::newRow("other Wayland session") << ":91"
                                           << "wayland-1"
                                           << ":91"
                                           << "wayland-2" << false;
  }
  void desktopIdentity() {
    QFETCH(QString, displayA);
    QFETCH(QString, waylandA);
    QFETCH(QString, displayB);
    QFETCH(QString, waylandB);
    QFETCH(bool, secondFindsFirst);
    Probe first(folder(), {displayA, waylandA});
    QVERIFY(first.nextLine().startsWith("primary "));
    Probe second(folder(), {displayB, waylandB});
    QCOMPARE(second.nextLine().startsWith("found"), secondFindsFirst);
  }

  // Even with the first user's runtime folder in its environment (as after su), another
  // user's start does not find the first user's instance.
  void otherUsersInstanceDoesNotCount() {
    if (::geteuid() != 0)
      QSKIP("needs root to start a probe as another user");
    Probe first(folder(), {":91"});
    QVERIFY(first.nextLine().startsWith("primary "));
    Probe other(folder(), {":91"}, {}, true);
    const QString line = other.nextLine();
    // No line and a non-zero exit code mean that the probe never got to its check, as when the
    // change of user ended with 99; this says nothing about the instance found.
    if (line.isEmpty() && other.process.exitCode() != 0)
      QSKIP("the probe cannot run as user nobody from this build folder");
    QVERIFY2(line.startsWith("primary "), qPrintable(line));
  }

  void socketOfAKilledInstanceDoesNotStopTheNextStart() {
    QString socket;
    {
      Probe crashed(folder(), {":91"});
      const QString line = crashed.nextLine();
      QVERIFY(line.startsWith("primary "));
      socket = line.mid(8);
      ::kill(pid_t(crashed.process.processId()), SIGKILL);
      // SIGKILL leaves the instance no chance to remove its socket. The wait makes sure it is dead
      // before the next start looks for it.
      QVERIFY(crashed.process.waitForFinished());
    }
    QVERIFY2(QFileInfo::exists(socket), "the killed instance should have left its socket");
    Probe next(folder(), {":91"});
    QVERIFY(next.nextLine().startsWith("primary "));
    // A third start must find the second, which shows that the new primary can really be reached
    // and did not just get past the old socket.
    Probe after(folder(), {":91"});
    QVERIFY(after.nextLine().startsWith("found"));
  }

  void simultaneousStartsMakeExactlyOnePrimary() {
    // The constructor does not wait for the probe's report, so the eight starts can overlap. The
    // vector keeps the probes until the counts are done, because a primary that ended early would
    // leave room for another. unique_ptr is needed since a Probe can be neither copied nor moved.
    std::vector<std::unique_ptr<Probe>> probes;
    for (int i = 0; i < 8; ++i)
      probes.push_back(std::make_unique<Probe>(folder(), Desktop{":91"}));
    int primaries = 0;
    int found = 0;
    for (auto& probe : probes) {
      const QString line = probe->nextLine();
      primaries += line.startsWith("primary ");
      found += line.startsWith("found");
    }
    QCOMPARE(primaries, 1);
    // 1 + 7 = 8 accounts for each probe, so none timed out or reported anything else.
    QCOMPARE(found, 7);
  }
};

QTEST_MAIN(TestSingleInstance)
#include "tst_single_instance.moc"
