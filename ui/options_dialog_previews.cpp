// The font and colour previews: one line per report font or calendar colour, each opening its
// dialog when clicked. They show the working copies, which only OK applies.
#include "ui/options_dialog.h"

#include "core/settings.h"
#include "platform/readable_color.h"
#include "platform/system_color.h"
#include "ui/dialogs.h"
#include "ui/report_font_qt.h"

#include <QScrollBar>
#include <QTextCursor>
#include <QTextEdit>
#include <array>
#include <utility>

namespace festorin::ui {
namespace {

// Replaces the preview's text by the lines, each with its format, and shows the first line.
void fillPreview(QTextEdit& edit, const std::array<std::pair<QString, QTextCharFormat>, 3>& lines) {
  edit.clear();
  QTextCursor cursor(edit.document());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0)
      cursor.insertBlock();
    cursor.insertText(lines[i].first, lines[i].second);
  }
  edit.verticalScrollBar()->setValue(0);
  edit.horizontalScrollBar()->setValue(0);
}

QTextCharFormat colored(const QColor& color) {
  QTextCharFormat format;
  format.setForeground(color);
  return format;
}

} // namespace

void OptionsDialog::readFonts() {
  backFont_ = target_.settings.backFont;
  todayFont_ = target_.settings.todayFont;
  aheadFont_ = target_.settings.aheadFont;
}

void OptionsDialog::writeFonts() {
  target_.settings.backFont = backFont_;
  target_.settings.todayFont = todayFont_;
  target_.settings.aheadFont = aheadFont_;
}

void OptionsDialog::fillFontPreview() {
  const QPalette& colours = fontPreview_->palette();
  const Settings defaults;
  fillPreview(*fontPreview_,
              {{{"Rück", charFormatOf(backFont_, colours, defaults.backFont.color)},
                {"Heute", charFormatOf(todayFont_, colours, defaults.todayFont.color)},
                {"Vor", charFormatOf(aheadFont_, colours, defaults.aheadFont.color)}}});
}

void OptionsDialog::fillColorPreview() {
  const QPalette& colours = colourPreview_->palette();
  const Settings defaults;
  // As the calendar shows them: a colour still at its default readable on a dark theme.
  auto color = [&](std::int32_t value, std::int32_t defaultValue) {
    const QColor shown = platform::colorFromValue(value, colours);
    return value == defaultValue ? platform::readableOn(shown, colours.color(QPalette::Base))
                                 : shown;
  };
  fillPreview(*colourPreview_,
              {{{"W.ende", colored(color(weekEndColor_, defaults.weekendColour))},
                {"Feiertag", colored(color(holidayColor_, defaults.holidayColour))},
                {"Geb.tag", colored(color(birthdayColor_, defaults.birthdayMarkColour))}}});
}

void OptionsDialog::fontPreviewClicked(int line) {
  const std::array<ReportFont*, 3> fonts{&backFont_, &todayFont_, &aheadFont_};
  if (line < 1 || line > 3)
    return;
  ReportFont& font = *fonts[std::size_t(line - 1)];
  const auto chosen = Dialogs::font(this, dialogFontOf(font, fontPreview_->font()));
  if (!chosen)
    return;
  takeQFont(font, *chosen);
  // Qt's font dialog has no colour; the colour dialog follows it.
  if (const auto color =
          Dialogs::color(this, platform::colorFromValue(font.color, fontPreview_->palette())))
    font.color = colorValueOf(*color);
  fillFontPreview();
}

void OptionsDialog::colourPreviewClicked(int line) {
  const std::array<std::int32_t*, 3> colors{&weekEndColor_, &holidayColor_, &birthdayColor_};
  if (line < 1 || line > 3)
    return;
  std::int32_t& value = *colors[std::size_t(line - 1)];
  if (const auto color =
          Dialogs::color(this, platform::colorFromValue(value, colourPreview_->palette()))) {
    value = colorValueOf(*color);
    fillColorPreview();
  }
}

} // namespace festorin::ui
