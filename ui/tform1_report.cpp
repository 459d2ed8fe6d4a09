// The report view: the reminder report in RichEdit1, every line a paragraph in the font of its
// kind.

#include "core/report.h"
#include "ui/font_var_qt.h"
#include "ui/tform1.h"

#include <QPointer>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace festorin::ui {

void TForm1::ViewMemo() {
  const std::vector<ReportLine> lines =
      festorin::ViewMemo(entries_, reportDate(), settings_, dateFormat_, missedDays_);
  // Built apart from the view, which then lays out only what it shows.
  auto* report = new QTextDocument(RichEdit1);
  report->setUndoRedoEnabled(false);
  report->setDefaultFont(RichEdit1->font());
  // Lines of one font go in as one text, one paragraph each.
  QTextCursor cursor(report);
  for (std::size_t first = 0; first < lines.size();) {
    std::size_t end = first + 1;
    while (end < lines.size() && lines[end].font == lines[first].font)
      ++end;
    QString text;
    for (std::size_t i = first; i < end; ++i) {
      if (i > 0)
        text += QChar::ParagraphSeparator;
      text += QString::fromStdString(lines[i].text);
    }
    const QTextCharFormat format = charFormatOf(lines[first].font, RichEdit1->palette());
    if (first == 0)
      cursor.setBlockCharFormat(format);
    cursor.insertText(text, format);
    first = end;
  }
  const QPointer<QTextDocument> old = RichEdit1->document();
  RichEdit1->setDocument(report);
  delete old; // unless the view deleted its first document itself
}

// The day the report is built for: the calendar's.
int TForm1::reportDate() const {
  return Calendar1->Date();
}

} // namespace festorin::ui
