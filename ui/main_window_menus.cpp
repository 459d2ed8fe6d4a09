// The main menu and the two popup menus of the table: items with their captions, shortcuts and
// enabled states, the states of each view mode and the captions set as a menu opens.

#include "core/clipboard_menu.h"
#include "core/clipboard_rows.h"
#include "core/data_files.h"
#include "core/popup_captions.h"
#include "core/regional_holidays.h"
#include "core/sort_order.h"
#include "ui/cell_editing_controller.h"
#include "ui/entry_table_view.h"
#include "ui/help_window.h"
#include "ui/main_window.h"
#include "ui/post_start_command.h"
#include "ui/qt_text.h"
#include "ui/table_clipboard.h"

#include <QMenu>
#include <QMenuBar>

namespace festorin::ui {
namespace {

// Makes the action a child of the menu, which deletes it; addAction alone would not take
// ownership. Without keys the item has no shortcut. Captions go through fromUtf8 because some hold
// umlauts.
QAction* item(QWidget* menu, const char* name, const char* caption, QKeySequence keys = {},
              bool enabled = true) {
  auto* action = new QAction(QString::fromUtf8(caption), menu);
  action->setObjectName(name);
  action->setShortcut(keys);
  action->setEnabled(enabled);
  menu->addAction(action);
  return action;
}

// A popup item that names a main-menu command in its own words and triggers it. Its shortcut
// only names the key: the command answers it.
QAction* alias(QMenu* menu, const char* name, const char* caption, QAction* command) {
  // The shortcut is copied once, here: the command must already have its key, and a later change
  // of it would not reach this item.
  QAction* action = item(menu, name, caption, command->shortcut());
  QObject::connect(action, &QAction::triggered, command, &QAction::trigger);
  return action;
}

QMenu* submenu(QMenuBar* bar, const char* name, const char* caption) {
  QMenu* menu = bar->addMenu(QString::fromUtf8(caption));
  menu->setObjectName(name);
  // The entry in the menu bar is an action of its own and gets a name derived from the menu's:
  // "fileMenu" gives "fileMenuItem".
  menu->menuAction()->setObjectName(QString(name) + "Item");
  return menu;
}

} // namespace

// Needs mainMenu_, cellMenu_ and rowMenu_ to exist. The main menu's commands come first because
// the popups are built from them, by alias or by sharing the action. Items created with false stay
// disabled until enterMenuStates or updateMenuStates enables them.
void MainWindow::createMenus() {
  fileMenu_ = submenu(mainMenu_, "fileMenu", "&Datei");
  saveAction_ = item(fileMenu_, "saveAction", "&Speichern", QKeySequence("Ctrl+S"));
  printAction_ = item(fileMenu_, "printAction", "&Drucken...", {}, false);
  importAction_ = item(fileMenu_, "importAction", "&Importieren...", {}, false);
  exportAction_ = item(fileMenu_, "exportAction", "&Exportieren...", {}, false);
  vcardImportAction_ = item(fileMenu_, "vcardImportAction", "&vCard importieren...", {}, false);
  calendarExportAction_ =
      item(fileMenu_, "calendarExportAction", "Als i&Calendar exportieren...", {}, false);
  optionsAction_ = item(fileMenu_, "optionsAction", "&Optionen...");
  // F12 holds only until enterMenuStates first runs, which gives the item Ctrl+Q or Esc according
  // to the view.
  quitAction_ = item(fileMenu_, "quitAction", "&Beenden", Qt::Key_F12);

  editMenu_ = submenu(mainMenu_, "editMenu", "&Bearbeiten");
  newEntryAction_ = item(editMenu_, "newEntryAction", "&Neuer Eintrag...");
  editEntryAction_ = item(editMenu_, "editEntryAction", "Eintrag &bearbeiten...", {}, false);
  deleteRowAction_ = item(editMenu_, "deleteRowAction", "&Zeile löschen", Qt::Key_F8, false);
  selectRowsAction_ = item(editMenu_, "selectRowsAction", "&Ganze Zeile markieren", {}, false);
  selectAllAction_ =
      item(editMenu_, "selectAllAction", "Alles markieren", QKeySequence("Ctrl+A"), false);
  cutAction_ = item(editMenu_, "cutAction", "Aus&schneiden", {}, false);
  copyAction_ = item(editMenu_, "copyAction", "&Kopieren", {}, false);
  copyAllAction_ = item(editMenu_, "copyAllAction", "&Alles kopieren", {}, false);
  pasteAction_ = item(editMenu_, "pasteAction", "&Einfügen", {}, false);
  findAction_ = item(editMenu_, "findAction", "&Suchen...", QKeySequence("Ctrl+F"), false);
  findNextAction_ = item(editMenu_, "findNextAction", "&Weitersuchen", Qt::Key_F3, false);

  // This item and the next sit directly in the menu bar without a submenu, so a click runs the
  // command at once.
  switchViewAction_ = item(mainMenu_, "switchViewAction", "&Ansicht", Qt::Key_F4);
  exitAction_ = item(mainMenu_, "exitAction", "E&xit", QKeySequence("Ctrl+Q"));

  helpMenu_ = submenu(mainMenu_, "helpMenu", "&Hilfe");
  helpAction_ = item(helpMenu_, "helpAction", "Hilfe", Qt::Key_F1);
  aboutAction_ = item(helpMenu_, "aboutAction", "I&nfo...");

  cellEditEntryAction_ =
      alias(cellMenu_, "cellEditEntryAction", "&Bearbeiten...", editEntryAction_);
  cellNewEntryAction_ = alias(cellMenu_, "cellNewEntryAction", "&Neu...", newEntryAction_);
  cellSortAction_ = item(cellMenu_, "cellSortAction", "S&ortieren");
  cellFindAction_ = alias(cellMenu_, "cellFindAction", "&Suchen", findAction_);
  cellFindNextAction_ = alias(cellMenu_, "cellFindNextAction", "&Weitersuchen", findNextAction_);
  cellMenu_->addSeparator();
  cellDeleteRowAction_ =
      alias(cellMenu_, "cellDeleteRowAction", "Zeile &löschen", deleteRowAction_);

  // The row menu holds the edit menu's clipboard commands themselves.
  rowMenu_->addActions({cutAction_, copyAction_, copyAllAction_, pasteAction_});
}

void MainWindow::connectMenus() {
  connect(saveAction_, &QAction::triggered, this, &MainWindow::saveFromMenu);
  connect(optionsAction_, &QAction::triggered, this, &MainWindow::openOptions);
  connect(aboutAction_, &QAction::triggered, this, &MainWindow::showAbout);
  connect(quitAction_, &QAction::triggered, this, &MainWindow::exitProgram);
  connect(exitAction_, &QAction::triggered, this, &MainWindow::exitProgram);
  connect(switchViewAction_, &QAction::triggered, this, &MainWindow::toggleEditMode);
  connect(helpAction_, &QAction::triggered, this, &MainWindow::showHelpWindow);
  connect(cellSortAction_, &QAction::triggered, this, &MainWindow::sortByCurrentColumn);
  // The edit menu and the row menu share the clipboard actions, so both refresh them on opening;
  // otherwise the row menu could show the state left by an earlier selection or clipboard.
  connect(editMenu_, &QMenu::aboutToShow, this, &MainWindow::updateMenuStates);
  connect(rowMenu_, &QMenu::aboutToShow, this, &MainWindow::updateMenuStates);
  connect(cellMenu_, &QMenu::aboutToShow, this, &MainWindow::prepareCellMenu);
}

// exitAction answers Ctrl+Q; two window shortcuts on one key would block each other, so quitAction
// only names the key while it has the same one.
void MainWindow::setQuitShortcut(const QKeySequence& keys) {
  quitAction_->setShortcut(keys);
  // For example, Ctrl+Q equals exitAction_'s key and gets the widget context, while Esc differs
  // and gets the window context, where it does work.
  quitAction_->setShortcutContext(keys == exitAction_->shortcut() ? Qt::WidgetShortcut
                                                                  : Qt::WindowShortcut);
}

// Sets the states for the whole stay in a view. In the edit view it enables even the clipboard
// items without looking at clipboard or selection; updateMenuStates narrows them when a menu
// opens. Saving, options, a new entry and quitting are not listed and so stay usable in both
// views.
void MainWindow::enterMenuStates(bool editMode) {
  for (QAction* action :
       {printAction_, importAction_, exportAction_, vcardImportAction_, calendarExportAction_})
    action->setEnabled(editMode);
  if (editMode) {
    // Not taken back for the other view: the action is disabled there, and a disabled action does
    // not answer its key.
    selectRowsAction_->setShortcut(QKeySequence("Shift+Space"));
    setQuitShortcut(QKeySequence("Ctrl+Q"));
  } else {
    // With the table hidden, restoreCellOnEsc leaves Esc unaccepted, so that the key can reach
    // this item and close the window.
    setQuitShortcut(Qt::Key_Escape);
  }
  for (QAction* action :
       {selectRowsAction_, editEntryAction_, deleteRowAction_, selectAllAction_, cutAction_,
        copyAction_, copyAllAction_, pasteAction_, findAction_, findNextAction_})
    action->setEnabled(editMode);
}

void MainWindow::updateMenuStates() {
  // The states set by enterMenuStates(false) must stand here; going on could enable clipboard
  // items while the table is hidden.
  if (evaluationMode())
    return;
  const GridRect selected = entryView_->selection();
  const ClipboardMenuState state =
      clipboardMenuState(clipboard_->pasteText(true), entries_.visibleEntryCount(),
                         selectedRowCount(entries_, selected.top, selected.bottom));
  // A disabled item keeps the caption it had.
  pasteAction_->setEnabled(state.pasteEnabled);
  if (state.pasteCaption)
    pasteAction_->setText(qText(*state.pasteCaption));
  // Cutting is possible exactly when copying is, but only the copy item's caption changes.
  for (QAction* action : {copyAction_, cutAction_})
    action->setEnabled(state.copyEnabled);
  if (state.copyCaption)
    copyAction_->setText(qText(*state.copyCaption));
  copyAllAction_->setEnabled(state.copyAllEnabled);
  if (state.copyAllCaption)
    copyAllAction_->setText(qText(*state.copyAllCaption));
}

void MainWindow::prepareCellMenu() {
  const GridRect selected = entryView_->selection();
  const Grid& grid = entries_.visible();
  // The column must lie within the table before a header is looked up for it: a left edge of -1
  // would become 0, and one past the end becomes the last column.
  const int column = std::clamp(selected.left, 0, EntryTableView::kColCount - 1);
  cellSortAction_->setText(
      qText(sortItemCaption(column, sortOrder_, headerText(column, entries_.view()))));
  // The names are read from the grid, so the row must exist. Otherwise the item keeps its former
  // caption.
  if (selected.top >= 0 && selected.top < grid.rowCount())
    cellDeleteRowAction_->setText(qText(deleteRowItemCaption(grid.cell(ColFirstName, selected.top),
                                                             grid.cell(ColName, selected.top))));
}

void MainWindow::sortByCurrentColumn() {
  // Stored before sorting, because the next order follows from this one and prepareCellMenu builds
  // the sort caption from it.
  sortOrder_ = nextOrderForMenu(sortOrder_, entryView_->selection().left);
  sortTable(sortOrder_);
}

// The result of saveAll can be dropped: it shows its own messages for a failure or a conflict, and
// nothing here depends on the outcome.
void MainWindow::saveFromMenu() {
  saveAll();
}

void MainWindow::showHelpWindow() {
  // A main window kept on top could cover the help window.
  setStayOnTop(false);
  HelpWindow::showHelp(this);
}

void MainWindow::openOptions() {
  showOptionsPage(OptionsPage::Anzeige);
}

void MainWindow::showAbout() {
  showOptionsPage(OptionsPage::Info);
}

// Both option commands end here, differing only in the page shown first. Everything after the
// dialog runs only if it was accepted; the order is table rows, calendar, dates, report and last
// the file.
void MainWindow::showOptionsPage(OptionsPage page) {
  setStayOnTop(false);
  // Starts with the calendar's present values, so that what the dialog leaves alone is written
  // back unchanged below.
  CalendarValues weekValues{calendar_->startOfWeek(), calendar_->firstWeekMinDays()};
  std::array<std::int32_t, 6> columnWidths{};
  // Column 0 is left out, so the index is one less than the column: column 1 goes to place 0 and
  // column 6 to place 5.
  for (int col = 1; col <= 6; ++col)
    columnWidths[static_cast<std::size_t>(col - 1)] = entryView_->colWidth(col);
  OptionsTarget target{settings_,
                       dateFormat_,
                       weekValues,
                       startContext_,
                       regional_,
                       clock_,
                       {x(), y(), width(), height()},
                       columnWidths,
                       [this](QObject* sender, const QString& command, QWidget* dialog) {
                         postStart_->runCommand(sender, command, dialog);
                       }};
  // A copy, not a reference: the dialog works on settings_, and the comparison below needs the
  // region from before.
  const std::string regionBefore = settings_.holidayRegion;
  if (!showOptions(this, page, target))
    return;
  // A Land newly chosen adds the holidays the table lacks; a choice given up keeps the rows,
  // which the user may have edited since.
  if (settings_.holidayRegion != regionBefore &&
      addRegionalHolidays(entries_, dateFormat_, settings_.holidayRegion) > 0) {
    // The added rows must be shown and counted, and they are a change to the table like a typed
    // one, so it is marked as modified.
    refreshWindow();
    showCounts();
    editing_->setModified(true);
  }
  // From here on the steps run whether or not their setting changed; only the region is compared.
  // The week values must be set before updateCalendar.
  calendar_->setStartOfWeek(weekValues.startOfWeek);
  calendar_->setFirstWeekMinDays(weekValues.firstWeekMinDays);
  applyCalendarColours();
  updateCalendar();
  convertDates();
  // The window's own count and the one in dataFiles_ are cleared together so that they do not
  // disagree.
  missedDays_ = 0;
  dataFiles_->resetMissedDays();
  // A report on view was built with the former settings and has to be made anew.
  if (evaluationMode())
    showReport();
  // Comes last, when the settings have been applied. A failure does not take them back: they stay
  // in force in the running program.
  const SaveReport report = dataFiles_->writeDataFiles(SaveScope::PrivateFile);
  if (const auto* failure = std::get_if<DataFileFailure>(&report)) {
    // The settings are not saved yet: closing asks, and a save can try again.
    showDataFileMessage(false, failure->what());
    editing_->setModified(true);
  }
}

} // namespace festorin::ui
