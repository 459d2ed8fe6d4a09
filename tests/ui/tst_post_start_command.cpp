/*
 * Checks when PostStartCommand opens a command and when it tells the user of a missing file. Each
 * test builds settings, arms the timer with a StartDecision or calls runCommand directly, then
 * reads what reached the FakeShell and what Dialogs recorded. A button as sender brings a message
 * for a missing file. Dialogs keeps messages and queued answers in shared state, so init() clears
 * it before each test.
 */
#include "core/settings.h"
#include "core/start_policy.h"
#include "platform/shell.h"
#include "ui/dialogs.h"
#include "ui/post_start_command.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using festorin::Settings;
using festorin::StartDecision;
using festorin::platform::FakeShell;
using festorin::platform::ShellRequest;
using festorin::ui::Dialogs;
using festorin::ui::PostStartCommand;

namespace {

StartDecision armedAfter(int ms) {
  StartDecision d;
  d.armTimer = true;
  d.timerIntervalMs = ms;
  return d;
}

ShellRequest opened(const QString& target) {
  return {ShellRequest::Kind::Open, target, {}};
}

} // namespace

class TestPostStartCommand : public QObject {
  Q_OBJECT
private slots:
  void init() { Dialogs::reset(); }

  void timerOpensTheCommandOfTheSettingsWhenItFires() {
    FakeShell shell;
    Settings settings;
    settings.postStartCommand = "/usr/bin/alt";
    PostStartCommand command(settings);
    command.arm(armedAfter(20));
    // The setting changes after arming but before the event loop runs, so the timer cannot have
    // fired yet. The request must name the new path: the command is read on firing, not on arming.
    settings.postStartCommand = "/opt/neu programm";
    QTRY_COMPARE(shell.requests().size(), std::size_t(1));
    QCOMPARE(shell.requests()[0], opened("/opt/neu programm"));
    QVERIFY(!command.postStartTimer()->isActive());
    // Three times the 20 ms interval: a repeating timer would have added more requests by then.
    QTest::qWait(60);
    QCOMPARE(shell.requests().size(), std::size_t(1)); // fires once
    QVERIFY(Dialogs::shownMessages().empty());
  }

  void unarmedTimerAndEmptyCommandOpenNothing() {
    FakeShell shell;
    Settings settings;
    PostStartCommand command(settings);
    command.arm(StartDecision{});
    QVERIFY(!command.postStartTimer()->isActive());
    command.runCommand(command.postStartTimer()); // as the start does at once
    QVERIFY(shell.requests().empty());
  }

  // The test button names a missing file, is told so, and the command is still opened; a
  // command still waiting is cancelled.
  void testButtonWarnsOfAMissingFileAndStillOpensIt() {
    FakeShell shell;
    Settings settings;
    settings.postStartCommand = "/usr/bin/true";
    PostStartCommand command(settings);
    command.arm(armedAfter(30));
    QPushButton button15;
    Dialogs::pushAnswer(QMessageBox::Ok);
    command.runCommand(&button15, "/kein/solches programm");
    QVERIFY(!command.postStartTimer()->isActive());
    QCOMPARE(Dialogs::shownMessages().size(), std::size_t(1));
    QCOMPARE(Dialogs::shownMessages()[0].kind, festorin::ui::MessageKind::Error);
    QCOMPARE(Dialogs::shownMessages()[0].text,
             QString("Die Datei \"/kein/solches programm\" wurde nicht gefunden!"));
    QCOMPARE(Dialogs::shownMessages()[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    // The cancelled command was due after 30 ms; by 60 ms the list must still hold just the
    // button's path, not /usr/bin/true.
    QTest::qWait(60);
    QCOMPARE(shell.requests(), std::vector<ShellRequest>{opened("/kein/solches programm")});
  }

  void testButtonOpensAnExistingFileWithoutMessage() {
    FakeShell shell;
    Settings settings;
    PostStartCommand command(settings);
    QTemporaryDir dir;
    const QString file = dir.filePath("start.desktop");
    // Opening for writing creates the file; the temporary QFile closes it again at the end of the
    // statement.
    QFile(file).open(QIODevice::WriteOnly);
    QPushButton button15;
    command.runCommand(&button15, file);
    QVERIFY(Dialogs::shownMessages().empty());
    QCOMPARE(shell.requests(), std::vector<ShellRequest>{opened(file)});

    Dialogs::pushAnswer(QMessageBox::Ok);
    // An empty path given with the button is reported like a missing file, but nothing is opened:
    // the request count stays at the 1 from the call above.
    command.runCommand(&button15, "");
    QCOMPARE(Dialogs::shownMessages().size(), std::size_t(1));
    QCOMPARE(Dialogs::shownMessages()[0].text, QString("Die Datei \"\" wurde nicht gefunden!"));
    QCOMPARE(shell.requests().size(), std::size_t(1));
  }
};

QTEST_MAIN(TestPostStartCommand)
#include "tst_post_start_command.moc"
