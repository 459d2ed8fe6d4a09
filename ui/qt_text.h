#pragma once
// Text kept as UTF-8 in std::string, as Qt shows it.

#include <QString>
#include <string_view>

namespace festorin::ui {

inline QString qText(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

} // namespace festorin::ui
