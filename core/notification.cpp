#include "core/notification.h"

namespace festorin {

std::string notificationBody(const std::vector<ReportLine>& lines) {
  std::vector<const std::string*> wanted;
  for (const ReportLine& line : lines)
    if (line.kind != ReportLineKind::Past)
      wanted.push_back(&line.text);
  // "und 1 weitere" would take the place of the one line it stands for.
  const std::size_t shown =
      wanted.size() <= kNotificationLines ? wanted.size() : kNotificationLines - 1;
  std::string body;
  for (std::size_t i = 0; i < shown; ++i)
    body += (i ? "\n" : "") + *wanted[i];
  if (shown < wanted.size())
    body += "\n… und " + std::to_string(wanted.size() - shown) + " weitere";
  return body;
}

} // namespace festorin
