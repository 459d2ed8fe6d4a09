#include "ui/window_key_preview.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace festorin::ui {

WindowKeyPreview::WindowKeyPreview(QWidget& window) : QObject(&window), window_(window) {
  qApp->installEventFilter(this);
}

bool WindowKeyPreview::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
    auto* widget = static_cast<QWidget*>(watched);
    QWidget* focus = QApplication::focusWidget();
    // A key is delivered to the focus widget first, then to its parents; preview it once.
    if (widget->window() == &window_ && widget == (focus ? focus : &window_)) {
      auto* key = static_cast<QKeyEvent*>(event);
      const bool accepted = key->isAccepted();
      key->ignore();
      emit keyPressPreview(key);
      if (key->isAccepted())
        return true;
      key->setAccepted(accepted);
    }
  }
  return QObject::eventFilter(watched, event);
}

} // namespace festorin::ui
