/*
 * Converts between stored report fonts and Qt's fonts, text formats and colours. qFontOf is the
 * base for both drawing and the font dialog, and takeQFont carries the dialog's answer back into
 * the stored font. Family names pass through the platform's font lookup on the way out, so the way
 * back has to recognise a substituted face.
 */
#include "ui/report_font_qt.h"

#include "platform/readable_color.h"
#include "platform/system_color.h"
#include "platform/windows_fonts.h"

namespace festorin::ui {

QFont qFontOf(const ReportFont& font, const QFont& base) {
  QFont result = base;
  result.setFamilies(platform::windowsFont(QString::fromStdString(font.name)).families());
  if (font.size > 0)
    result.setPointSize(font.size);
  result.setBold(font.style & FontBold);
  result.setItalic(font.style & FontItalic);
  result.setUnderline(font.style & FontUnderline);
  result.setStrikeOut(font.style & FontStrikeOut);
  return result;
}

QFont dialogFontOf(const ReportFont& font, const QFont& base) {
  QFont result = qFontOf(font, base);
  result.setFamily(platform::installedFamily(QString::fromStdString(font.name)));
  return result;
}

QTextCharFormat charFormatOf(const ReportFont& font, const QPalette& palette,
                             std::int32_t defaultColor) {
  QTextCharFormat format;
  format.setFont(qFontOf(font));
  const QColor color = platform::colorFromValue(font.color, palette);
  // Only the value is compared, so a user who picks exactly the default colour also gets the
  // readable variant.
  format.setForeground(font.color == defaultColor
                           ? platform::readableOn(color, palette.color(QPalette::Base))
                           : color);
  return format;
}

void takeQFont(ReportFont& target, const QFont& chosen) {
  // A font given in pixels has no point size; it keeps the one it had.
  if (chosen.pointSize() > 0)
    target.size = chosen.pointSize();
  // Built up from zero, so an attribute cleared in the dialog is cleared in the target too.
  std::uint8_t style = 0;
  if (chosen.bold())
    style |= FontBold;
  if (chosen.italic())
    style |= FontItalic;
  if (chosen.underline())
    style |= FontUnderline;
  if (chosen.strikeOut())
    style |= FontStrikeOut;
  target.style = style;
  // The dialog shows a stored Windows family as its installed face: choosing that face again
  // keeps the stored name.
  const QString stored = QString::fromStdString(target.name);
  if (chosen.family().compare(platform::installedFamily(stored), Qt::CaseInsensitive) != 0)
    target.name = chosen.family().toStdString();
}

// Red 255, green 128 and blue 0 give 255 + 128 * 256 = 33023.
std::int32_t colorValueOf(const QColor& color) {
  const QColor rgb = color.toRgb();
  return std::int32_t(rgb.red() | (rgb.green() << 8) | (rgb.blue() << 16));
}

} // namespace festorin::ui
