#pragma once
// Default colours kept readable on dark themes: the old program's colours were chosen for a
// light window, and navy or teal on a dark one can hardly be seen.

#include <QColor>

namespace festorin::platform {

// The least contrast for text (WCAG AA).
inline constexpr double kReadableContrast = 4.5;

// WCAG relative luminance and contrast ratio (1 to 21).
double relativeLuminance(const QColor& color);
double contrastRatio(const QColor& a, const QColor& b);

// On a dark background (one where white reads better than black), `color` with its HSL
// lightness raised just far enough for kReadableContrast; the hue stays. On a light background,
// or with enough contrast already, `color` as it is.
QColor readableOn(const QColor& color, const QColor& background);

} // namespace festorin::platform
