#include "ui/options_dialog.h"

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

template <typename W> W* named(W* widget, const char* name) {
  widget->setObjectName(name);
  return widget;
}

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

QTextEdit* preview(const char* name, const QString& hint) {
  auto* edit = named(new QTextEdit, name);
  edit->setReadOnly(true);
  edit->setLineWrapMode(QTextEdit::NoWrap);
  edit->setToolTip(hint);
  edit->setFixedHeight(edit->fontMetrics().height() * 4 + 12);
  return edit;
}

// A field that only shows what datePatternEdit gives.
QLineEdit* shownField(const char* name, const QString& hint) {
  auto* edit = named(new QLineEdit, name);
  QFont bold = edit->font();
  bold.setBold(true);
  edit->setFont(bold);
  edit->setEnabled(false);
  edit->setToolTip(hint);
  return edit;
}

} // namespace

bool showOptions(QWidget* mainWindow, OptionsPage page, OptionsTarget& target) {
  OptionsDialog dialog(target, mainWindow);
  dialog.showPage(page);
  return dialog.exec() == QDialog::Accepted;
}

OptionsDialog::OptionsDialog(OptionsTarget& target, QWidget* mainWindow)
    : QDialog(mainWindow), target_(target) {
  createPages();
}

void OptionsDialog::createPages() {
  setWindowTitle("über Festorin 1.22");
  setWindowIcon(parentWidget() != nullptr ? parentWidget()->windowIcon() : programIcon());
  QFont formFont = platform::windowsFont("MS Sans Serif");
  formFont.setPointSize(8);
  setFont(formFont);

  pages = named(new QTabWidget, "pages");
  displayPage = named(createDisplayPage(), "displayPage");
  systemPage = named(createSystemPage(), "systemPage");
  infoPage = named(createInfoPage(), "infoPage");
  pages->addTab(displayPage, "Anzeige");
  pages->addTab(systemPage, "System");
  pages->addTab(infoPage, "Info");
  connect(pages, &QTabWidget::currentChanged, this, &OptionsDialog::pageChanged);

  okButton = named(new QPushButton("&Ok"), "okButton");
  okButton->setDefault(true);
  okButton->setToolTip("Speichert auch die Spaltenbreiten\ndes Bearbeitungsfensters und die\n"
                       "Formularposition");
  cancelButton = named(new QPushButton("&Abbrechen"), "cancelButton");
  connect(okButton, &QPushButton::clicked, this, &OptionsDialog::applyValues);
  connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(okButton);
  buttons->addWidget(cancelButton);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(pages);
  layout->addLayout(buttons);

  fillInfoPage();
}

QWidget* OptionsDialog::createDisplayPage() {
  programBox = named(new QGroupBox("Programmeinstellungen"), "programBox");
  daysAheadLabel = named(new QLabel("&Vorausanzeige"), "daysAheadLabel");
  daysAheadLabel->setToolTip("Werte von 0 bis 364 eintragen");
  daysAheadEdit = spinEdit("daysAheadEdit", 0, 364);
  daysAheadLabel->setBuddy(daysAheadEdit);
  daysBackLabel = named(new QLabel("&Rückblick"), "daysBackLabel");
  daysBackLabel->setToolTip("Werte von 0 bis 364 eintragen -\n"
                            "Ereignisse seit dem letzten Programmstart werden stets angezeigt");
  daysBackEdit = spinEdit("daysBackEdit", 0, 364);
  daysBackLabel->setBuddy(daysBackEdit);
  endWhenEmptyBox = checkBox("endWhenEmptyBox", "&Beenden bei leerer Anzeige",
                             "Ein 2. Aufruf startet das Programm auch bei leerer Anzeige");
  stayOnTopBox = checkBox("stayOnTopBox", "i&mmer vorne",
                          "Programmfenster liegt stets oben auf\n"
                          "(nur im Auswertemodus beim Programmstart)");
  oncePerDayBox = checkBox("oncePerDayBox", "&nur einmal am Tag starten",
                           "Parameter \"?\" startet Programm immer");
  auto* settingsGrid = new QGridLayout(programBox);
  settingsGrid->addWidget(daysAheadLabel, 0, 0);
  settingsGrid->addWidget(daysAheadEdit, 0, 1);
  settingsGrid->addWidget(new QLabel("in Tagen"), 0, 2);
  settingsGrid->addWidget(daysBackLabel, 1, 0);
  settingsGrid->addWidget(daysBackEdit, 1, 1);
  settingsGrid->addWidget(endWhenEmptyBox, 2, 0, 1, 3);
  settingsGrid->addWidget(stayOnTopBox, 3, 0, 1, 3);
  settingsGrid->addWidget(oncePerDayBox, 4, 0, 1, 3);
  settingsGrid->setColumnStretch(3, 1);

  fontBox = named(new QGroupBox("Schriftart und Farbe"), "fontBox");
  fontPreview = preview("fontPreview", "Text anklicken und formatieren!");
  colourPreview = preview("colourPreview", "Text anklicken und Farbe festlegen!");
  fontPreview->viewport()->installEventFilter(this);
  colourPreview->viewport()->installEventFilter(this);
  markBirthdaysBox = checkBox("markBirthdaysBox", "Geburtstage markieren",
                              "Geburtstage im Kalender farbig anzeigen");
  markHolidaysBox =
      checkBox("markHolidaysBox", "Feiertage markieren", "Feiertage im Kalender farbig anzeigen");
  auto* fontGrid = new QGridLayout(fontBox);
  fontGrid->addWidget(fontPreview, 0, 0);
  fontGrid->addWidget(colourPreview, 0, 1);
  fontGrid->addWidget(markBirthdaysBox, 1, 0, 1, 2);
  fontGrid->addWidget(markHolidaysBox, 2, 0, 1, 2);

  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(programBox);
  layout->addWidget(fontBox);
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
  installationBox = named(new QGroupBox("Installation"), "installationBox");
  autostartBox = checkBox("autostartBox", "A&utomatisch starten", "Eintrag im Startmenü-Autostart");
  desktopLinkBox = checkBox("desktopLinkBox", "Verknüfung auf dem &Desktop",
                            "Eintrag auf dem Desktop mit Parameter \"?\"");
  keepInProfileBox = checkBox("keepInProfileBox", "im &Profile speichern",
                              "speichert die Einstellungen und Privat-Einträge im User-Profile");
  commandEdit = named(new QLineEdit, "commandEdit");
  commandEdit->setToolTip("Kommando nach dem Start\nvon Festorin ausführen -\n"
                          "Erweiterung zu \"nur einmal am Tag\"");
  browseButton = named(new QPushButton("&Suchen..."), "browseButton");
  commandDelayEdit = spinEdit("commandDelayEdit", 1, 600);
  commandDelayEdit->setToolTip("Kommando verzögern");
  testButton = named(new QPushButton("&Test"), "testButton");
  testButton->setToolTip("Kommando testen");
  connect(browseButton, &QPushButton::clicked, this, &OptionsDialog::browseForCommand);
  connect(testButton, &QPushButton::clicked, this, &OptionsDialog::testCommand);

  auto* grid = new QGridLayout(installationBox);
  grid->addWidget(autostartBox, 0, 0, 1, 4);
  grid->addWidget(desktopLinkBox, 1, 0, 1, 4);
  grid->addWidget(keepInProfileBox, 2, 0, 1, 4);
  grid->addWidget(commandEdit, 3, 0, 1, 3);
  grid->addWidget(browseButton, 3, 3);
  grid->addWidget(commandDelayEdit, 4, 0);
  grid->addWidget(new QLabel("Sek. verzögern"), 4, 1);
  grid->addWidget(testButton, 4, 3);
  grid->setColumnStretch(2, 1);
  return installationBox;
}

QWidget* OptionsDialog::createCalendarBox() {
  calendarBox = named(new QGroupBox("Kalender"), "calendarBox");
  datePatternBox = checkBox(
      "datePatternBox",
      "Datums&format:", "Wenn Festorin ein vom Betriebssystem\nabweichendes Format verwenden soll");
  datePatternEdit = named(new QLineEdit, "datePatternEdit");
  separatorEdit = shownField("separatorEdit", "Trennzeichen");
  separatorEdit->setFixedWidth(separatorEdit->fontMetrics().horizontalAdvance('W') * 2 + 8);
  exampleEdit = shownField("exampleEdit", "Beispiel");
  fourDigitYearBox =
      checkBox("fourDigitYearBox", "&Jahr 4-stellig",
               "Erweitert das Systemformat für Festorin\nauf eine 4-stellige Jahreszahl");
  weekdayBox = checkBox(
      "weekdayBox", "1. &Wochentag:", "Wenn Festorin einen anderen\nWochenanfang verwenden soll");
  weekdayCombo = named(new QComboBox, "weekdayCombo");
  for (int day = 1; day <= 7; ++day) // Monday first, Sunday last
    weekdayCombo->addItem(QString::fromStdString(target_.regional.names.longWeekdays[day % 7]));
  minDaysBox = checkBox("minDaysBox", "1. Woche hat ",
                        "Mindestanzahl der Tage der\nersten Kalenderwoche im Jahr");
  minDaysEdit = spinEdit("minDaysEdit", 1, 7);
  minDaysEdit->setToolTip("Mindestanzahl der Wochentage der 1. KW");
  calendarSetsRowDateBox = checkBox("calendarSetsRowDateBox", "&Kalender stellt Datum in Tabelle");

  connect(datePatternBox, &QCheckBox::clicked, this, &OptionsDialog::datePatternToggled);
  connect(fourDigitYearBox, &QCheckBox::clicked, this, &OptionsDialog::datePatternToggled);
  connect(datePatternEdit, &QLineEdit::textChanged, this, &OptionsDialog::datePatternEdited);
  connect(weekdayBox, &QCheckBox::clicked, this, &OptionsDialog::weekdayToggled);
  connect(weekdayCombo, &QComboBox::currentIndexChanged, this, &OptionsDialog::weekdayChosen);
  connect(minDaysBox, &QCheckBox::clicked, this, &OptionsDialog::minDaysToggled);
  connect(minDaysEdit, &QSpinBox::valueChanged, this, &OptionsDialog::minDaysChanged);

  auto* grid = new QGridLayout(calendarBox);
  grid->addWidget(datePatternBox, 0, 0);
  grid->addWidget(datePatternEdit, 0, 1);
  grid->addWidget(separatorEdit, 0, 2);
  grid->addWidget(exampleEdit, 0, 3);
  grid->addWidget(fourDigitYearBox, 1, 1, 1, 3);
  grid->addWidget(weekdayBox, 2, 0);
  grid->addWidget(weekdayCombo, 2, 1, 1, 3);
  auto* minDays = new QHBoxLayout;
  minDays->addWidget(minDaysEdit);
  minDays->addWidget(new QLabel("Tage"));
  minDays->addStretch();
  grid->addWidget(minDaysBox, 3, 0);
  grid->addLayout(minDays, 3, 1, 1, 3);
  grid->addWidget(calendarSetsRowDateBox, 4, 0, 1, 4);
  grid->setColumnStretch(3, 1);
  return calendarBox;
}

QWidget* OptionsDialog::createInfoPage() {
  homePageLabel = named(new LinkLabel, "homePageLabel");
  infoPicture = named(new QLabel, "infoPicture");
  infoPicture->setCursor(Qt::PointingHandCursor);
  infoPicture->installEventFilter(this);
  versionBox = named(new QGroupBox("Festorin für WinXP  v1.22"), "versionBox");
  infoText = named(new QPlainTextEdit, "infoText");
  infoText->setReadOnly(true);
  auto* memoLayout = new QVBoxLayout(versionBox);
  memoLayout->addWidget(infoText);

  auto* left = new QVBoxLayout;
  left->addWidget(homePageLabel);
  left->addWidget(infoPicture, 0, Qt::AlignHCenter);
  left->addStretch();
  auto* page = new QWidget;
  auto* layout = new QHBoxLayout(page);
  layout->addLayout(left);
  layout->addWidget(versionBox, 1);
  return page;
}

void OptionsDialog::showPage(OptionsPage page) {
  const bool info = page == OptionsPage::Info;
  okButton->setEnabled(!info);
  pages->setCurrentWidget(info ? infoPage : page == OptionsPage::System ? systemPage : displayPage);
}

void OptionsDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (okButton->isEnabled())
    showValues();
}

void OptionsDialog::pageChanged() {
  if (!okButton->isEnabled() && pages->currentWidget() != infoPage)
    showValues();
}

bool OptionsDialog::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (watched == infoPicture && mouse->button() == Qt::LeftButton) {
      infoPictureClicked();
      return true;
    }
    const bool onFontPreview = watched == fontPreview->viewport();
    if (onFontPreview || watched == colourPreview->viewport()) {
      if (mouse->button() == Qt::LeftButton &&
          !(mouse->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))) {
        QTextEdit* edit = onFontPreview ? fontPreview : colourPreview;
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
