/*
 * Finds, writes and deletes desktop entries that start the program. Searching resolves each
 * entry's command to the names it may be known by and compares them with the program path.
 * Creating builds the Exec= line from quoted parts and replaces the file in one step. No state is
 * kept, so the file name a search returns is what deletion needs, along with the same folder.
 */
#include "platform/start_links.h"

#include "platform/desktop_entry_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace festorin::platform {
namespace {

// The program an entry starts, as written and as the desktop would find it (on PATH, links
// followed); empty for anything that is not a well-formed, visible application entry.
QStringList startedProgram(const QString& file) {
  const auto entry = readDesktopEntryFile(file);
  if (!entry || entry->type != "Application" || entry->hidden)
    return {};
  const auto command = splitExec(entry->exec);
  if (!command)
    return {};
  const QString program = QString::fromStdString(command->front());
  // Up to three spellings are collected: Exec= "festorin" may be found as /usr/bin/festorin, which
  // may be a link to /opt/festorin/festorin. A caller knowing any one of them then finds the
  // entry.
  QStringList candidates{program};
  const QString found = program.contains('/') ? program : QStandardPaths::findExecutable(program);
  // Empty when the file does not exist, so a dead link keeps only the spellings already known.
  const QString canonical = QFileInfo(found).canonicalFilePath();
  for (const QString& other : {found, canonical})
    if (!other.isEmpty() && !candidates.contains(other))
      candidates << other;
  return candidates;
}

} // namespace

QString findStartLink(const QString& folder, const QString& programPath,
                      const std::function<void(const QString& fileName)>& examining) {
  if (folder.isEmpty() || programPath.isEmpty())
    return {};
  const QDir dir(folder);
  // QDir::Hidden adds files whose names begin with a dot; it has nothing to do with the Hidden=
  // key, which startedProgram checks.
  const QStringList names =
      dir.entryList({"*.desktop"}, QDir::Files | QDir::Hidden, QDir::Unsorted);
  for (const QString& name : names) {
    if (examining)
      examining(name);
    for (const QString& program : startedProgram(dir.filePath(name)))
      if (program.startsWith(programPath, Qt::CaseInsensitive))
        return name;
  }
  return {};
}

bool createStartLink(const QString& folder, const QString& programPath, bool withParameter,
                     const QString& dataFolder) {
  if (folder.isEmpty() || programPath.isEmpty() || !QDir().mkpath(folder))
    return false;
  DesktopEntry entry;
  entry.type = "Application";
  entry.name = "Festorin";
  entry.comment = "Festorin";
  // Each part is quoted by itself, so a space in a path does not split it. Before quoting,
  // "/opt/f" with the parameter and data folder "/d" gives: /opt/f ? --folder /d
  entry.exec = quoteExecArgument(programPath.toStdString());
  // "?" stays the first parameter, as every version of the program reads it.
  if (withParameter)
    entry.exec += " " + quoteExecArgument("?");
  if (!dataFolder.isEmpty())
    entry.exec += " --folder " + quoteExecArgument(dataFolder.toStdString());
  const std::string text = formatDesktopEntry(entry);

  // QSaveFile writes to a temporary file and puts it in place only on commit, so a failed write
  // leaves an existing link as it was.
  QSaveFile file(QDir(folder).filePath(kStartLinkFileName));
  if (!file.open(QIODevice::WriteOnly))
    return false;
  // Desktops launch entries on the desktop only when they are executable.
  file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                      QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
  // A short write returns before commit, and the temporary file is then dropped.
  return file.write(text.data(), qint64(text.size())) == qint64(text.size()) && file.commit();
}

bool deleteStartLink(const QString& folder, const QString& fileName) {
  // Only a bare name is accepted, so the removal cannot reach outside the folder.
  if (folder.isEmpty() || fileName.isEmpty() || fileName.contains('/') || fileName == "." ||
      fileName == "..")
    return false;
  return QFile::remove(QDir(folder).filePath(fileName));
}

} // namespace festorin::platform
