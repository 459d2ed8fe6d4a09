/*
 * Reads a file within a size limit and hands its bytes to parseDesktopEntry, giving nullopt for
 * what fails before that.
 */
#include "platform/desktop_entry_file.h"

#include <QFile>
#include <QFileInfo>

namespace festorin::platform {

std::optional<DesktopEntry> readDesktopEntryFile(const QString& file) {
  // Larger files are no desktop entries anyone wrote.
  constexpr qint64 maxSize = 1 << 20;
  const QFileInfo info(file);
  QFile input(file);
  if (!info.isFile() || info.size() > maxSize || !input.open(QIODevice::ReadOnly))
    return std::nullopt;
  // Asking for one byte past the limit shows when the file has grown since its size was checked.
  const QByteArray text = input.read(maxSize + 1);
  if (text.size() > maxSize)
    return std::nullopt;
  return parseDesktopEntry(std::string_view(text.constData(), std::size_t(text.size())));
}

} // namespace festorin::platform
