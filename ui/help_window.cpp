#include "ui/help_window.h"

#include "platform/windows_fonts.h"

#include <QScreen>
#include <QTextBrowser>
#include <QTimer>
#include <QToolTip>
#include <QUrl>
#include <QVBoxLayout>

namespace festorin::ui {

HelpWindow* HelpWindow::showHelp(QWidget* mainWindow) {
  auto* help = mainWindow->findChild<HelpWindow*>(QString(), Qt::FindDirectChildrenOnly);
  if (help == nullptr)
    help = new HelpWindow(mainWindow);
  help->setWindowState(help->windowState() & ~Qt::WindowMinimized);
  help->show();
  help->raise();
  help->activateWindow();
  return help;
}

// A child window of the main window, so it lives as long as the main window and stays in
// front of it.
HelpWindow::HelpWindow(QWidget* mainWindow) : QWidget(mainWindow, Qt::Window) {
  createView();
}

void HelpWindow::createView() {
  setWindowTitle("Kurze Hilfe zu Festorin");
  QFont formFont = platform::windowsFont("MS Sans Serif");
  formFont.setPointSize(8);
  setFont(formFont);

  helpView = new QTextBrowser(this);
  helpView->setObjectName("helpView");
  helpView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(helpView);

  // The tooltip colours, text included, so the guide stays readable under dark themes.
  QPalette colours = helpView->palette();
  colours.setColor(QPalette::Base, QToolTip::palette().color(QPalette::ToolTipBase));
  colours.setColor(QPalette::Text, QToolTip::palette().color(QPalette::ToolTipText));
  helpView->setPalette(colours);

  // The guide and its pictures are compiled into the program.
  helpView->setSource(QUrl("qrc:/help/festorin.html"));

  placeAtRightEdge();
  setWindowIcon(parentWidget()->windowIcon());
}

// The window, frame included, 500 pixels wide and 8 less than the usable screen area high,
// flush with the area's top right corner.
void HelpWindow::placeAtRightEdge() {
  const QRect area = parentWidget()->screen()->availableGeometry();
  placedFrame = frameGeometry().size() - size();
  resize(500 - placedFrame.width(), area.height() - 8 - placedFrame.height());
  move(area.right() + 1 - frameGeometry().width(), area.top());
}

// A window manager adds its frame some time after the window is shown, and tells of it with a
// move; the window is placed again whenever its frame has another size than at the last placing.
void HelpWindow::fitToFrame() {
  if (frameGeometry().size() - size() != placedFrame)
    QTimer::singleShot(0, this, &HelpWindow::placeAtRightEdge);
}

void HelpWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  fitToFrame();
}

void HelpWindow::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  if (isVisible())
    fitToFrame();
}

} // namespace festorin::ui
