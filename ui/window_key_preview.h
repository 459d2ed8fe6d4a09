#pragma once
// Every key press bound for a window, offered before the control with the focus sees it: the
// window's commands answer keys whatever control has the focus.

#include <QObject>

class QKeyEvent;
class QWidget;

namespace festorin::ui {

class WindowKeyPreview : public QObject {
  Q_OBJECT
public:
  // Watches the whole application for `window`, which must outlive it.
  explicit WindowKeyPreview(QWidget& window);

signals:
  // A handler that accepts the event keeps it from the control with the focus.
  void keyPressPreview(QKeyEvent* event);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  QWidget& window_;
};

} // namespace festorin::ui
