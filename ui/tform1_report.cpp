// The report view: the reminder report in RichEdit1, every line a paragraph in the font of its
// kind.

#include "core/report.h"
#include "ui/font_var_qt.h"
#include "ui/tform1.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

namespace festorin::ui {

void TForm1::ViewMemo() {
  const std::vector<ReportLine> lines =
      festorin::ViewMemo(entries_, reportDate(), settings_, dateFormat_, missedDays_);
  RichEdit1->clear();
  QTextCursor cursor(RichEdit1->document());
  cursor.beginEditBlock();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const QTextCharFormat format = charFormatOf(lines[i].font, RichEdit1->palette());
    if (i > 0)
      cursor.insertBlock(QTextBlockFormat(), format);
    else
      cursor.setBlockCharFormat(format);
    cursor.insertText(QString::fromStdString(lines[i].text), format);
  }
  cursor.endEditBlock();
}

// The day the report is built for: the calendar's.
int TForm1::reportDate() const {
  return Calendar1->Date();
}

} // namespace festorin::ui
