// The main menu and the two popup menus of the table: items with their captions, shortcuts and
// enabled states, the states of each view mode and the captions set as a menu opens.

#include "core/clipboard_menu.h"
#include "core/clipboard_rows.h"
#include "core/data_files.h"
#include "core/popup_captions.h"
#include "core/sort_order.h"
#include "ui/post_start_command.h"
#include "ui/qt_text.h"
#include "ui/table_clipboard.h"
#include "ui/tform1.h"
#include "ui/tform3.h"
#include "ui/tstringgridx.h"

#include <QMenu>
#include <QMenuBar>

namespace festorin::ui {
namespace {

// The menu becomes the action's parent and so owns it; addAction alone would not take ownership.
// The parameter is a QWidget so that the menu bar itself can hold items too, as it does for
// Ansicht1 and Exit1. An empty key sequence leaves the item without a shortcut.
QAction* item(QWidget* menu, const char* name, const char* caption, QKeySequence keys = {},
              bool enabled = true) {
  auto* action = new QAction(QString::fromUtf8(caption), menu);
  action->setObjectName(name);
  action->setShortcut(keys);
  action->setEnabled(enabled);
  menu->addAction(action);
  return action;
}

// The entry in the bar is an object of its own and gets the menu's name with "Item" added,
// "Datei1Item" for "Datei1", so that a lookup by object name can tell the two apart.
QMenu* submenu(QMenuBar* bar, const char* name, const char* caption) {
  QMenu* menu = bar->addMenu(QString::fromUtf8(caption));
  menu->setObjectName(name);
  menu->menuAction()->setObjectName(QString(name) + "Item");
  return menu;
}

} // namespace

// MainMenu1 and both popup menus must exist by now. connectMenus, enterMenuStates and
// createTableCommands use the actions made here, so they have to run later.
void TForm1::createMenus() {
  Datei1 = submenu(MainMenu1, "Datei1", "&Datei");
  Speichern1 = item(Datei1, "Speichern1", "&Speichern", QKeySequence("Ctrl+S"));
  // Each item created disabled in this method is among those enterMenuStates enables for the
  // editing view. An item added here as disabled must be added there as well, or it stays grey.
  Drucken1 = item(Datei1, "Drucken1", "&Drucken...", {}, false);
  Import1 = item(Datei1, "Import1", "&Importieren...", {}, false);
  Export1 = item(Datei1, "Export1", "&Exportieren...", {}, false);
  Optionen1 = item(Datei1, "Optionen1", "&Optionen...");
  // F12 lasts only until FormCreate puts Escape in its place; after that the key follows the view
  // mode.
  Beenden1 = item(Datei1, "Beenden1", "&Beenden", Qt::Key_F12);

  Bearbeiten1 = submenu(MainMenu1, "Bearbeiten1", "&Bearbeiten");
  Neuer2 = item(Bearbeiten1, "Neuer2", "&Neuer Eintrag...");
  Eintragbearbeiten1 = item(Bearbeiten1, "Eintragbearbeiten1", "Eintrag &bearbeiten...", {}, false);
  Zeilelschen2 = item(Bearbeiten1, "Zeilelschen2", "&Zeile löschen", Qt::Key_F8, false);
  // The item's shortcut comes from enterMenuStates, when the editing view is first entered.
  GanzeZeile1 = item(Bearbeiten1, "GanzeZeile1", "&Ganze Zeile markieren", {}, false);
  Allesmarkieren1 =
      item(Bearbeiten1, "Allesmarkieren1", "Alles markieren", QKeySequence("Ctrl+A"), false);
  Ausschneiden1 = item(Bearbeiten1, "Ausschneiden1", "Aus&schneiden", {}, false);
  Kopieren1 = item(Bearbeiten1, "Kopieren1", "&Kopieren", {}, false);
  Alleskopieren1 = item(Bearbeiten1, "Alleskopieren1", "&Alles kopieren", {}, false);
  Einfgen1 = item(Bearbeiten1, "Einfgen1", "&Einfügen", {}, false);
  Suchen2 = item(Bearbeiten1, "Suchen2", "&Suchen...", QKeySequence("Ctrl+F"), false);
  Weitersuchen2 = item(Bearbeiten1, "Weitersuchen2", "&Weitersuchen", Qt::Key_F3, false);

  Ansicht1 = item(MainMenu1, "Ansicht1", "&Ansicht", Qt::Key_F4);
  Exit1 = item(MainMenu1, "Exit1", "E&xit", QKeySequence("Ctrl+Q"));

  Hilfe1 = submenu(MainMenu1, "Hilfe1", "&Hilfe");
  Hilfe2 = item(Hilfe1, "Hilfe2", "Hilfe", Qt::Key_F1);
  ber1 = item(Hilfe1, "ber1", "I&nfo...");

  // The popup menus' shortcuts only name the keys: their twins in the main menu answer them.
  Bearbeiten2 = item(PopupMenu1, "Bearbeiten2", "&Bearbeiten...");
  neu1 = item(PopupMenu1, "neu1", "&Neu...");
  Sortieren1 = item(PopupMenu1, "Sortieren1", "S&ortieren");
  Suchen1 = item(PopupMenu1, "Suchen1", "&Suchen", QKeySequence("Ctrl+F"));
  Weitersuchen1 = item(PopupMenu1, "Weitersuchen1", "&Weitersuchen", Qt::Key_F3);
  PopupMenu1->addSeparator();
  Zeilelschen1 = item(PopupMenu1, "Zeilelschen1", "Zeile &löschen", Qt::Key_F8);

  Ausschneiden2 = item(PopupMenu2, "Ausschneiden2", "Aus&schneiden");
  Kopieren2 = item(PopupMenu2, "Kopieren2", "&Kopieren");
  Alleskopieren2 = item(PopupMenu2, "Alleskopieren2", "&Alles kopieren");
  Einfgen2 = item(PopupMenu2, "Einfgen2", "&Einfügen");
}

// Only the window's own commands are joined here. The clipboard, row, search, import, export and
// print items get their handlers in createTableCommands.
void TForm1::connectMenus() {
  connect(Speichern1, &QAction::triggered, this, &TForm1::Speichern1Click);
  connect(Optionen1, &QAction::triggered, this, &TForm1::Optionen1Click);
  connect(ber1, &QAction::triggered, this, &TForm1::Uber1Click);
  connect(Beenden1, &QAction::triggered, this, &TForm1::Exit1Click);
  connect(Exit1, &QAction::triggered, this, &TForm1::Exit1Click);
  connect(Ansicht1, &QAction::triggered, this, &TForm1::Bearbeiten1Click);
  connect(Hilfe2, &QAction::triggered, this, &TForm1::Hilfe1Click);
  connect(Sortieren1, &QAction::triggered, this, &TForm1::Sortieren1Click);
  // aboutToShow comes before the menu is drawn, so captions and states match the clipboard and the
  // selection at each opening. Both menus share one handler because it sets the main menu's items
  // and their twins together.
  connect(Bearbeiten1, &QMenu::aboutToShow, this, &TForm1::MenuTest1Click);
  connect(PopupMenu2, &QMenu::aboutToShow, this, &TForm1::MenuTest1Click);
  connect(PopupMenu1, &QMenu::aboutToShow, this, &TForm1::PopupMenu1Popup);
}

// Exit1 answers Ctrl+Q; two window shortcuts on one key would block each other, so Beenden1
// only names the key while it has the same one.
void TForm1::setBeendenShortcut(const QKeySequence& keys) {
  Beenden1->setShortcut(keys);
  // The context stays on the action until it is set again, so it is chosen anew with each key.
  // Ctrl+Q equals Exit1's key and gives WidgetShortcut; Escape differs and gives WindowShortcut,
  // which makes it work in the whole window.
  Beenden1->setShortcutContext(keys == Exit1->shortcut() ? Qt::WidgetShortcut : Qt::WindowShortcut);
}

// A disabled action does not answer its shortcut either, so outside the editing view keys such as
// F8 or Ctrl+F do nothing through these items.
void TForm1::enterMenuStates(bool editMode) {
  for (QAction* action : {Drucken1, Import1, Export1})
    action->setEnabled(editMode);
  if (editMode) {
    GanzeZeile1->setShortcut(QKeySequence("Shift+Space"));
    // While the table is shown, Esc takes back an edit in StringGrid1OnEsc, so Beenden1 must give
    // that key up. In evaluation mode it gets it back and Esc closes the window.
    setBeendenShortcut(QKeySequence("Ctrl+Q"));
  } else {
    setBeendenShortcut(Qt::Key_Escape);
  }
  // For the cut, copy and paste items this is only a first state; MenuTest1Click sets them again
  // from the clipboard and the selection when a menu opens.
  for (QAction* action :
       {GanzeZeile1, Eintragbearbeiten1, Zeilelschen2, Allesmarkieren1, Ausschneiden1, Kopieren1,
        Alleskopieren1, Einfgen1, Suchen2, Weitersuchen2})
    action->setEnabled(editMode);
}

// In evaluation mode the items keep the disabled state from enterMenuStates; going on would enable
// commands for a table that is hidden.
void TForm1::MenuTest1Click() {
  if (evaluationMode())
    return;
  const GridRect selected = StringGrid1->selection();
  const ClipboardMenuState state =
      clipboardMenuState(clipboard_->Einfuegen(true), entries_.visibleEntryCount(),
                         selectedRowCount(entries_, selected.top, selected.bottom));
  // A disabled item keeps the caption it had; the row menu's twins take the main menu's.
  Einfgen1->setEnabled(state.pasteEnabled);
  Einfgen2->setEnabled(state.pasteEnabled);
  if (state.pasteCaption)
    Einfgen1->setText(qText(*state.pasteCaption));
  for (QAction* action : {Kopieren1, Kopieren2, Ausschneiden1, Ausschneiden2})
    action->setEnabled(state.copyEnabled);
  if (state.copyCaption)
    Kopieren1->setText(qText(*state.copyCaption));
  Alleskopieren1->setEnabled(state.copyAllEnabled);
  Alleskopieren2->setEnabled(state.copyAllEnabled);
  if (state.copyAllCaption)
    Alleskopieren1->setText(qText(*state.copyAllCaption));
  // The twins copy their texts last, after the main menu's captions have been renewed or kept.
  Einfgen2->setText(Einfgen1->text());
  Kopieren2->setText(Kopieren1->text());
  Alleskopieren2->setText(Alleskopieren1->text());
}

void TForm1::PopupMenu1Popup() {
  const GridRect selected = StringGrid1->selection();
  const Grid& grid = entries_.visible();
  // The selection's left edge may lie outside the columns; the clamp keeps the header lookup in
  // row 0 valid, so -1 becomes column 0.
  const int column = std::clamp(selected.left, 0, TStringGridX::kColCount - 1);
  Sortieren1->setText(qText(sortItemCaption(column, sortCode_, grid.cell(column, 0))));
  // If the selection's top is not a row of the table, the item keeps the caption of the last
  // opening.
  if (selected.top >= 0 && selected.top < grid.rowCount())
    Zeilelschen1->setText(qText(deleteRowItemCaption(grid.cell(ColFirstName, selected.top),
                                                     grid.cell(ColName, selected.top))));
}

// The next code is worked out from the present one and the selected column, then stored, so that
// the next choice goes on from it. A click on a header does the same in StringGrid1MouseUp with
// its own rule.
void TForm1::Sortieren1Click() {
  sortCode_ = nextSortCodeForMenu(sortCode_, StringGrid1->selection().left);
  Sort(sortCode_);
}

// A click on the corner cell while it shows the marker ends in the same WriteAll.
void TForm1::Speichern1Click() {
  WriteAll();
}

void TForm1::Hilfe1Click() {
  // A window that stays on top could cover the help.
  setStayOnTop(false);
  TForm3::showHelp(this);
}

void TForm1::Optionen1Click() {
  showOptionsPage(OptionsPage::Anzeige);
}

void TForm1::Uber1Click() {
  showOptionsPage(OptionsPage::Info);
}

void TForm1::showOptionsPage(OptionsPage page) {
  setStayOnTop(false);
  // The dialog works on this copy of the calendar's values. They go back to Calendar1 only after
  // showOptions returns true, so a cancelled dialog leaves the calendar as it was.
  CalendarValues calendar{Calendar1->StartOfWeek(), Calendar1->FirstWeekMinDays()};
  std::array<std::int32_t, 6> columnWidths{};
  // Column 0 is left out, so column 1 goes to index 0 and column 6 to index 5.
  for (int col = 1; col <= 6; ++col)
    columnWidths[static_cast<std::size_t>(col - 1)] = StringGrid1->colWidth(col);
  OptionsTarget target{settings_,
                       dateFormat_,
                       calendar,
                       startContext_,
                       regional_,
                       clock_,
                       {x(), y(), width(), height()},
                       columnWidths,
                       [this](QObject* sender, const QString& command, QWidget* dialog) {
                         postStart_->Timer1Timer(sender, command, dialog);
                       }};
  if (!showOptions(this, page, target))
    return;
  Calendar1->setStartOfWeek(calendar.StartOfWeek);
  Calendar1->setFirstWeekMinDays(calendar.FirstWeekMinDays);
  applyCalendarColours();
  CalUpdate();
  KonvertDatum();
  // Both counts are cleared before ViewMemo, which hands missedDays_ to the report; otherwise the
  // rebuilt report would still count the old days.
  missedDays_ = 0;
  dataFiles_->resetMissedDays();
  if (evaluationMode())
    ViewMemo();
  try {
    dataFiles_->WriteDate(0);
  } catch (const DataFileFailure& failure) {
    // The settings are not saved yet: closing asks, and a save can try again.
    showDataFileMessage(false, failure.what());
    SetModify(true);
  }
}

} // namespace festorin::ui
