#pragma once
// The main window: the calendar, the day list and the picture or the category tree on the
// left; the reminder report or the entry table on the right. It owns the entry table.
// tform1.cpp builds the layout; the window's behaviour lives in further tform1_*.cpp files.

#include "core/entry_table.h"
#include "ui/calendar_control.h"

#include <QMainWindow>

class QKeyEvent;
class QLabel;
class QMenu;
class QMenuBar;
class QTextEdit;
class QTimer;
class QTreeWidget;

namespace festorin::ui {

class TStringGridX;

class TForm1 : public QMainWindow {
  Q_OBJECT
public:
  static constexpr int kDesignWidth = 639;
  static constexpr int kDesignHeight = 369;
  static constexpr int kMinimumWidth = 500;
  static constexpr int kMinimumHeight = 300;
  static constexpr const char* kDesignCaption = " Geburtstage am ";

  explicit TForm1(QWidget* parent = nullptr);
  ~TForm1() override;

  // The entry table: StringGrid1 shows its visible grid; its parked grid is StringGrid2.
  EntryTable& entries() { return entries_; }

  bool stayOnTop() const;
  void setStayOnTop(bool on);

  // The window's controls and components, named as on the form.
  QWidget* Panel1; // left column
  QWidget* Panel2; // right column
  QWidget* Panel3; // spacer above the report and the table
  QWidget* Panel4; // spacer under both columns
  QWidget* Panel5; // spacer right of the report and the table
  CalendarControl* Calendar1;
  QTextEdit* RichEdit2; // the month's holidays under the calendar
  QLabel* Image1;       // the picture button: normal look
  QLabel* Image2;       // pressed look of switching to editing
  QLabel* Image3;       // pressed look of exiting
  QTreeWidget* TreeView1;
  QTextEdit* RichEdit1; // the reminder report
  TStringGridX* StringGrid1;
  QMenuBar* MainMenu1;
  QMenu* PopupMenu1; // for data cells
  QMenu* PopupMenu2; // for the row marker column
  QTimer* Timer1;    // post-start command

signals:
  // Every key press in the window, before the control with the focus sees it. A handler
  // that accepts the event keeps it from that control.
  void keyPressPreview(QKeyEvent* event);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void createLeftColumn();
  void createRightColumn();
  void createComponents();
  void centreOnScreen();

  EntryTable entries_;
};

} // namespace festorin::ui
