#pragma once
// Report fonts and colour values as Qt draws them.

#include "core/report_font.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QTextCharFormat>
#include <cstdint>

namespace festorin::ui {

// Name, size and style of the font; a size of 0 or less keeps the size of `base`.
QFont qFontOf(const ReportFont& font, const QFont& base = QFont());
// The font for the font dialog to preselect: its family is the installed face that draws it.
QFont dialogFontOf(const ReportFont& font, const QFont& base = QFont());
// Font and colour (system colours from the palette) for a line of rich text on the palette's
// base. A colour still at the font's `defaultColor` is shown readable on a dark base; a colour
// the user chose is shown as chosen.
QTextCharFormat charFormatOf(const ReportFont& font, const QPalette& palette,
                             std::int32_t defaultColor);
// What a font dialog gives: size, style and name; the colour stays, and so does the name when
// the dialog's family is the installed face of the stored one.
void takeQFont(ReportFont& target, const QFont& chosen);

// An RGB colour value, red in the lowest byte.
std::int32_t colorValueOf(const QColor& color);

} // namespace festorin::ui
