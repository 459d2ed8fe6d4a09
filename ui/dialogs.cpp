/*
 * Puts each modal dialog behind a queue of answers: an asking function first tries takeAnswer and
 * opens the Qt dialog when nothing is queued. The queue, the log of shown messages and the
 * unattended flag are function-local statics shared by the whole process and carry no lock, so
 * callers belong on the GUI thread. Message boxes also obey the unattended flag, which is tested
 * before the log and the queue; the other dialogs ignore it. Answers have to be queued in the
 * order in which the code will ask. reset() empties the queue and the log but leaves the flag to
 * its guard objects.
 */
#include "ui/dialogs.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QPrintDialog>
#include <stdexcept>

namespace festorin::ui {
namespace {

// Takes the next queued answer, which must be of the type the dialog gives.
template <typename T> std::optional<T> takeAnswer(std::deque<Dialogs::Answer>& queue) {
  // No value means that nothing was queued and the real dialog must run. Where T is itself an
  // optional, a queued cancel comes back as an outer value holding an empty inner one, so the two
  // cases stay apart.
  if (queue.empty())
    return std::nullopt;
  Dialogs::Answer next = std::move(queue.front());
  queue.pop_front();
  // By now the answer has left the queue, so one of the wrong kind is used up by the throw.
  if (!std::holds_alternative<T>(next))
    throw std::logic_error("a test queued an answer of the wrong kind for this dialog");
  return std::get<T>(std::move(next));
}

QMessageBox::Icon iconOf(MessageKind kind) {
  switch (kind) {
  case MessageKind::Error:
    return QMessageBox::Critical;
  case MessageKind::Warning:
    return QMessageBox::Warning;
  case MessageKind::Information:
    return QMessageBox::Information;
  case MessageKind::Confirmation:
    return QMessageBox::Question;
  }
  // Reached only by a value outside the enumerators.
  return QMessageBox::NoIcon;
}

} // namespace

std::deque<Dialogs::Answer>& Dialogs::answers() {
  static std::deque<Answer> queue;
  return queue;
}

std::vector<ShownMessage>& Dialogs::shown() {
  static std::vector<ShownMessage> log;
  return log;
}

bool& Dialogs::unattended() {
  static bool on = false;
  return on;
}

// Guards nest: the previous state is kept, and the "or" means that an inner guard made with false
// cannot switch off an outer one that is on. They must end in reverse order of creation, as scoped
// objects do, for the right state to return.
Dialogs::Unattended::Unattended(bool on) : previous_(unattended()) {
  unattended() = previous_ || on;
}

Dialogs::Unattended::~Unattended() {
  unattended() = previous_;
}

QMessageBox::StandardButton Dialogs::message(QWidget* parent, MessageKind kind,
                                             const QString& caption, const QString& text,
                                             QMessageBox::StandardButtons buttons,
                                             QMessageBox::StandardButton defaultButton) {
  if (unattended())
    return defaultButton;
  // Logged before an answer is taken, so the message can be read back even when a wrong answer
  // makes takeAnswer throw.
  shown().push_back({kind, caption, text, buttons});
  if (auto answer = takeAnswer<QMessageBox::StandardButton>(answers()))
    return *answer;
  QMessageBox box(iconOf(kind), caption, text, buttons, parent);
  // With NoButton the choice of default is left to QMessageBox.
  if (defaultButton != QMessageBox::NoButton)
    box.setDefaultButton(defaultButton);
  return static_cast<QMessageBox::StandardButton>(box.exec());
}

namespace {

// The file dialog with a default suffix, which the static functions cannot set. The save
// dialog asks before an existing file is replaced, the open dialog takes only existing files.
QString fileNameWithSuffix(QWidget* parent, const QString& caption, const QString& dir,
                           const QString& filter, const QString& defaultSuffix, bool save) {
  QFileDialog dialog(parent, caption, dir, filter);
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialog.setDefaultSuffix(defaultSuffix);
  // Cancelling and an empty selection both give an empty string, since value(0) returns a default
  // one for an empty list.
  return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

} // namespace

QString Dialogs::openFileName(QWidget* parent, const QString& caption, const QString& dir,
                              const QString& filter, const QString& defaultSuffix) {
  // A queued name is returned as it is, without the default suffix being added.
  if (auto answer = takeAnswer<QString>(answers()))
    return *answer;
  if (!defaultSuffix.isEmpty())
    return fileNameWithSuffix(parent, caption, dir, filter, defaultSuffix, false);
  return QFileDialog::getOpenFileName(parent, caption, dir, filter);
}

QString Dialogs::saveFileName(QWidget* parent, const QString& caption, const QString& dir,
                              const QString& filter, const QString& defaultSuffix) {
  if (auto answer = takeAnswer<QString>(answers()))
    return *answer;
  if (!defaultSuffix.isEmpty())
    return fileNameWithSuffix(parent, caption, dir, filter, defaultSuffix, true);
  return QFileDialog::getSaveFileName(parent, caption, dir, filter);
}

std::optional<QFont> Dialogs::font(QWidget* parent, const QFont& initial) {
  if (auto answer = takeAnswer<std::optional<QFont>>(answers()))
    return *answer;
  bool ok = false;
  const QFont chosen = QFontDialog::getFont(&ok, initial, parent);
  return ok ? std::optional<QFont>(chosen) : std::nullopt;
}

std::optional<QColor> Dialogs::color(QWidget* parent, const QColor& initial) {
  if (auto answer = takeAnswer<std::optional<QColor>>(answers()))
    return *answer;
  const QColor chosen = QColorDialog::getColor(initial, parent);
  // QColorDialog reports a cancel as an invalid colour.
  return chosen.isValid() ? std::optional<QColor>(chosen) : std::nullopt;
}

bool Dialogs::print(QPrintDialog& dialog) {
  if (auto answer = takeAnswer<bool>(answers()))
    return *answer;
  return dialog.exec() == QDialog::Accepted;
}

void Dialogs::pushAnswer(Answer answer) {
  answers().push_back(std::move(answer));
}
int Dialogs::pendingAnswers() {
  return static_cast<int>(answers().size());
}
const std::vector<ShownMessage>& Dialogs::shownMessages() {
  return shown();
}

void Dialogs::reset() {
  answers().clear();
  shown().clear();
}

} // namespace festorin::ui
