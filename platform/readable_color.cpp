/*
 * Measures contrast between two colours and lightens a text colour until it reads on a dark
 * background. Each contrast ratio rests on two luminances, which in turn undo the sRGB curve
 * channel by channel; nothing is kept between calls.
 */
#include "platform/readable_color.h"

#include <cmath>

namespace festorin::platform {
namespace {

double linear(double channel) {
  return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

} // namespace

double relativeLuminance(const QColor& color) {
  const QColor rgb = color.toRgb();
  return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

double contrastRatio(const QColor& a, const QColor& b) {
  const double la = relativeLuminance(a), lb = relativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableOn(const QColor& color, const QColor& background) {
  // White beats black only where its own contrast is above 4.58, the square root of 21, so on a
  // dark background a lightness that reaches 4.5 always exists.
  const bool dark = contrastRatio(Qt::white, background) > contrastRatio(Qt::black, background);
  if (!dark || contrastRatio(color, background) >= kReadableContrast)
    return color;
  // Lightness moves in steps of 1/200: 0.25 is step 50, so the first colour tried has 0.255.
  const QColor hsl = color.toHsl();
  const float hue = hsl.hslHueF(), saturation = hsl.hslSaturationF();
  // Lightness only grows the luminance, so the first step that reads is the least change.
  for (int step = qRound(hsl.lightnessF() * 200) + 1; step <= 200; ++step) {
    const QColor lighter = QColor::fromHslF(hue, saturation, step / 200.0f).toRgb();
    if (contrastRatio(lighter, background) >= kReadableContrast)
      return lighter;
  }
  return QColor(Qt::white).toRgb();
}

} // namespace festorin::platform
