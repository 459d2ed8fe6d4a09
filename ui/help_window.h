#pragma once
#include <QWidget>

class QTextBrowser;

namespace festorin::ui {

// The help window: the built-in German user guide in a read-only view at the right edge of the
// screen. Modeless; one per main window, created on first use and kept; closing only hides it.
class HelpWindow : public QWidget {
  Q_OBJECT
public:
  // Shows the help window of mainWindow (not null), creating it on the first call, and brings
  // it to the front. Returns the one window.
  static HelpWindow* showHelp(QWidget* mainWindow);

  explicit HelpWindow(QWidget* mainWindow);

protected:
  void showEvent(QShowEvent* event) override;
  void moveEvent(QMoveEvent* event) override;

private:
  void createView();
  void placeAtRightEdge();
  void fitToFrame();

  QTextBrowser* helpView;
  QSize placedFrame; // the frame size the window was last placed with
};

} // namespace festorin::ui
