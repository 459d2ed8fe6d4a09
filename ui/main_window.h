#pragma once
// The main window: the calendar, the day list and the picture or the category tree on the
// left; the reminder report or the entry table on the right. It owns the entry table, the
// settings, the date format and the start context for the program's lifetime.
//
// main_window.cpp builds the layout; the window's behaviour lives in further main_window_*.cpp
// files: main_window_start.cpp (start), main_window_menus.cpp (both menus and both popup menus),
// main_window_views.cpp (switching between report and table, the category tree, sorting),
// main_window_pointer.cpp (the picture button, header hints and clicks, focus rules),
// main_window_report.cpp (the report view), main_window_close.cpp (saving and closing),
// main_window_calendar.cpp (the calendar coupling) and main_window_table_commands.cpp (cell
// editing, clipboard, search, import, export, print).

#include "core/category_filter.h"
#include "core/clock.h"
#include "core/date_format.h"
#include "core/entry_table.h"
#include "core/grid_hints.h"
#include "core/regional_settings.h"
#include "core/settings.h"
#include "core/sort_order.h"
#include "core/start_context.h"
#include "ui/calendar_control.h"
#include "ui/options_dialog.h"

#include <QMainWindow>
#include <memory>
#include <string>

class QAction;
class QKeyEvent;
class QLabel;
class QMenu;
class QMenuBar;
class QMouseEvent;
class QPlainTextEdit;
class QTextEdit;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;

namespace festorin {
class DataFiles;
class DataFileFailure;
} // namespace festorin

namespace festorin::ui {

class CalendarCoupling;
class CellEditingController;
class PostStartCommand;
class TableClipboard;
class EntryDialog;
class EntryTableView;

class MainWindow : public QMainWindow {
  Q_OBJECT
public:
  static constexpr int kDesignWidth = 639;
  static constexpr int kDesignHeight = 369;
  static constexpr int kMinimumWidth = 500;
  static constexpr int kMinimumHeight = 300;
  static constexpr const char* kDesignCaption = " Geburtstage am ";

  // With the machine's clock, or with one a test sets. The date format is set up from the
  // user's regional settings here, before anything reads a date.
  explicit MainWindow(QWidget* parent = nullptr);
  explicit MainWindow(const Clock& clock, QWidget* parent = nullptr);
  ~MainWindow() override;

  // --- start
  struct StartSetup {
    StartInputs inputs;         // the executable, the user's folders and name
    std::string firstParameter; // the first command-line parameter; "?" in it: no policy
    bool instanceFound = false; // singleInstance found the program running already
  };
  enum class StartOutcome {
    Show,   // the message loop shows the window
    End,    // the program ends without showing the window
    Failed, // a data file could not be read or created: its message was shown
  };
  // The whole start: start context, both data files, placement, category view, report and
  // start policy. Message boxes are not shown when another instance was found.
  StartOutcome start(const StartSetup& setup);

  // --- the program's state
  EntryTable& entries() { return entries_; }
  DateFormat& dateFormat() { return dateFormat_; }
  // The view chosen in the tree.
  CategoryView shownView() const { return views_.shown; }
  SortOrder sortOrder() const { return sortOrder_; }
  // The report is shown (evaluation mode), else the table (edit mode).
  bool evaluationMode() const;

  bool stayOnTop() const;
  void setStayOnTop(bool on);

  // --- operations others call
  // Switches between report and table, both ways.
  void toggleEditMode();
  // Filter for the view shown and sort in the sort order; the tree's view change and a
  // reload after a save conflict.
  void refreshWindow();
  // Counts of the tree, width of the marker column and the print item.
  void showCounts();
  // Sorts the visible table with the code, keeping the current entry current.
  void sortTable(SortOrder order);
  // The report for the report date into reportView.
  void showReport();
  // Shown dates from the internal dates, and the tree's hint naming the data files.
  void convertDates();
  // The save command; false when a file could not be written (its message was shown, the
  // table stays modified) or the program ends.
  bool saveAll();

  // --- cell editing (cell_editing_controller.cpp)
  void promoteNewEntryRow(int row);
  // The cell text and the date at entry, which Esc returns to, become those of the current
  // cell and row.
  void rememberCurrentCell();
  bool cellEditorOpen() const;
  // Commits the open cell editor's text and closes it.
  void closeCellEditor();
  // A pending change becomes modified, the calendar follows the current row, counts refresh.
  void commitValues();

  // --- the calendar and the table following each other (main_window_calendar.cpp)
  // The calendar's date and the remembered date; never writes into the table.
  void showDateInCalendar(int date);
  // The calendar to the day of a row of entryView: a holiday by its rule this year.
  void showRowInCalendar(int row);
  // The month laid out anew: Easter dates, marks and the holiday list.
  void updateCalendar();
  // The last date given to the calendar or accepted from it.
  int rememberedCalendarDate() const;
  EntryDialog* entryDialog() const;

signals:
  // Every key press in the window, before the control with the focus sees it. A handler
  // that accepts the event keeps it from that control.
  void keyPressPreview(QKeyEvent* event);
  // The data files could not be read anew after a save conflict: the message was shown and the
  // program must end with the code, without writing anything further.
  void programEnds(int exitCode);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

private:
  // The window's controls and components.
  QWidget* leftColumn_;
  QWidget* rightColumn_;
  QWidget* topSpacer_;    // spacer above the report and the table
  QWidget* bottomSpacer_; // spacer under both columns
  QWidget* rightSpacer_;  // spacer right of the report and the table
  CalendarControl* calendar_;
  QTextEdit* holidayList_;     // the month's holidays under the calendar
  QLabel* pictureButton_;      // the picture button: normal look
  QLabel* editPressedPicture_; // pressed look of switching to editing
  QLabel* exitPressedPicture_; // pressed look of exiting
  QTreeWidget* categoryTree_;
  QPlainTextEdit* reportView_; // the reminder report
  EntryTableView* entryView_;
  QMenuBar* mainMenu_;
  QMenu* cellMenu_;        // for data cells
  QMenu* rowMenu_;         // for the row marker column
  QTimer* postStartTimer_; // post-start command

  // Menu items of mainMenu.
  QMenu* fileMenu_;
  QAction* saveAction_;
  QAction* printAction_;
  QAction* importAction_;
  QAction* exportAction_;
  QAction* vcardImportAction_;
  QAction* calendarExportAction_;
  QAction* optionsAction_;
  QAction* quitAction_;
  QMenu* editMenu_;
  QAction* newEntryAction_;
  QAction* editEntryAction_;
  QAction* deleteRowAction_;
  QAction* selectRowsAction_;
  QAction* selectAllAction_;
  QAction* cutAction_;
  QAction* copyAction_;
  QAction* copyAllAction_;
  QAction* pasteAction_;
  QAction* findAction_;
  QAction* findNextAction_;
  QAction* switchViewAction_;
  QAction* exitAction_;
  QMenu* helpMenu_;
  QAction* helpAction_;
  QAction* aboutAction_;
  // cellMenu; the items but sort trigger the main menu's commands. rowMenu holds cutAction,
  // copyAction, copyAllAction and pasteAction.
  QAction* cellEditEntryAction_;
  QAction* cellNewEntryAction_;
  QAction* cellSortAction_;
  QAction* cellFindAction_;
  QAction* cellFindNextAction_;
  QAction* cellDeleteRowAction_;

  // Layout (main_window.cpp).
  void createLeftColumn();
  void createRightColumn();
  void createComponents();
  void centreOnScreen();

  // Menus (main_window_menus.cpp).
  void createMenus();
  void connectMenus();
  void setQuitShortcut(const QKeySequence& keys);
  void enterMenuStates(bool editMode);
  void updateMenuStates();
  void prepareCellMenu();
  void saveFromMenu();
  void showHelpWindow();
  void openOptions();
  void showAbout();
  void showOptionsPage(OptionsPage page);
  void sortByCurrentColumn();

  // Views (main_window_views.cpp).
  void showEditMode();
  void showEvaluationMode();
  void categoryChanged(QTreeWidgetItem* current);
  void loadTreeImages();
  void applySortMark(SortOrder order);
  void applyReadSettings();
  void applyCalendarColours();
  int reportDate() const;

  // Pointer and focus (main_window_pointer.cpp).
  void connectControls();
  bool pictureEvent(QMouseEvent* event);
  void pressPicture(Qt::MouseButton button);
  void releasePicture(Qt::MouseButton button, QPoint pos);
  void tableMouseMoved(QPoint client);
  void tableMouseReleased();
  bool treeViewportEvent(QEvent* event);
  void treeMouseReleased(Qt::MouseButton button);

  // Calendar coupling (main_window_calendar.cpp).
  void createCalendarCoupling();
  // The clipboard, search, import, export and print commands (main_window_table_commands.cpp).
  void createTableCommands();

  // Start and closing (main_window_start.cpp, main_window_close.cpp).
  void placeWindow();
  void setInitialRow();
  int fullyVisibleRows() const;
  void showDataFileMessage(bool warning, const std::string& text);
  void endAfterFailure(const DataFileFailure& failure);
  bool mayClose();
  bool exitProgram();

  const Clock& clock_;
  RegionalSettings regional_;
  DateFormat dateFormat_;
  Settings settings_;
  StartContext startContext_;
  EntryTable entries_;
  std::unique_ptr<DataFiles> dataFiles_;
  PostStartCommand* postStart_;
  CategoryViews views_;
  SortOrder sortOrder_;
  // The report's look-back, at least the days missed since the last start.
  double missedDays_ = 0;
  GridHintMemory hintMemory_;
  bool picturePressed_ = false;
  // The data files could not be read: the program ends without asking or writing further.
  bool ending_ = false;
  CalendarCoupling* calendarCoupling_ = nullptr;
  CellEditingController* editing_ = nullptr;
  TableClipboard* clipboard_ = nullptr;
};

} // namespace festorin::ui
