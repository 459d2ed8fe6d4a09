/*
 * Builds the options dialog's controls and layouts in code and routes button, page and mouse
 * events to the handlers of TForm2. showOptions makes the dialog, picks the page and runs it
 * modally; the constructor has by then created the controls through FormCreate, so showPage can
 * use them. Button1's enabled state also steers when the settings are loaded: showPage sets it,
 * and showEvent and PageControl1Change read it before they call WerteAnzeigen. Widgets start
 * without a parent and pass into the dialog's ownership when a layout or the tab widget takes
 * them.
 */
#include "ui/tform2.h"

#include "core/regional_settings.h"
#include "platform/windows_fonts.h"
#include "ui/mya_super_label.h"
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

// Returns the widget with its own type, so that creating, naming and storing it fit in one
// expression.
template <typename W> W* named(W* widget, const char* name) {
  widget->setObjectName(name);
  return widget;
}

QSpinBox* spinEdit(const char* name, int minimum, int maximum) {
  auto* spin = named(new QSpinBox, name);
  // setRange also pulls the current value into the range: a new spin box stands at 0, so with a
  // minimum of 1 it starts at 1.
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
  // Room for four text lines plus 12 pixels, one line more than the three a preview is filled
  // with; a line height of 13 gives 64 pixels.
  edit->setFixedHeight(edit->fontMetrics().height() * 4 + 12);
  return edit;
}

// A field that only shows what Edit1 gives.
QLineEdit* shownField(const char* name, const QString& hint) {
  auto* edit = named(new QLineEdit, name);
  QFont bold = edit->font();
  bold.setBold(true);
  edit->setFont(bold);
  // Disabled, it takes neither focus nor typing, while setText from Edit1Change still works.
  edit->setEnabled(false);
  edit->setToolTip(hint);
  return edit;
}

} // namespace

bool showOptions(QWidget* mainWindow, OptionsPage page, OptionsTarget& target) {
  // The dialog lives on the stack, so its controls and working copies are gone when this returns.
  TForm2 dialog(target, mainWindow);
  // Must come before exec(), because showEvent decides by the state set here whether to load the
  // settings.
  dialog.showPage(page);
  return dialog.exec() == QDialog::Accepted;
}

// target_ has to be bound before FormCreate runs, which already reads the weekday names from it.
// The control pointers have no initial values, so no method that uses them may run before
// FormCreate.
TForm2::TForm2(OptionsTarget& target, QWidget* mainWindow) : QDialog(mainWindow), target_(target) {
  FormCreate();
}

void TForm2::FormCreate() {
  setWindowTitle("über Festorin 1.22");
  // The default argument allows a dialog without a main window, which then takes the program's own
  // icon.
  setWindowIcon(parentWidget() != nullptr ? parentWidget()->windowIcon() : programIcon());
  QFont formFont = platform::windowsFont("MS Sans Serif");
  formFont.setPointSize(8);
  setFont(formFont);

  PageControl1 = named(new QTabWidget, "PageControl1");
  TabSheet1 = named(createDisplayPage(), "TabSheet1");
  TabSheet2 = named(createSystemPage(), "TabSheet2");
  TabSheet3 = named(createInfoPage(), "TabSheet3");
  PageControl1->addTab(TabSheet1, "Anzeige");
  PageControl1->addTab(TabSheet2, "System");
  PageControl1->addTab(TabSheet3, "Info");
  // Connected after the tabs are added: the first addTab already emits currentChanged, and
  // PageControl1Change would then read Button1 before it exists.
  connect(PageControl1, &QTabWidget::currentChanged, this, &TForm2::PageControl1Change);

  Button1 = named(new QPushButton("&Ok"), "Button1");
  Button1->setDefault(true);
  Button1->setToolTip("Speichert auch die Spaltenbreiten\ndes Bearbeitungsfensters und die\n"
                      "Formularposition");
  Button2 = named(new QPushButton("&Abbrechen"), "Button2");
  connect(Button1, &QPushButton::clicked, this, &TForm2::Button1Click);
  // reject() makes exec() return Rejected, so showOptions returns false and Button1Click is not
  // run.
  connect(Button2, &QPushButton::clicked, this, &QDialog::reject);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(Button1);
  buttons->addWidget(Button2);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(PageControl1);
  layout->addLayout(buttons);

  // Filled at construction and not with the settings, as a dialog opened on the info page does not
  // load those at first.
  fillInfoPage();
}

QWidget* TForm2::createDisplayPage() {
  GroupBox1 = named(new QGroupBox("Programmeinstellungen"), "GroupBox1");
  Label1 = named(new QLabel("&Vorausanzeige"), "Label1");
  Label1->setToolTip("Werte von 0 bis 364 eintragen");
  SpinEdit1 = spinEdit("SpinEdit1", 0, 364);
  Label1->setBuddy(SpinEdit1);
  Label2 = named(new QLabel("&Rückblick"), "Label2");
  Label2->setToolTip("Werte von 0 bis 364 eintragen -\n"
                     "Ereignisse seit dem letzten Programmstart werden stets angezeigt");
  SpinEdit2 = spinEdit("SpinEdit2", 0, 364);
  Label2->setBuddy(SpinEdit2);
  CheckBox1 = checkBox("CheckBox1", "&Beenden bei leerer Anzeige",
                       "Ein 2. Aufruf startet das Programm auch bei leerer Anzeige");
  CheckBox2 = checkBox("CheckBox2", "i&mmer vorne",
                       "Programmfenster liegt stets oben auf\n"
                       "(nur im Auswertemodus beim Programmstart)");
  CheckBox3 =
      checkBox("CheckBox3", "&nur einmal am Tag starten", "Parameter \"?\" startet Programm immer");
  auto* settingsGrid = new QGridLayout(GroupBox1);
  settingsGrid->addWidget(Label1, 0, 0);
  settingsGrid->addWidget(SpinEdit1, 0, 1);
  settingsGrid->addWidget(new QLabel("in Tagen"), 0, 2);
  settingsGrid->addWidget(Label2, 1, 0);
  settingsGrid->addWidget(SpinEdit2, 1, 1);
  settingsGrid->addWidget(CheckBox1, 2, 0, 1, 3);
  settingsGrid->addWidget(CheckBox2, 3, 0, 1, 3);
  settingsGrid->addWidget(CheckBox3, 4, 0, 1, 3);
  // The empty fourth column takes the spare width, which keeps the fields next to their labels.
  settingsGrid->setColumnStretch(3, 1);

  GroupBox2 = named(new QGroupBox("Schriftart und Farbe"), "GroupBox2");
  RichEdit1 = preview("RichEdit1", "Text anklicken und formatieren!");
  RichEdit2 = preview("RichEdit2", "Text anklicken und Farbe festlegen!");
  // Mouse events of a text edit arrive at its viewport; a filter on the edit itself would not see
  // these clicks.
  RichEdit1->viewport()->installEventFilter(this);
  RichEdit2->viewport()->installEventFilter(this);
  CheckBox7 =
      checkBox("CheckBox7", "Geburtstage markieren", "Geburtstage im Kalender farbig anzeigen");
  CheckBox8 = checkBox("CheckBox8", "Feiertage markieren", "Feiertage im Kalender farbig anzeigen");
  auto* fontGrid = new QGridLayout(GroupBox2);
  fontGrid->addWidget(RichEdit1, 0, 0);
  fontGrid->addWidget(RichEdit2, 0, 1);
  fontGrid->addWidget(CheckBox7, 1, 0, 1, 2);
  fontGrid->addWidget(CheckBox8, 2, 0, 1, 2);

  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(GroupBox1);
  layout->addWidget(GroupBox2);
  layout->addStretch();
  return page;
}

QWidget* TForm2::createSystemPage() {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(createInstallationBox());
  layout->addWidget(createCalendarBox());
  layout->addStretch();
  return page;
}

QWidget* TForm2::createInstallationBox() {
  GroupBox3 = named(new QGroupBox("Installation"), "GroupBox3");
  CheckBox4 = checkBox("CheckBox4", "A&utomatisch starten", "Eintrag im Startmenü-Autostart");
  CheckBox5 = checkBox("CheckBox5", "Verknüfung auf dem &Desktop",
                       "Eintrag auf dem Desktop mit Parameter \"?\"");
  CheckBox6 = checkBox("CheckBox6", "im &Profile speichern",
                       "speichert die Einstellungen und Privat-Einträge im User-Profile");
  Edit4 = named(new QLineEdit, "Edit4");
  Edit4->setToolTip("Kommando nach dem Start\nvon Festorin ausführen -\n"
                    "Erweiterung zu \"nur einmal am Tag\"");
  Button14 = named(new QPushButton("&Suchen..."), "Button14");
  // The delay in seconds, up to ten minutes; 0 cannot be entered.
  SpinEdit14 = spinEdit("SpinEdit14", 1, 600);
  SpinEdit14->setToolTip("Kommando verzögern");
  Button15 = named(new QPushButton("&Test"), "Button15");
  Button15->setToolTip("Kommando testen");
  connect(Button14, &QPushButton::clicked, this, &TForm2::Button14Click);
  connect(Button15, &QPushButton::clicked, this, &TForm2::Button15Click);

  auto* grid = new QGridLayout(GroupBox3);
  grid->addWidget(CheckBox4, 0, 0, 1, 4);
  grid->addWidget(CheckBox5, 1, 0, 1, 4);
  grid->addWidget(CheckBox6, 2, 0, 1, 4);
  grid->addWidget(Edit4, 3, 0, 1, 3);
  grid->addWidget(Button14, 3, 3);
  grid->addWidget(SpinEdit14, 4, 0);
  grid->addWidget(new QLabel("Sek. verzögern"), 4, 1);
  grid->addWidget(Button15, 4, 3);
  // Spare width goes to a column that Edit4 spans, so the command field grows and the two buttons
  // stay at the right edge.
  grid->setColumnStretch(2, 1);
  return GroupBox3;
}

QWidget* TForm2::createCalendarBox() {
  GroupBox4 = named(new QGroupBox("Kalender"), "GroupBox4");
  CheckBox10 = checkBox("CheckBox10", "Datums&format:",
                        "Wenn Festorin ein vom Betriebssystem\nabweichendes Format verwenden soll");
  Edit1 = named(new QLineEdit, "Edit1");
  Edit3 = shownField("Edit3", "Trennzeichen");
  // Wide enough for two capital W plus 8 pixels; a W of 11 pixels gives 30.
  Edit3->setFixedWidth(Edit3->fontMetrics().horizontalAdvance('W') * 2 + 8);
  Edit2 = shownField("Edit2", "Beispiel");
  CheckBox13 = checkBox("CheckBox13", "&Jahr 4-stellig",
                        "Erweitert das Systemformat für Festorin\nauf eine 4-stellige Jahreszahl");
  CheckBox11 = checkBox(
      "CheckBox11", "1. &Wochentag:", "Wenn Festorin einen anderen\nWochenanfang verwenden soll");
  ComboBox11 = named(new QComboBox, "ComboBox11");
  // The name table starts with Sunday at 0: day 1 reads entry 1, Monday, and day 7 reads 7 % 7 =
  // 0, Sunday. Monday thus becomes item 0 and Sunday item 6, the order localeWeekdayItem and
  // CheckBox11Click count on.
  for (int day = 1; day <= 7; ++day) // Monday first, Sunday last
    ComboBox11->addItem(QString::fromStdString(target_.regional.names.longWeekdays[day % 7]));
  CheckBox12 = checkBox("CheckBox12", "1. Woche hat ",
                        "Mindestanzahl der Tage der\nersten Kalenderwoche im Jahr");
  SpinEdit12 = spinEdit("SpinEdit12", 1, 7);
  SpinEdit12->setToolTip("Mindestanzahl der Wochentage der 1. KW");
  CheckBox14 = checkBox("CheckBox14", "&Kalender stellt Datum in Tabelle");

  // clicked reports the user's clicks but not setChecked, so code that sets a box must call its
  // handler itself. textChanged also follows setText, which is how CheckBox10Click brings Edit2
  // and Edit3 up to date.
  connect(CheckBox10, &QCheckBox::clicked, this, &TForm2::CheckBox10Click);
  connect(CheckBox13, &QCheckBox::clicked, this, &TForm2::CheckBox10Click);
  connect(Edit1, &QLineEdit::textChanged, this, &TForm2::Edit1Change);
  connect(CheckBox11, &QCheckBox::clicked, this, &TForm2::CheckBox11Click);
  // Connected after the list is filled: the first addItem already changes the current index, and
  // ComboBox11Change would then look for the system's weekday in a list of one item.
  connect(ComboBox11, &QComboBox::currentIndexChanged, this, &TForm2::ComboBox11Change);
  connect(CheckBox12, &QCheckBox::clicked, this, &TForm2::CheckBox12Click);
  connect(SpinEdit12, &QSpinBox::valueChanged, this, &TForm2::SpinEdit12Change);

  auto* grid = new QGridLayout(GroupBox4);
  grid->addWidget(CheckBox10, 0, 0);
  grid->addWidget(Edit1, 0, 1);
  grid->addWidget(Edit3, 0, 2);
  grid->addWidget(Edit2, 0, 3);
  grid->addWidget(CheckBox13, 1, 1, 1, 3);
  grid->addWidget(CheckBox11, 2, 0);
  grid->addWidget(ComboBox11, 2, 1, 1, 3);
  auto* minDays = new QHBoxLayout;
  minDays->addWidget(SpinEdit12);
  minDays->addWidget(new QLabel("Tage"));
  minDays->addStretch();
  grid->addWidget(CheckBox12, 3, 0);
  grid->addLayout(minDays, 3, 1, 1, 3);
  grid->addWidget(CheckBox14, 4, 0, 1, 4);
  grid->setColumnStretch(3, 1);
  return GroupBox4;
}

QWidget* TForm2::createInfoPage() {
  SuperLabel1 = named(new TmyaSuperLabel, "SuperLabel1");
  Image1 = named(new QLabel, "Image1");
  Image1->setCursor(Qt::PointingHandCursor);
  // A QLabel has no clicked signal, so eventFilter turns the mouse release into Image1Click.
  Image1->installEventFilter(this);
  GroupBox5 = named(new QGroupBox("Festorin für WinXP  v1.22"), "GroupBox5");
  Memo1 = named(new QPlainTextEdit, "Memo1");
  Memo1->setReadOnly(true);
  auto* memoLayout = new QVBoxLayout(GroupBox5);
  memoLayout->addWidget(Memo1);

  auto* left = new QVBoxLayout;
  left->addWidget(SuperLabel1);
  left->addWidget(Image1, 0, Qt::AlignHCenter);
  left->addStretch();
  auto* page = new QWidget;
  auto* layout = new QHBoxLayout(page);
  layout->addLayout(left);
  layout->addWidget(GroupBox5, 1);
  return page;
}

void TForm2::showPage(OptionsPage page) {
  const bool info = page == OptionsPage::Info;
  // Set before the page changes, since setCurrentWidget may run PageControl1Change at once. With
  // Button1 enabled that handler does nothing and the loading is left to showEvent.
  Button1->setEnabled(!info);
  PageControl1->setCurrentWidget(info                          ? TabSheet3
                                 : page == OptionsPage::System ? TabSheet2
                                                               : TabSheet1);
}

void TForm2::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (Button1->isEnabled())
    WerteAnzeigen();
}

// Button1 still disabled on another page means the dialog was opened on the info page and the
// settings are not yet loaded. Once it is enabled, changing pages loads nothing, so entries not
// yet applied survive.
void TForm2::PageControl1Change() {
  if (!Button1->isEnabled() && PageControl1->currentWidget() != TabSheet3)
    WerteAnzeigen();
}

bool TForm2::eventFilter(QObject* watched, QEvent* event) {
  // The filter is installed while controls of later pages do not exist yet; testing the type first
  // keeps earlier events away from those pointers.
  if (event->type() == QEvent::MouseButtonRelease) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (watched == Image1 && mouse->button() == Qt::LeftButton) {
      Image1Click();
      return true;
    }
    const bool fontPreview = watched == RichEdit1->viewport();
    if (fontPreview || watched == RichEdit2->viewport()) {
      // A release with another button or with Shift, Ctrl or Alt held goes on to the text edit as
      // usual.
      if (mouse->button() == Qt::LeftButton &&
          !(mouse->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))) {
        QTextEdit* edit = fontPreview ? RichEdit1 : RichEdit2;
        const int line = edit->cursorForPosition(mouse->position().toPoint()).blockNumber() + 1;
        if (fontPreview)
          RichEdit1Click(line);
        else
          RichEdit2Click(line);
        return true;
      }
    }
  }
  return QDialog::eventFilter(watched, event);
}

} // namespace festorin::ui
