// The main menu and the two popup menus of the table: items with their captions, shortcuts and
// enabled states, the states of each view mode and the captions set as a menu opens.

#include "core/clipboard_menu.h"
#include "core/clipboard_rows.h"
#include "core/data_files.h"
#include "core/popup_captions.h"
#include "core/sort_order.h"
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
  QAction* action = item(menu, name, caption, command->shortcut());
  QObject::connect(action, &QAction::triggered, command, &QAction::trigger);
  return action;
}

QMenu* submenu(QMenuBar* bar, const char* name, const char* caption) {
  QMenu* menu = bar->addMenu(QString::fromUtf8(caption));
  menu->setObjectName(name);
  menu->menuAction()->setObjectName(QString(name) + "Item");
  return menu;
}

} // namespace

void MainWindow::createMenus() {
  fileMenu = submenu(mainMenu, "fileMenu", "&Datei");
  saveAction = item(fileMenu, "saveAction", "&Speichern", QKeySequence("Ctrl+S"));
  printAction = item(fileMenu, "printAction", "&Drucken...", {}, false);
  importAction = item(fileMenu, "importAction", "&Importieren...", {}, false);
  exportAction = item(fileMenu, "exportAction", "&Exportieren...", {}, false);
  optionsAction = item(fileMenu, "optionsAction", "&Optionen...");
  quitAction = item(fileMenu, "quitAction", "&Beenden", Qt::Key_F12);

  editMenu = submenu(mainMenu, "editMenu", "&Bearbeiten");
  newEntryAction = item(editMenu, "newEntryAction", "&Neuer Eintrag...");
  editEntryAction = item(editMenu, "editEntryAction", "Eintrag &bearbeiten...", {}, false);
  deleteRowAction = item(editMenu, "deleteRowAction", "&Zeile löschen", Qt::Key_F8, false);
  selectRowsAction = item(editMenu, "selectRowsAction", "&Ganze Zeile markieren", {}, false);
  selectAllAction =
      item(editMenu, "selectAllAction", "Alles markieren", QKeySequence("Ctrl+A"), false);
  cutAction = item(editMenu, "cutAction", "Aus&schneiden", {}, false);
  copyAction = item(editMenu, "copyAction", "&Kopieren", {}, false);
  copyAllAction = item(editMenu, "copyAllAction", "&Alles kopieren", {}, false);
  pasteAction = item(editMenu, "pasteAction", "&Einfügen", {}, false);
  findAction = item(editMenu, "findAction", "&Suchen...", QKeySequence("Ctrl+F"), false);
  findNextAction = item(editMenu, "findNextAction", "&Weitersuchen", Qt::Key_F3, false);

  switchViewAction = item(mainMenu, "switchViewAction", "&Ansicht", Qt::Key_F4);
  exitAction = item(mainMenu, "exitAction", "E&xit", QKeySequence("Ctrl+Q"));

  helpMenu = submenu(mainMenu, "helpMenu", "&Hilfe");
  helpAction = item(helpMenu, "helpAction", "Hilfe", Qt::Key_F1);
  aboutAction = item(helpMenu, "aboutAction", "I&nfo...");

  cellEditEntryAction = alias(cellMenu, "cellEditEntryAction", "&Bearbeiten...", editEntryAction);
  cellNewEntryAction = alias(cellMenu, "cellNewEntryAction", "&Neu...", newEntryAction);
  cellSortAction = item(cellMenu, "cellSortAction", "S&ortieren");
  cellFindAction = alias(cellMenu, "cellFindAction", "&Suchen", findAction);
  cellFindNextAction = alias(cellMenu, "cellFindNextAction", "&Weitersuchen", findNextAction);
  cellMenu->addSeparator();
  cellDeleteRowAction = alias(cellMenu, "cellDeleteRowAction", "Zeile &löschen", deleteRowAction);

  // The row menu holds the edit menu's clipboard commands themselves.
  rowMenu->addActions({cutAction, copyAction, copyAllAction, pasteAction});
}

void MainWindow::connectMenus() {
  connect(saveAction, &QAction::triggered, this, &MainWindow::saveFromMenu);
  connect(optionsAction, &QAction::triggered, this, &MainWindow::openOptions);
  connect(aboutAction, &QAction::triggered, this, &MainWindow::showAbout);
  connect(quitAction, &QAction::triggered, this, &MainWindow::exitProgram);
  connect(exitAction, &QAction::triggered, this, &MainWindow::exitProgram);
  connect(switchViewAction, &QAction::triggered, this, &MainWindow::toggleEditMode);
  connect(helpAction, &QAction::triggered, this, &MainWindow::showHelpWindow);
  connect(cellSortAction, &QAction::triggered, this, &MainWindow::sortByCurrentColumn);
  connect(editMenu, &QMenu::aboutToShow, this, &MainWindow::updateMenuStates);
  connect(rowMenu, &QMenu::aboutToShow, this, &MainWindow::updateMenuStates);
  connect(cellMenu, &QMenu::aboutToShow, this, &MainWindow::prepareCellMenu);
}

// exitAction answers Ctrl+Q; two window shortcuts on one key would block each other, so quitAction
// only names the key while it has the same one.
void MainWindow::setQuitShortcut(const QKeySequence& keys) {
  quitAction->setShortcut(keys);
  quitAction->setShortcutContext(keys == exitAction->shortcut() ? Qt::WidgetShortcut
                                                                : Qt::WindowShortcut);
}

void MainWindow::enterMenuStates(bool editMode) {
  for (QAction* action : {printAction, importAction, exportAction})
    action->setEnabled(editMode);
  if (editMode) {
    selectRowsAction->setShortcut(QKeySequence("Shift+Space"));
    setQuitShortcut(QKeySequence("Ctrl+Q"));
  } else {
    setQuitShortcut(Qt::Key_Escape);
  }
  for (QAction* action :
       {selectRowsAction, editEntryAction, deleteRowAction, selectAllAction, cutAction, copyAction,
        copyAllAction, pasteAction, findAction, findNextAction})
    action->setEnabled(editMode);
}

void MainWindow::updateMenuStates() {
  if (evaluationMode())
    return;
  const GridRect selected = entryView->selection();
  const ClipboardMenuState state =
      clipboardMenuState(clipboard_->pasteText(true), entries_.visibleEntryCount(),
                         selectedRowCount(entries_, selected.top, selected.bottom));
  // A disabled item keeps the caption it had.
  pasteAction->setEnabled(state.pasteEnabled);
  if (state.pasteCaption)
    pasteAction->setText(qText(*state.pasteCaption));
  for (QAction* action : {copyAction, cutAction})
    action->setEnabled(state.copyEnabled);
  if (state.copyCaption)
    copyAction->setText(qText(*state.copyCaption));
  copyAllAction->setEnabled(state.copyAllEnabled);
  if (state.copyAllCaption)
    copyAllAction->setText(qText(*state.copyAllCaption));
}

void MainWindow::prepareCellMenu() {
  const GridRect selected = entryView->selection();
  const Grid& grid = entries_.visible();
  const int column = std::clamp(selected.left, 0, EntryTableView::kColCount - 1);
  cellSortAction->setText(qText(sortItemCaption(column, sortOrder_, grid.cell(column, 0))));
  if (selected.top >= 0 && selected.top < grid.rowCount())
    cellDeleteRowAction->setText(qText(deleteRowItemCaption(grid.cell(ColFirstName, selected.top),
                                                            grid.cell(ColName, selected.top))));
}

void MainWindow::sortByCurrentColumn() {
  sortOrder_ = nextOrderForMenu(sortOrder_, entryView->selection().left);
  sortTable(sortOrder_);
}

void MainWindow::saveFromMenu() {
  saveAll();
}

void MainWindow::showHelpWindow() {
  setStayOnTop(false);
  HelpWindow::showHelp(this);
}

void MainWindow::openOptions() {
  showOptionsPage(OptionsPage::Anzeige);
}

void MainWindow::showAbout() {
  showOptionsPage(OptionsPage::Info);
}

void MainWindow::showOptionsPage(OptionsPage page) {
  setStayOnTop(false);
  CalendarValues weekValues{calendar->startOfWeek(), calendar->firstWeekMinDays()};
  std::array<std::int32_t, 6> columnWidths{};
  for (int col = 1; col <= 6; ++col)
    columnWidths[static_cast<std::size_t>(col - 1)] = entryView->colWidth(col);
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
  if (!showOptions(this, page, target))
    return;
  calendar->setStartOfWeek(weekValues.startOfWeek);
  calendar->setFirstWeekMinDays(weekValues.firstWeekMinDays);
  applyCalendarColours();
  updateCalendar();
  convertDates();
  missedDays_ = 0;
  dataFiles_->resetMissedDays();
  if (evaluationMode())
    showReport();
  const SaveReport report = dataFiles_->writeDataFiles(SaveScope::PrivateFile);
  if (const auto* failure = std::get_if<DataFileFailure>(&report)) {
    // The settings are not saved yet: closing asks, and a save can try again.
    showDataFileMessage(false, failure->what());
    setModified(true);
  }
}

} // namespace festorin::ui
