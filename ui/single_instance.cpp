#include "ui/single_instance.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace festorin::ui {
namespace {

QWidget* widgetOf(const QWindow* window) {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (window && widget->windowHandle() == window)
      return widget;
  return nullptr;
}

bool isOrdinaryWindow(const QWidget* widget) {
  const Qt::WindowType type = widget->windowType();
  return widget->isVisible() && (type == Qt::Window || type == Qt::Dialog);
}

} // namespace

SingleInstance::SingleInstance(QObject* parent) : QObject(parent) {
  instanceFound_ = channel_.findRunningInstance();
  if (instanceFound_)
    return;
  // The window the user worked in last, to come back to when the program is not in front.
  connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* window) {
    if (QWidget* widget = widgetOf(window))
      lastActive_ = widget;
  });
  connect(&channel_, &platform::InstanceChannel::activationRequested, this,
          &SingleInstance::activateActiveWindow);
}

void SingleInstance::activateActiveWindow() {
  QWidget* window = QApplication::activeModalWidget();
  if (!window && lastActive_ && isOrdinaryWindow(lastActive_))
    window = lastActive_;
  if (!window) {
    const QWidgetList windows = QApplication::topLevelWidgets();
    const auto main = std::find_if(windows.begin(), windows.end(), [](const QWidget* w) {
      return isOrdinaryWindow(w) && !w->parentWidget();
    });
    window = main == windows.end() ? nullptr : *main;
  }
  if (!window)
    return;
  // A dialog comes back together with the minimised windows it belongs to.
  for (QWidget* w = window; w; w = w->parentWidget() ? w->parentWidget()->window() : nullptr) {
    if (w->isMinimized()) {
      w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
      w->show();
    }
  }
  window->raise();
  window->activateWindow();
  emit activated(window);
}

} // namespace festorin::ui
