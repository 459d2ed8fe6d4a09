// The report view: the reminder report in reportView, every line a paragraph in the font of its
// kind, and the start's report as a desktop notification.

#include "core/notification.h"
#include "core/report.h"
#include "core/settings.h"
#include "platform/desktop_notifier.h"
#include "ui/main_window.h"
#include "ui/report_font_qt.h"

#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextCursor>
#include <QTextDocument>

namespace festorin::ui {
namespace {

// The colour a line's font has until the user chooses another.
std::int32_t defaultColor(ReportLineKind kind) {
  static const Settings defaults;
  switch (kind) {
  case ReportLineKind::Past:
    return defaults.backFont.color;
  case ReportLineKind::Greeting:
    return defaults.todayFont.color;
  case ReportLineKind::Coming:
    break;
  }
  return defaults.aheadFont.color;
}

} // namespace

std::vector<ReportLine> MainWindow::showReport() {
  const std::vector<ReportLine> lines =
      festorin::reportLines(entries_, reportDate(), settings_, dateFormat_, missedDays_);
  // Built apart from the view, which then lays out only what it shows.
  auto* report = new QTextDocument(reportView_);
  report->setDocumentLayout(new QPlainTextDocumentLayout(report));
  report->setUndoRedoEnabled(false);
  report->setDefaultFont(reportView_->font());
  // Lines of one font go in as one text, one paragraph each.
  QTextCursor cursor(report);
  for (std::size_t first = 0; first < lines.size();) {
    std::size_t end = first + 1;
    while (end < lines.size() && lines[end].font == lines[first].font &&
           lines[end].kind == lines[first].kind)
      ++end;
    QString text;
    for (std::size_t i = first; i < end; ++i) {
      if (i > 0)
        text += QChar::ParagraphSeparator;
      text += QString::fromStdString(lines[i].text);
    }
    const QTextCharFormat format =
        charFormatOf(lines[first].font, reportView_->palette(), defaultColor(lines[first].kind));
    if (first == 0)
      cursor.setBlockCharFormat(format);
    cursor.insertText(text, format);
    first = end;
  }
  const QPointer<QTextDocument> old = reportView_->document();
  reportView_->setDocument(report);
  delete old; // unless the view deleted its first document itself
  return lines;
}

void MainWindow::notifyReport(const std::vector<ReportLine>& lines) {
  if (!settings_.notifyAtStart)
    return;
  const std::string body = notificationBody(lines);
  if (body.empty())
    return;
  if (!notifier_) {
    notifier_ = new platform::DesktopNotifier(this);
    connect(notifier_, &platform::DesktopNotifier::activated, this,
            &MainWindow::notificationChosen);
  }
  // A desktop without a notification service is no fault: the report is in the window.
  notifier_->send(QString::fromUtf8(kNotificationSummary.data(), kNotificationSummary.size()),
                  QString::fromStdString(body), true);
}

// The day the report is built for: the calendar's.
int MainWindow::reportDate() const {
  return calendar_->date();
}

} // namespace festorin::ui
