/*
 * Builds the three tab pages of the options dialog in code and routes their events. The
 * constructor runs createPages, which fills the control pointers that the other methods rely on,
 * so nothing may use them earlier. The enabled state of the OK button steers loading: showPage
 * sets it, showEvent loads the values when it is on, and pageChanged loads them when it is off and
 * a page other than the info page comes up. Clicks on the two previews and on the info picture
 * arrive through eventFilter, because these widgets have no click signal.
 */
#include "ui/options_dialog.h"

#include "core/regional_holidays.h"
#include "core/regional_settings.h"
#include "platform/windows_fonts.h"
#include "ui/link_label.h"
#include "ui/program_icon.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>

namespace festorin::ui {
namespace {

// Hands back the same pointer with its own type, so a control can be made, named and stored in one
// expression. New controls have no parent at this point; they get one when a layout or the tab
// widget takes them in.
template <typename W> W* named(W* widget, const char* name) {
  widget->setObjectName(name);
  return widget;
}

// Both limits are allowed values. QSpinBox pulls any value set later into the range, so 400 set on
// a field of 0 to 364 shows as 364.
QSpinBox* spinEdit(const char* name, int minimum, int maximum) {
  auto* spin = named(new QSpinBox, name);
  spin->setRange(minimum, maximum);
  return spin;
}

QCheckBox* checkBox(const char* name, const QString& caption, const QString& hint = {}) {
  auto* box = named(new QCheckBox(caption), name);
  box->setToolTip(hint);
  return box;
}

// With wrapping off each paragraph takes exactly one row, so the block number that eventFilter
// reads under the mouse is the row the user sees.
QTextEdit* preview(const char* name, const QString& hint) {
  auto* edit = named(new QTextEdit, name);
  edit->setReadOnly(true);
  edit->setLineWrapMode(QTextEdit::NoWrap);
  edit->setToolTip(hint);
  // Room for four rows plus 12 pixels: a row height of 13 gives 4 * 13 + 12 = 64. The edit has no
  // parent yet, so the application's font is measured here, not the one createPages gives the
  // dialog.
  edit->setFixedHeight(edit->fontMetrics().height() * 4 + 12);
  return edit;
}

// A field that only shows what datePatternEdit gives.
QLineEdit* shownField(const char* name, const QString& hint) {
  auto* edit = named(new QLineEdit, name);
  QFont bold = edit->font();
  bold.setBold(true);
  edit->setFont(bold);
  // Disabling keeps the user from typing here or reaching the field with Tab; setText from the
  // program still works.
  edit->setEnabled(false);
  edit->setToolTip(hint);
  return edit;
}

} // namespace

// The dialog lives only for this call, so the caller keeps nothing but what was written to target.
// showPage has to come before exec, because the OK state it sets decides whether showEvent loads
// the values. Escape and closing the window end in Rejected and so give false.
bool showOptions(QWidget* mainWindow, OptionsPage page, OptionsTarget& target) {
  OptionsDialog dialog(target, mainWindow);
  dialog.showPage(page);
  return dialog.exec() == QDialog::Accepted;
}

// The control pointers have no initial values, so createPages must run before any other method. It
// already reads the weekday names through target_, which is bound in the initialiser list.
OptionsDialog::OptionsDialog(OptionsTarget& target, QWidget* mainWindow)
    : QDialog(mainWindow), target_(target) {
  createPages();
}

void OptionsDialog::createPages() {
  // The version also stands as literal text in the caption of versionBox_ and in kVersionNotes; a
  // new version has to change all three.
  setWindowTitle("über Festorin 1.22");
  setWindowIcon(parentWidget() != nullptr ? parentWidget()->windowIcon() : programIcon());
  QFont formFont = platform::windowsFont("MS Sans Serif");
  formFont.setPointSize(8);
  setFont(formFont);

  pages_ = named(new QTabWidget, "pages");
  displayPage_ = named(createDisplayPage(), "displayPage");
  systemPage_ = named(createSystemPage(), "systemPage");
  infoPage_ = named(createInfoPage(), "infoPage");
  pages_->addTab(displayPage_, "Anzeige");
  pages_->addTab(systemPage_, "System");
  pages_->addTab(infoPage_, "Info");
  // Connected only after the tabs are in. Adding the first tab makes it current and emits
  // currentChanged, and pageChanged would then read okButton_, which is not created until further
  // down.
  connect(pages_, &QTabWidget::currentChanged, this, &OptionsDialog::pageChanged);

  okButton_ = named(new QPushButton("&Ok"), "okButton");
  okButton_->setDefault(true);
  okButton_->setToolTip("Speichert auch die Spaltenbreiten\ndes Bearbeitungsfensters und die\n"
                        "Formularposition");
  cancelButton_ = named(new QPushButton("&Abbrechen"), "cancelButton");
  // OK runs applyValues and is not tied to accept, so closing the dialog with Accepted is up to
  // applyValues. Cancel goes straight to reject and writes nothing to target_.
  connect(okButton_, &QPushButton::clicked, this, &OptionsDialog::applyValues);
  connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(okButton_);
  buttons->addWidget(cancelButton_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(pages_);
  layout->addLayout(buttons);

  // Needs the label, picture and text field that createInfoPage made, so it comes after the pages.
  fillInfoPage();
}

QWidget* OptionsDialog::createDisplayPage() {
  programBox_ = named(new QGroupBox("Programmeinstellungen"), "programBox");
  daysAheadLabel_ = named(new QLabel("&Vorausanzeige"), "daysAheadLabel");
  daysAheadLabel_->setToolTip("Werte von 0 bis 364 eintragen");
  daysAheadEdit_ = spinEdit("daysAheadEdit", 0, 364);
  // The "&" in a label's text works as a shortcut only with a buddy: Alt+V then moves the focus to
  // the number field. The same holds for the other labels with a buddy.
  daysAheadLabel_->setBuddy(daysAheadEdit_);
  daysBackLabel_ = named(new QLabel("&Rückblick"), "daysBackLabel");
  daysBackLabel_->setToolTip("Werte von 0 bis 364 eintragen -\n"
                             "Ereignisse seit dem letzten Programmstart werden stets angezeigt");
  daysBackEdit_ = spinEdit("daysBackEdit", 0, 364);
  daysBackLabel_->setBuddy(daysBackEdit_);
  endWhenEmptyBox_ = checkBox("endWhenEmptyBox", "&Beenden bei leerer Anzeige",
                              "Ein 2. Aufruf startet das Programm auch bei leerer Anzeige");
  stayOnTopBox_ = checkBox("stayOnTopBox", "i&mmer vorne",
                           "Programmfenster liegt stets oben auf\n"
                           "(nur im Auswertemodus beim Programmstart)");
  oncePerDayBox_ = checkBox("oncePerDayBox", "&nur einmal am Tag starten",
                            "Parameter \"?\" startet Programm immer");
  auto* settingsGrid = new QGridLayout(programBox_);
  settingsGrid->addWidget(daysAheadLabel_, 0, 0);
  settingsGrid->addWidget(daysAheadEdit_, 0, 1);
  settingsGrid->addWidget(new QLabel("in Tagen"), 0, 2);
  settingsGrid->addWidget(daysBackLabel_, 1, 0);
  settingsGrid->addWidget(daysBackEdit_, 1, 1);
  settingsGrid->addWidget(endWhenEmptyBox_, 2, 0, 1, 3);
  settingsGrid->addWidget(stayOnTopBox_, 3, 0, 1, 3);
  settingsGrid->addWidget(oncePerDayBox_, 4, 0, 1, 3);
  settingsGrid->setColumnStretch(3, 1);

  fontBox_ = named(new QGroupBox("Schriftart und Farbe"), "fontBox");
  fontPreview_ = preview("fontPreview", "Text anklicken und formatieren!");
  colourPreview_ = preview("colourPreview", "Text anklicken und Farbe festlegen!");
  // A text edit receives its mouse events on the viewport, not on itself, so the filter has to sit
  // there. It also makes the positions in eventFilter viewport coordinates, as cursorForPosition
  // expects.
  fontPreview_->viewport()->installEventFilter(this);
  colourPreview_->viewport()->installEventFilter(this);
  markBirthdaysBox_ = checkBox("markBirthdaysBox", "Geburtstage markieren",
                               "Geburtstage im Kalender farbig anzeigen");
  markHolidaysBox_ =
      checkBox("markHolidaysBox", "Feiertage markieren", "Feiertage im Kalender farbig anzeigen");
  regionCombo_ = named(new QComboBox, "regionCombo");
  regionCombo_->setToolTip("Ergänzt die Feiertagstabelle um die gesetzlichen Feiertage\n"
                           "des Landes, die ihr fehlen");
  // Item data carries the region's code, and an empty code stands for no region. Code that reads
  // the choice should use the data, not the visible name.
  regionCombo_->addItem("keins", QString());
  for (const FederalState& state : federalStates())
    regionCombo_->addItem(QString::fromUtf8(state.name.data(), qsizetype(state.name.size())),
                          QString::fromUtf8(state.code.data(), qsizetype(state.code.size())));
  auto* regionLabel = named(new QLabel("Feiertage für &Land:"), "regionLabel");
  regionLabel->setBuddy(regionCombo_);
  auto* region = new QHBoxLayout;
  region->addWidget(regionLabel);
  region->addWidget(regionCombo_);
  region->addStretch();
  auto* fontGrid = new QGridLayout(fontBox_);
  fontGrid->addWidget(fontPreview_, 0, 0);
  fontGrid->addWidget(colourPreview_, 0, 1);
  fontGrid->addWidget(markBirthdaysBox_, 1, 0, 1, 2);
  fontGrid->addWidget(markHolidaysBox_, 2, 0, 1, 2);
  fontGrid->addLayout(region, 3, 0, 1, 2);

  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(programBox_);
  layout->addWidget(fontBox_);
  layout->addStretch();
  return page;
}

QWidget* OptionsDialog::createSystemPage() {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(createInstallationBox());
  layout->addWidget(createCalendarBox());
  layout->addStretch();
  return page;
}

QWidget* OptionsDialog::createInstallationBox() {
  installationBox_ = named(new QGroupBox("Installation"), "installationBox");
  autostartBox_ =
      checkBox("autostartBox", "A&utomatisch starten", "Eintrag im Startmenü-Autostart");
  desktopLinkBox_ = checkBox("desktopLinkBox", "Verknüfung auf dem &Desktop",
                             "Eintrag auf dem Desktop mit Parameter \"?\"");
  keepInProfileBox_ = checkBox("keepInProfileBox", "im &Profile speichern",
                               "speichert die Einstellungen und Privat-Einträge im User-Profile");
  notifyBox_ = checkBox("notifyBox", "Be&nachrichtigung beim Start",
                        "Sendet die Erinnerungen beim Programmstart\n"
                        "auch als Benachrichtigung an den Desktop");
  commandEdit_ = named(new QLineEdit, "commandEdit");
  commandEdit_->setToolTip("Kommando nach dem Start\nvon Festorin ausführen -\n"
                           "Erweiterung zu \"nur einmal am Tag\"");
  browseButton_ = named(new QPushButton("&Suchen..."), "browseButton");
  commandDelayEdit_ = spinEdit("commandDelayEdit", 1, 600);
  commandDelayEdit_->setToolTip("Kommando verzögern");
  testButton_ = named(new QPushButton("&Test"), "testButton");
  testButton_->setToolTip("Kommando testen");
  connect(browseButton_, &QPushButton::clicked, this, &OptionsDialog::browseForCommand);
  connect(testButton_, &QPushButton::clicked, this, &OptionsDialog::testCommand);

  auto* grid = new QGridLayout(installationBox_);
  grid->addWidget(autostartBox_, 0, 0, 1, 4);
  grid->addWidget(desktopLinkBox_, 1, 0, 1, 4);
  grid->addWidget(keepInProfileBox_, 2, 0, 1, 4);
  grid->addWidget(notifyBox_, 3, 0, 1, 4);
  grid->addWidget(commandEdit_, 4, 0, 1, 3);
  grid->addWidget(browseButton_, 4, 3);
  grid->addWidget(commandDelayEdit_, 5, 0);
  grid->addWidget(new QLabel("Sek. verzögern"), 5, 1);
  grid->addWidget(testButton_, 5, 3);
  grid->setColumnStretch(2, 1);
  return installationBox_;
}

QWidget* OptionsDialog::createCalendarBox() {
  calendarBox_ = named(new QGroupBox("Kalender"), "calendarBox");
  datePatternBox_ = checkBox(
      "datePatternBox",
      "Datums&format:", "Wenn Festorin ein vom Betriebssystem\nabweichendes Format verwenden soll");
  datePatternEdit_ = named(new QLineEdit, "datePatternEdit");
  separatorEdit_ = shownField("separatorEdit", "Trennzeichen");
  separatorEdit_->setFixedWidth(separatorEdit_->fontMetrics().horizontalAdvance('W') * 2 + 8);
  exampleEdit_ = shownField("exampleEdit", "Beispiel");
  fourDigitYearBox_ =
      checkBox("fourDigitYearBox", "&Jahr 4-stellig",
               "Erweitert das Systemformat für Festorin\nauf eine 4-stellige Jahreszahl");
  weekdayBox_ = checkBox(
      "weekdayBox", "1. &Wochentag:", "Wenn Festorin einen anderen\nWochenanfang verwenden soll");
  weekdayCombo_ = named(new QComboBox, "weekdayCombo");
  // The name table begins with Sunday: day 1 takes entry 1, Monday, and day 7 takes 7 % 7 = 0,
  // Sunday. The list is filled before weekdayChosen is connected, as the first item added becomes
  // current and would call it with the list incomplete.
  for (int day = 1; day <= 7; ++day) // Monday first, Sunday last
    weekdayCombo_->addItem(QString::fromStdString(target_.regional.names.longWeekdays[day % 7]));
  minDaysBox_ = checkBox("minDaysBox", "1. Woche hat ",
                         "Mindestanzahl der Tage der\nersten Kalenderwoche im Jahr");
  minDaysEdit_ = spinEdit("minDaysEdit", 1, 7);
  minDaysEdit_->setToolTip("Mindestanzahl der Wochentage der 1. KW");
  calendarSetsRowDateBox_ = checkBox("calendarSetsRowDateBox", "&Kalender stellt Datum in Tabelle");

  // clicked reports the user's clicks but not setChecked, so code that sets one of these boxes
  // must call its handler itself. textChanged, currentIndexChanged and valueChanged also fire when
  // the program changes the field.
  connect(datePatternBox_, &QCheckBox::clicked, this, &OptionsDialog::datePatternToggled);
  connect(fourDigitYearBox_, &QCheckBox::clicked, this, &OptionsDialog::datePatternToggled);
  connect(datePatternEdit_, &QLineEdit::textChanged, this, &OptionsDialog::datePatternEdited);
  connect(weekdayBox_, &QCheckBox::clicked, this, &OptionsDialog::weekdayToggled);
  connect(weekdayCombo_, &QComboBox::currentIndexChanged, this, &OptionsDialog::weekdayChosen);
  connect(minDaysBox_, &QCheckBox::clicked, this, &OptionsDialog::minDaysToggled);
  // While its box is off, minDaysChanged puts the system's value back from inside this signal.
  // That ends after one more round, since setting an equal value emits nothing; weekdayChosen
  // works the same way.
  connect(minDaysEdit_, &QSpinBox::valueChanged, this, &OptionsDialog::minDaysChanged);

  auto* grid = new QGridLayout(calendarBox_);
  grid->addWidget(datePatternBox_, 0, 0);
  grid->addWidget(datePatternEdit_, 0, 1);
  grid->addWidget(separatorEdit_, 0, 2);
  grid->addWidget(exampleEdit_, 0, 3);
  grid->addWidget(fourDigitYearBox_, 1, 1, 1, 3);
  grid->addWidget(weekdayBox_, 2, 0);
  grid->addWidget(weekdayCombo_, 2, 1, 1, 3);
  auto* minDays = new QHBoxLayout;
  minDays->addWidget(minDaysEdit_);
  minDays->addWidget(new QLabel("Tage"));
  minDays->addStretch();
  grid->addWidget(minDaysBox_, 3, 0);
  grid->addLayout(minDays, 3, 1, 1, 3);
  grid->addWidget(calendarSetsRowDateBox_, 4, 0, 1, 4);
  grid->setColumnStretch(3, 1);
  return calendarBox_;
}

QWidget* OptionsDialog::createInfoPage() {
  homePageLabel_ = named(new LinkLabel, "homePageLabel");
  infoPicture_ = named(new QLabel, "infoPicture");
  infoPicture_->setCursor(Qt::PointingHandCursor);
  // QLabel has no click signal, so eventFilter turns a release of the left button on the picture
  // into infoPictureClicked.
  infoPicture_->installEventFilter(this);
  versionBox_ = named(new QGroupBox("Festorin für WinXP  v1.22"), "versionBox");
  infoText_ = named(new QPlainTextEdit, "infoText");
  infoText_->setReadOnly(true);
  auto* memoLayout = new QVBoxLayout(versionBox_);
  memoLayout->addWidget(infoText_);

  auto* left = new QVBoxLayout;
  left->addWidget(homePageLabel_);
  left->addWidget(infoPicture_, 0, Qt::AlignHCenter);
  left->addStretch();
  auto* page = new QWidget;
  auto* layout = new QHBoxLayout(page);
  layout->addLayout(left);
  layout->addWidget(versionBox_, 1);
  return page;
}

// OK is set before the page changes because setCurrentWidget calls pageChanged at once, and that
// reads the button. Opening on "System" thus finds OK enabled and leaves the loading to showEvent.
void OptionsDialog::showPage(OptionsPage page) {
  const bool info = page == OptionsPage::Info;
  okButton_->setEnabled(!info);
  pages_->setCurrentWidget(info                          ? infoPage_
                           : page == OptionsPage::System ? systemPage_
                                                         : displayPage_);
}

void OptionsDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (okButton_->isEnabled())
    showValues();
}

// Runs at every change of tab. The test of the OK button keeps a change between pages from loading
// again and overwriting what the user has entered.
void OptionsDialog::pageChanged() {
  if (!okButton_->isEnabled() && pages_->currentWidget() != infoPage_)
    showValues();
}

// Returning true ends the event here, so the widget itself never sees that release. Other events,
// and preview clicks with another button or with Shift, Ctrl or Alt held, go on to QDialog.
bool OptionsDialog::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (watched == infoPicture_ && mouse->button() == Qt::LeftButton) {
      infoPictureClicked();
      return true;
    }
    const bool onFontPreview = watched == fontPreview_->viewport();
    if (onFontPreview || watched == colourPreview_->viewport()) {
      if (mouse->button() == Qt::LeftButton &&
          !(mouse->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))) {
        QTextEdit* edit = onFontPreview ? fontPreview_ : colourPreview_;
        // Block numbers start at 0 while the click handlers count lines from 1, so a click on the
        // third row gives 2 + 1 = 3. A click below the text counts for the nearest line.
        const int line = edit->cursorForPosition(mouse->position().toPoint()).blockNumber() + 1;
        if (onFontPreview)
          fontPreviewClicked(line);
        else
          colourPreviewClicked(line);
        return true;
      }
    }
  }
  return QDialog::eventFilter(watched, event);
}

} // namespace festorin::ui
