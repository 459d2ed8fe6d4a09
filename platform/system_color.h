#pragma once
// Colour values as the data files and the calendar keep them: an RGB value with red in the
// lowest byte, or a system colour with the top bit set and the system colour's index below.
// System colours come from the palette of the widget that paints.

#include <QColor>
#include <QPalette>
#include <cstdint>

namespace festorin::platform {

// Indices of the system colours, as numbered on Windows.
enum SystemColorIndex : std::int32_t {
  ScrollBar = 0,
  Background = 1,
  ActiveCaption = 2,
  InactiveCaption = 3,
  Menu = 4,
  Window = 5,
  WindowFrame = 6,
  MenuText = 7,
  WindowText = 8,
  CaptionText = 9,
  ActiveBorder = 10,
  InactiveBorder = 11,
  AppWorkspace = 12,
  Highlight = 13,
  HighlightText = 14,
  ButtonFace = 15,
  ButtonShadow = 16,
  GrayText = 17,
  ButtonText = 18,
  InactiveCaptionText = 19,
  ButtonHighlight = 20,
  DarkShadow3D = 21,
  Light3D = 22,
  InfoText = 23,
  InfoBackground = 24,
  HotLight = 26,
  GradientActiveCaption = 27,
  GradientInactiveCaption = 28,
  MenuHighlight = 29,
  MenuBar = 30,
};

constexpr std::int32_t systemColorValue(SystemColorIndex index) {
  return std::int32_t(0x80000000u | std::uint32_t(index));
}

QColor colorFromValue(std::int32_t value, const QPalette& palette);

} // namespace festorin::platform
