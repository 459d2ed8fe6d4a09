#pragma once
// The shell's "open" and starting a program, the one place where the program hands something
// to the desktop. Tests replace it with FakeShell, since a real launch cannot run in a test.

#include <QString>
#include <QStringList>
#include <deque>
#include <vector>

namespace festorin::platform {

class Shell {
public:
  // An executable file is started directly (no shell, no arguments); a .desktop entry is
  // launched from its Exec= line (or, for a link entry, its URL= is opened); a folder, a
  // document or a web address goes to the desktop's handler. A relative path is taken from
  // the current folder. True when something was started; a malformed entry starts nothing.
  static bool open(const QString& target);

  // Starts a program (found on PATH when it has no folder) with the arguments, no shell.
  static bool start(const QString& program, const QStringList& arguments);
};

// A request as FakeShell saw it.
struct ShellRequest {
  enum class Kind { Open, Start };
  Kind kind;
  QString target; // what was opened, or the program started
  QStringList arguments;
  bool operator==(const ShellRequest&) const = default;
};

// While one exists, Shell starts nothing: it records every request and answers it with the
// queued results in order, true once the queue is empty.
class FakeShell {
public:
  FakeShell();
  ~FakeShell();
  FakeShell(const FakeShell&) = delete;
  FakeShell& operator=(const FakeShell&) = delete;

  void pushResult(bool result);
  const std::vector<ShellRequest>& requests() const { return requests_; }

private:
  friend class Shell;
  bool answer(ShellRequest request);

  std::deque<bool> results_;
  std::vector<ShellRequest> requests_;
};

} // namespace festorin::platform
