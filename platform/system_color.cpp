/*
 * Turns a stored colour value into a QColor. The top bit decides the path: set, the low byte picks
 * a role of the given palette; clear, the three low bytes are the colour itself. System colours
 * therefore follow the theme, while RGB values stay fixed.
 */
#include "platform/system_color.h"

namespace festorin::platform {
namespace {

QColor systemColor(std::int32_t index, const QPalette& p) {
  // Several indices share a role because QPalette has fewer than the list. Index 25 has no name
  // and falls to the default.
  switch (index) {
  case ScrollBar:
  case ActiveBorder:
  case InactiveBorder:
  case ButtonFace:
    return p.color(QPalette::Button);
  case Background:
  case AppWorkspace:
  case ButtonShadow:
    return p.color(QPalette::Dark);
  case ActiveCaption:
  case Highlight:
  case GradientActiveCaption:
  case MenuHighlight:
    return p.color(QPalette::Highlight);
  case InactiveCaption:
  case GradientInactiveCaption:
    return p.color(QPalette::Mid);
  case Menu:
  case MenuBar:
    return p.color(QPalette::Window);
  case Window:
    return p.color(QPalette::Base);
  case WindowFrame:
  case DarkShadow3D:
    return p.color(QPalette::Shadow);
  case MenuText:
  case WindowText:
    return p.color(QPalette::WindowText);
  case CaptionText:
  case HighlightText:
    return p.color(QPalette::HighlightedText);
  case GrayText:
  case InactiveCaptionText:
    // The disabled group is named outright, so this text is grey even when the palette's current
    // group is active.
    return p.color(QPalette::Disabled, QPalette::WindowText);
  case ButtonText:
    return p.color(QPalette::ButtonText);
  case ButtonHighlight:
    return p.color(QPalette::Light);
  case Light3D:
    return p.color(QPalette::Midlight);
  case InfoText:
    return p.color(QPalette::ToolTipText);
  case InfoBackground:
    return p.color(QPalette::ToolTipBase);
  case HotLight:
    return p.color(QPalette::Link);
  default:
    return QColor(Qt::black); // what Windows answers for an unknown index
  }
}

} // namespace

QColor colorFromValue(std::int32_t value, const QPalette& palette) {
  // Unsigned, so that the top bit can be tested and shifts bring in zeros. 0x80000005 gives index
  // 5, Window, and thus the Base role.
  const auto bits = std::uint32_t(value);
  if (bits & 0x80000000u)
    return systemColor(std::int32_t(bits & 0xFFu), palette);
  // 0x000080FF gives red 255, green 128 and blue 0; bits 24 to 30 are ignored.
  return QColor(int(bits & 0xFF), int((bits >> 8) & 0xFF), int((bits >> 16) & 0xFF));
}

} // namespace festorin::platform
