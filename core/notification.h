#pragma once
// The desktop notification of a report: its summary, a body of today's and the coming days'
// lines, and the interface through which a terminal command sends one.

#include "core/report.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace festorin {

inline constexpr std::string_view kNotificationSummary = "Festorin";
// The body shows at most this many lines; more are counted in a last line.
inline constexpr std::size_t kNotificationLines = 5;

// The lines of the report date and the coming days, one a line, in the report's wording; beyond
// kNotificationLines the first ones and "… und N weitere". Empty when there are none.
std::string notificationBody(const std::vector<ReportLine>& lines);

class NotificationSender {
public:
  virtual ~NotificationSender() = default;
  // Nothing when sent, else why not, in German.
  virtual std::optional<std::string> send(std::string_view summary, std::string_view body) = 0;
};

} // namespace festorin
