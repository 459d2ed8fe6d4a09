// The font and colour previews: one line per report font or calendar colour, each opening its
// dialog when clicked. They show the working copies, which only OK applies.
#include "ui/tform2.h"

#include "core/settings.h"
#include "platform/system_color.h"
#include "ui/dialogs.h"
#include "ui/font_var_qt.h"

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

void TForm2::FontLesen() {
  zurueckFont_ = target_.settings.ZurueckFont;
  ereignFont_ = target_.settings.EreignFont;
  vorausFont_ = target_.settings.VorausFont;
}

void TForm2::FontSchreiben() {
  target_.settings.ZurueckFont = zurueckFont_;
  target_.settings.EreignFont = ereignFont_;
  target_.settings.VorausFont = vorausFont_;
}

void TForm2::fillFontPreview() {
  const QPalette& colours = RichEdit1->palette();
  fillPreview(*RichEdit1, {{{"Rück", charFormatOf(zurueckFont_, colours)},
                            {"Heute", charFormatOf(ereignFont_, colours)},
                            {"Vor", charFormatOf(vorausFont_, colours)}}});
}

void TForm2::fillColorPreview() {
  const QPalette& colours = RichEdit2->palette();
  auto color = [&](std::int32_t value) { return platform::colorFromValue(value, colours); };
  fillPreview(*RichEdit2, {{{"W.ende", colored(color(weekEndColor_))},
                            {"Feiertag", colored(color(holidayColor_))},
                            {"Geb.tag", colored(color(birthdayColor_))}}});
}

void TForm2::RichEdit1Click(int line) {
  const std::array<FontVar*, 3> fonts{&zurueckFont_, &ereignFont_, &vorausFont_};
  if (line < 1 || line > 3)
    return;
  FontVar& font = *fonts[std::size_t(line - 1)];
  const auto chosen = Dialogs::font(this, dialogFontOf(font, RichEdit1->font()));
  if (!chosen)
    return;
  takeQFont(font, *chosen);
  // Qt's font dialog has no colour; the colour dialog follows it.
  if (const auto color =
          Dialogs::color(this, platform::colorFromValue(font.color, RichEdit1->palette())))
    font.color = colorValueOf(*color);
  fillFontPreview();
}

void TForm2::RichEdit2Click(int line) {
  const std::array<std::int32_t*, 3> colors{&weekEndColor_, &holidayColor_, &birthdayColor_};
  if (line < 1 || line > 3)
    return;
  std::int32_t& value = *colors[std::size_t(line - 1)];
  if (const auto color =
          Dialogs::color(this, platform::colorFromValue(value, RichEdit2->palette()))) {
    value = colorValueOf(*color);
    fillColorPreview();
  }
}

} // namespace festorin::ui
