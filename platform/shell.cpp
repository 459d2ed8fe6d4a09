/*
 * Sorts a target into web address, desktop entry, executable or document and hands it to QProcess
 * or QDesktopServices. Both public Shell calls first look at the process-wide activeFake; when it
 * is set, the request is recorded there and its answer returned before any check of the arguments.
 */
#include "platform/shell.h"

#include "platform/desktop_entry_file.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QUrl>

namespace festorin::platform {
namespace {

// Set by FakeShell's constructor and cleared by its destructor; not owned here.
FakeShell* activeFake = nullptr;

// The desktop's handlers need a running GUI application.
bool openUrl(const QUrl& url) {
  if (!url.isValid() || !qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
    return false;
  return QDesktopServices::openUrl(url);
}

bool launchDesktopEntry(const QString& file) {
  const auto entry = readDesktopEntryFile(file);
  if (!entry)
    return false;
  if (entry->type == "Link")
    return openUrl(QUrl(QString::fromStdString(entry->url)));
  if (entry->type != "Application")
    return false;
  // The name, icon and file path go along as values for the field codes an Exec= line may contain.
  const auto command = splitExec(entry->exec, {entry->name, entry->icon, file.toStdString()});
  if (!command)
    return false;
  QStringList arguments;
  for (auto it = command->begin() + 1; it != command->end(); ++it)
    arguments << QString::fromStdString(*it);
  // The first word is the program and the others its arguments. The entry's Path= becomes the
  // working folder.
  return QProcess::startDetached(QString::fromStdString(command->front()), arguments,
                                 QString::fromStdString(entry->path));
}

// "http://...", "mailto:...", but not "C:" nor a path.
bool hasUrlScheme(const QString& target) {
  // At least two characters must stand before the colon, which is why "C:" does not count as a
  // scheme.
  static const QRegularExpression scheme("^[A-Za-z][A-Za-z0-9+.-]+:");
  return scheme.match(target).hasMatch();
}

} // namespace

bool Shell::open(const QString& target) {
  if (activeFake)
    return activeFake->answer({ShellRequest::Kind::Open, target, {}});
  if (target.isEmpty())
    return false;
  QString path = target;
  if (hasUrlScheme(target)) {
    const QUrl url(target);
    // A file: URL is turned into a path and goes through the same checks as a plain path.
    if (!url.isLocalFile())
      return openUrl(url);
    path = url.toLocalFile();
  }
  const QFileInfo info(path);
  if (!info.exists())
    return false;
  const QString file = info.absoluteFilePath();
  // This comes before the executable test because desktop entries may carry the execute bit, as
  // those from createStartLink do, and would otherwise be run as programs.
  if (info.isFile() && file.endsWith(".desktop", Qt::CaseInsensitive))
    return launchDesktopEntry(file);
  if (info.isFile() && info.isExecutable())
    return QProcess::startDetached(file, {});
  return openUrl(QUrl::fromLocalFile(file));
}

bool Shell::start(const QString& program, const QStringList& arguments) {
  if (activeFake)
    return activeFake->answer({ShellRequest::Kind::Start, program, arguments});
  return !program.isEmpty() && QProcess::startDetached(program, arguments);
}

FakeShell::FakeShell() {
  // A second fake would replace the first, and whichever ended first would clear the pointer for
  // both.
  Q_ASSERT(!activeFake);
  activeFake = this;
}

FakeShell::~FakeShell() {
  activeFake = nullptr;
}

void FakeShell::pushResult(bool result) {
  results_.push_back(result);
}

bool FakeShell::answer(ShellRequest request) {
  // Recorded even when the queued answer is false, so tests see failed requests too.
  requests_.push_back(std::move(request));
  if (results_.empty())
    return true;
  const bool result = results_.front();
  results_.pop_front();
  return result;
}

} // namespace festorin::platform
