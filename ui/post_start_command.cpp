/*
 * Opens one command through the shell, either after a delay or at once on request. arm starts a
 * single-shot timer, whose timeout calls runCommand with the timer itself as sender. That pointer
 * alone decides between the stored command and the text passed in.
 */
#include "ui/post_start_command.h"

#include "core/settings.h"
#include "core/start_policy.h"
#include "platform/shell.h"
#include "ui/dialogs.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace festorin::ui {

PostStartCommand::PostStartCommand(const Settings& settings, QObject* parent)
    : QObject(parent), settings_(settings), timer_(this) {
  timer_.setObjectName("postStartTimer");
  timer_.setSingleShot(true);
  connect(&timer_, &QTimer::timeout, this, [this] { runCommand(&timer_); });
}

void PostStartCommand::arm(const StartDecision& decision) {
  // A Qt timer of interval 0 would fire at once; the decision never arms one.
  if (decision.armTimer && decision.timerIntervalMs > 0)
    timer_.start(decision.timerIntervalMs);
}

void PostStartCommand::runCommand(QObject* sender, const QString& commandField,
                                  QWidget* dialogParent) {
  timer_.stop();
  QString command;
  if (sender == &timer_) {
    command = QString::fromStdString(settings_.postStartCommand);
  } else {
    command = commandField;
    if (!QFileInfo::exists(command))
      Dialogs::message(dialogParent, MessageKind::Error, QCoreApplication::applicationName(),
                       notFoundMessage(command));
  }
  // An empty test field has had its error box by now and stops here; an empty stored command ends
  // without any message.
  if (!command.isEmpty())
    platform::Shell::open(command);
}

QString notFoundMessage(const QString& command) {
  return "Die Datei \"" + command + "\" wurde nicht gefunden!";
}

} // namespace festorin::ui
