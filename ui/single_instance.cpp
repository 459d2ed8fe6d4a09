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

// On Wayland a window takes the focus only with a token from the desktop: Qt's Wayland client
// hands the one in XDG_ACTIVATION_TOKEN to the compositor when the window asks to be activated
// (and unsets it). Other platforms of Qt 6.4 have no public way to pass a startup id on.
void activateWithToken(QWidget* window, const QString& token) {
  const bool wayland = QGuiApplication::platformName().startsWith("wayland");
  if (wayland && !token.isEmpty())
    qputenv("XDG_ACTIVATION_TOKEN", token.toUtf8());
  window->activateWindow();
  // A token Qt did not use must not go to the programs this one starts later.
  if (wayland)
    qunsetenv("XDG_ACTIVATION_TOKEN");
}

} // namespace

SingleInstance::SingleInstance(const QByteArray& activationToken, QObject* parent)
    : QObject(parent) {
  instanceFound_ = channel_.findRunningInstance(activationToken);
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

void SingleInstance::activateActiveWindow(const QString& token) {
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
  activateWithToken(window, token);
  emit activated(window, token);
}

} // namespace festorin::ui
