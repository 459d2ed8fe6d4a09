#include "ui/hint_display_time.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace festorin::ui {
namespace {

// A hint is shown by the first widget on its way up that has a hint text, with that widget's
// display time: every widget a hint request passes gets the program's time.
class HintDisplayTime : public QObject {
public:
  HintDisplayTime(int milliseconds, QObject* parent) : QObject(parent), time_(milliseconds) {}

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::ToolTip && watched->isWidgetType()) {
      auto* widget = static_cast<QWidget*>(watched);
      if (widget->toolTipDuration() < 0)
        widget->setToolTipDuration(time_);
    }
    return false;
  }

private:
  int time_;
};

} // namespace

void setHintDisplayTime(QApplication& app, int milliseconds) {
  app.installEventFilter(new HintDisplayTime(milliseconds, &app));
}

} // namespace festorin::ui
