#pragma once
// The main window: the calendar, the day list and the picture or the category tree on the
// left; the reminder report or the entry table on the right. It owns the entry table, the
// settings, the date format and the start context for the program's lifetime.
//
// tform1.cpp builds the layout; the window's behaviour lives in further tform1_*.cpp files:
// tform1_start.cpp (FormCreate), tform1_menus.cpp (both menus and both popup menus),
// tform1_views.cpp (switching between report and table, the category tree, sorting),
// tform1_pointer.cpp (the picture button, header hints and clicks, focus rules),
// tform1_report.cpp (the report view), tform1_close.cpp (saving and closing),
// tform1_calendar.cpp (the calendar coupling), tform1_editing.cpp (cell editing) and
// tform1_table_commands.cpp (clipboard, search, import, export, print).

#include "core/category_filter.h"
#include "core/clock.h"
#include "core/date_format.h"
#include "core/entry_table.h"
#include "core/grid_hints.h"
#include "core/regional_settings.h"
#include "core/settings.h"
#include "core/start_context.h"
#include "ui/calendar_control.h"
#include "ui/tform2.h"

#include <QMainWindow>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QAction;
class QKeyEvent;
class QLabel;
class QMenu;
class QMenuBar;
class QMouseEvent;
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
class CellEditDelegate;
class PostStartCommand;
class TableClipboard;
class TForm4;
class TStringGridX;

class TForm1 : public QMainWindow {
  Q_OBJECT
public:
  static constexpr int kDesignWidth = 639;
  static constexpr int kDesignHeight = 369;
  static constexpr int kMinimumWidth = 500;
  static constexpr int kMinimumHeight = 300;
  static constexpr const char* kDesignCaption = " Geburtstage am ";

  // With the machine's clock, or with one a test sets. The date format is set up from the
  // user's regional settings here, before anything reads a date.
  explicit TForm1(QWidget* parent = nullptr);
  explicit TForm1(const Clock& clock, QWidget* parent = nullptr);
  ~TForm1() override;

  // --- start
  struct StartSetup {
    StartInputs inputs;         // the executable, the user's folders and name
    std::string firstParameter; // the first command-line parameter; "?" in it: no policy
    bool instanceFound = false; // MainInstance1 found the program running already
  };
  enum class StartOutcome {
    Show,   // the message loop shows the window
    End,    // the program ends without showing the window
    Failed, // a data file could not be read or created: its message was shown
  };
  // The whole start: start context, both data files, placement, category view, report and
  // start policy. Message boxes are not shown when another instance was found.
  StartOutcome FormCreate(const StartSetup& setup);

  // --- the program's state
  EntryTable& entries() { return entries_; }
  DateFormat& dateFormat() { return dateFormat_; }
  // ' ' all persons' entries, 'G', 'P' or 'F': the view chosen in the tree.
  char viewLetter() const { return views_.viewLetter; }
  int sortCode() const { return sortCode_; }
  // The report is shown (evaluation mode), else the table (edit mode).
  bool evaluationMode() const;

  bool stayOnTop() const;
  void setStayOnTop(bool on);

  // --- operations others call
  // Switches between report and table, both ways.
  void Bearbeiten1Click();
  // Filter for the view letter and sort with the sort code; the tree's view change and a
  // reload after a save conflict.
  void FormAktualisieren();
  // Counts of the tree, width of the marker column and the print item.
  void ViewAnzahl();
  // Sorts the visible table with the code, keeping the current entry current.
  void Sort(int sortCode);
  // The report for the report date into RichEdit1.
  void ViewMemo();
  // Shown dates from the internal dates, and the tree's hint naming the data files.
  void KonvertDatum();
  // The save command; false when a file could not be written (its message was shown, the
  // table stays modified) or the program ends.
  bool WriteAll();

  // --- the calendar and the table following each other (tform1_calendar.cpp)
  // The calendar's date and the remembered date; never writes into the table.
  void SetCalDate(int date);
  // The calendar to the day of a row of StringGrid1: a holiday by its rule this year.
  void SetCalDate2(int row);
  // The month laid out anew: Easter dates, marks and the holiday list.
  void CalUpdate();
  // The last date given to the calendar or accepted from it.
  int rememberedCalendarDate() const;
  TForm4* Form4() const;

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

  // Menu items of MainMenu1.
  QMenu* Datei1;
  QAction* Speichern1;
  QAction* Drucken1;
  QAction* Import1;
  QAction* Export1;
  QAction* Optionen1;
  QAction* Beenden1;
  QMenu* Bearbeiten1;
  QAction* Neuer2;
  QAction* Eintragbearbeiten1;
  QAction* Zeilelschen2;
  QAction* GanzeZeile1;
  QAction* Allesmarkieren1;
  QAction* Ausschneiden1;
  QAction* Kopieren1;
  QAction* Alleskopieren1;
  QAction* Einfgen1;
  QAction* Suchen2;
  QAction* Weitersuchen2;
  QAction* Ansicht1;
  QAction* Exit1;
  QMenu* Hilfe1;
  QAction* Hilfe2;
  QAction* ber1;
  // PopupMenu1.
  QAction* Bearbeiten2;
  QAction* neu1;
  QAction* Sortieren1;
  QAction* Suchen1;
  QAction* Weitersuchen1;
  QAction* Zeilelschen1;
  // PopupMenu2.
  QAction* Ausschneiden2;
  QAction* Kopieren2;
  QAction* Alleskopieren2;
  QAction* Einfgen2;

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

  // ---- Cell editing, validation and the modified state (tform1_editing.cpp) ----
public:
  // What editing needs of the window's other parts; the window links them when it is made.
  struct EditingLinks {
    const DateFormat* dateFormat = nullptr; // typed dates are read and shown in it
    const Clock* clock = nullptr;           // today, for the calendar
    std::function<char()> viewLetter;       // the category view shown: ' ', 'G', 'P' or 'F'
    std::function<void(int)> SetCalDate;    // the calendar shows a day number
    std::function<void(int)> SetCalDate2;   // the calendar shows the date of a grid row
    std::function<void()> ViewAnzahl;       // the counts are refreshed
    std::function<void()> cutSelectedRows;  // row mode: the selected rows go to the clipboard
  };
  void linkEditing(EditingLinks links);

  void SetModify(bool committed);
  void CheckNeueZeile(int row);
  // The cell text and the date at entry, which Esc returns to, become those of the current
  // cell and row.
  void rememberCurrentCell();
  bool cellEditorOpen() const;
  // Commits the open cell editor's text and closes it.
  void closeCellEditor();

  // Grid events: the editor's text went into the cell; the cursor is to move (false refuses);
  // the edit mask of a cell.
  void StringGrid1SetEditText(int col, int row, bool editorOpen);
  bool StringGrid1OnSelectCell(int col, int row);
  // Whether the row may not be left yet; if so, the message is shown and the cursor is on the
  // cell to correct.
  bool refuseLeavingRow(int leaving);
  QString StringGrid1GetEditMask(int col, int row) const;

public slots:
  void WerteUpdate();
  void ZeileDelete1Click();

private:
  void previewEditingKey(QKeyEvent* key);
  void StringGrid1OnEsc(QKeyEvent* key);
  void StringGrid1KeyDown(QKeyEvent* key);
  void deleteCellOnDel();
  void showNewEntryRow();
  void continueEditingAfterEnter();
  void showCalendarDate(std::optional<int> day);
  const std::string& currentCellText() const;

  EditingLinks editLinks_;
  CellEditDelegate* cellEditor_ = nullptr;
  std::string cellTextAtEntry_;
  std::string dateAtEntry_;
  bool rowGoing_ = false; // a row is being deleted
  // ---- end of cell editing ----

private:
  // Layout (tform1.cpp).
  void createLeftColumn();
  void createRightColumn();
  void createComponents();
  void centreOnScreen();

  // Menus (tform1_menus.cpp).
  void createMenus();
  void connectMenus();
  void setBeendenShortcut(const QKeySequence& keys);
  void enterMenuStates(bool editMode);
  void MenuTest1Click();
  void PopupMenu1Popup();
  void Speichern1Click();
  void Hilfe1Click();
  void Optionen1Click();
  void Uber1Click();
  void showOptionsPage(OptionsPage page);
  void Sortieren1Click();

  // Views (tform1_views.cpp).
  void showEditMode();
  void showEvaluationMode();
  void TreeView1Change(QTreeWidgetItem* current);
  void loadTreeImages();
  void applySortMark(int sortCode);
  void applyReadSettings();
  void applyCalendarColours();
  int reportDate() const;

  // Pointer and focus (tform1_pointer.cpp).
  void connectControls();
  bool pictureEvent(QMouseEvent* event);
  void Image2aMouseDown(Qt::MouseButton button);
  void Image2aMouseUp(Qt::MouseButton button, QPoint pos);
  void StringGrid1MouseMove(QPoint client);
  void StringGrid1MouseUp();
  bool treeViewportEvent(QEvent* event);
  void TreeView1MouseUp(Qt::MouseButton button);

  // Calendar coupling (tform1_calendar.cpp).
  void createCalendarCoupling();
  // The clipboard, search, import, export and print commands (tform1_table_commands.cpp).
  void createTableCommands();

  // Start and closing (tform1_start.cpp, tform1_close.cpp).
  void placeWindow();
  void setInitialRow();
  int fullyVisibleRows() const;
  void showDataFileMessage(bool warning, const std::string& text);
  void endAfterFailure(const DataFileFailure& failure);
  bool FormCloseQuery();
  bool Exit1Click();

  const Clock& clock_;
  RegionalSettings regional_;
  DateFormat dateFormat_;
  Settings settings_;
  StartContext startContext_;
  EntryTable entries_;
  std::unique_ptr<DataFiles> dataFiles_;
  PostStartCommand* postStart_;
  CategoryViews views_;
  int sortCode_ = 0;
  // The report's look-back, at least the days missed since the last start.
  double missedDays_ = 0;
  GridHintMemory hintMemory_;
  bool picturePressed_ = false;
  // The data files could not be read: the program ends without asking or writing further.
  bool ending_ = false;
  CalendarCoupling* calendarCoupling_ = nullptr;
  TableClipboard* clipboard_ = nullptr;
};

} // namespace festorin::ui
