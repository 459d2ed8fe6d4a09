#include "platform/windows_fonts.h"

#include <QStringList>

namespace festorin::platform {
namespace {

struct StandIn {
  const char* windows;
  const char* installed;
};

// Liberation Sans has Arial's widths; at the design's 10 and 11 pixels it also fits every text
// laid out for MS Sans Serif (dates in 64-pixel columns, the zodiac line beside the today button).
constexpr StandIn kStandIns[] = {
    {"Arial", "Liberation Sans"},
    {"MS Sans Serif", "Liberation Sans"},
    {"Microsoft Sans Serif", "Liberation Sans"},
    {"Times New Roman", "Liberation Serif"},
    {"Courier New", "Liberation Mono"},
};

} // namespace

QString installedFamily(const QString& family) {
  for (const StandIn& s : kStandIns)
    if (family.compare(QLatin1String(s.windows), Qt::CaseInsensitive) == 0)
      return QString::fromLatin1(s.installed);
  return family;
}

QFont windowsFont(const QString& family) {
  QFont font;
  const QString installed = installedFamily(family);
  // The first name is the one the font is known by; the second is tried before the system's
  // own guess for a family it does not have.
  font.setFamilies(installed == family ? QStringList{family} : QStringList{family, installed});
  // Full hinting, which a desktop may ask for, rounds every glyph's width up or down and can make
  // a text a pixel wider than its place; the widths stay those of the face's design.
  font.setHintingPreference(QFont::PreferVerticalHinting);
  return font;
}

} // namespace festorin::platform
