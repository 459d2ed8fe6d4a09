/*
 * Dialog for entering a new calendar entry or editing the one in the current table row. Showing it
 * runs FormShow, which fills the fields from the row or the calendar and notes in yearFirst_ how
 * the date is laid out; writeEntry needs that on OK to check the date. Nothing reaches the table
 * before the check has passed. The radio buttons decide the category and with it what the name and
 * event fields mean. accepted_ tells closeEvent whether the dialog may close.
 */
#include "ui/tform4.h"

#include "core/cp1252.h"
#include "core/date_format.h"
#include "core/entry_check.h"
#include "core/entry_table.h"
#include "core/holiday_rule.h"
#include "core/internal_date.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "platform/system_color.h"
#include "platform/windows_fonts.h"
#include "ui/dialogs.h"
#include "ui/font_var_qt.h"
#include "ui/qt_text.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

namespace festorin::ui {
namespace {

// The entry's texts pass through here before they are compared or stored, so writeEntry compares
// the cells with the same form it writes.
std::string storable(const QLineEdit* edit) {
  return toStorableText(edit->text().toStdString());
}

QLabel* label(const char* name, const char* caption, QRect geometry, QWidget* parent) {
  auto* l = new QLabel(caption, parent);
  l->setObjectName(name);
  l->setGeometry(geometry);
  return l;
}

QLineEdit* edit(const char* name, QRect geometry, QLabel* buddy, QWidget* parent) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(name);
  e->setGeometry(geometry);
  buddy->setBuddy(e);
  return e;
}

// Qt makes radio buttons with the same parent exclude each other; categoryLetter relies on that.
QRadioButton* radio(const char* name, const char* caption, int top, QWidget* parent) {
  auto* r = new QRadioButton(caption, parent);
  r->setObjectName(name);
  r->setGeometry(226, top, 76, 20);
  return r;
}

QPushButton* button(const char* name, const char* caption, QRect geometry, QWidget* parent) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(name);
  b->setGeometry(geometry);
  // Push buttons in a QDialog are auto-default and would take over Enter when focused; with this
  // off, BitBtn1 stays the default button.
  b->setAutoDefault(false);
  return b;
}

// The picture of the colour button: four colour fields.
QIcon paletteIcon() {
  QPixmap picture(16, 16);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setPen(Qt::black);
  const QColor fields[] = {Qt::red, Qt::yellow, Qt::blue, QColor(128, 0, 255)};
  for (int i = 0; i < 4; ++i) {
    painter.setBrush(fields[i]);
    // The column is i % 2 and the row i / 2, so field 3 starts at 8, 8. With its outline a field
    // covers 7 pixels, so neighbours touch without overlapping.
    painter.drawRect(1 + (i % 2) * 7, 1 + (i / 2) * 7, 6, 6);
  }
  return QIcon(picture);
}

} // namespace

TForm4::TForm4(EntryTable& table, const DateFormat& format, const Settings& settings,
               EntryDialogHost& host, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      table_(table), format_(format), settings_(settings), host_(host) {
  setObjectName("Form4");
  setModal(true);
  setFixedSize(kClientWidth, kClientHeight);
  QFont font = platform::windowsFont("MS Sans Serif");
  // The controls sit at fixed pixel positions, so the font is sized in pixels too; a point size
  // would change with the screen's resolution.
  font.setPixelSize(11);
  setFont(font);

  Label1 = label("Label1", "&Datum:", {8, 12, 56, 16}, this);
  Edit1 = edit("Edit1", {66, 10, 72, 21}, Label1, this);
  Label2 = label("Label2", "&Jahr:", {146, 12, 30, 16}, this);
  Edit2 = edit("Edit2", {176, 10, 42, 21}, Label2, this);
  Label3 = label("Label3", "&Vorname:", {8, 42, 56, 16}, this);
  Edit3 = edit("Edit3", {66, 40, 152, 21}, Label3, this);
  Label4 = label("Label4", "&Name:", {8, 72, 56, 16}, this);
  Edit4 = edit("Edit4", {66, 70, 152, 21}, Label4, this);
  // A click on this label opens the colour dialog too. Its caption gains the colon only with
  // the first change of the category.
  Label5 = label("Label5", "&Ereignis", {8, 102, 56, 16}, this);
  Edit5 = edit("Edit5", {66, 100, 152, 21}, Label5, this);
  BitBtn3 = button("BitBtn3", "", {221, 100, 22, 21}, this);
  BitBtn3->setIcon(paletteIcon());
  BitBtn3->setToolTip("Farbe wählen");
  BitBtn3->hide();
  Label6 = label("Label6", "&Info:", {8, 132, 56, 16}, this);
  Edit6 = edit("Edit6", {66, 130, 152, 21}, Label6, this);

  RadioButton1 = radio("RadioButton1", "&Gruppe", 10, this);
  RadioButton2 = radio("RadioButton2", "&Privat", 34, this);
  RadioButton3 = radio("RadioButton3", "&Feiertag", 58, this);
  RadioButton1->setChecked(true);

  BitBtn1 = button("BitBtn1", "&OK", {226, 126, 72, 25}, this);
  BitBtn1->setDefault(true);
  BitBtn1->setEnabled(false);
  BitBtn2 = button("BitBtn2", "&Abbrechen", {226, 158, 72, 25}, this);

  setTabOrder(Edit1, Edit2);
  setTabOrder(Edit2, Edit3);
  setTabOrder(Edit3, Edit4);
  setTabOrder(Edit4, Edit5);
  setTabOrder(Edit5, BitBtn3);
  setTabOrder(BitBtn3, Edit6);
  setTabOrder(Edit6, RadioButton1);
  setTabOrder(RadioButton1, BitBtn1);
  setTabOrder(BitBtn1, BitBtn2);

  for (QRadioButton* r : {RadioButton1, RadioButton2, RadioButton3})
    connect(r, &QRadioButton::clicked, this, &TForm4::RadioButtonClick);
  // Edit5 and Edit6 are left out because an event or info text alone does not make an entry.
  // Filling the fields in FormShow also emits textChanged(), which keeps the OK button up to date.
  for (QLineEdit* e : {Edit1, Edit2, Edit3, Edit4})
    connect(e, &QLineEdit::textChanged, this, &TForm4::EditChange);
  connect(BitBtn3, &QPushButton::clicked, this, &TForm4::BitBtn3Click);
  Label5->installEventFilter(this);
  connect(BitBtn1, &QPushButton::clicked, this, &TForm4::BitBtn1Click);
  connect(BitBtn2, &QPushButton::clicked, this, &TForm4::reject);
}

void TForm4::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (const QScreen* screen = this->screen())
    move(screen->availableGeometry().center() - rect().center());
  FormShow();
}

void TForm4::FormShow() {
  const int lastRow = table_.newEntryRow();
  const int row = host_.currentRow();
  // Data rows run from 1 to lastRow - 1: with a new entry row of 5, rows 1 to 4 can be edited,
  // while 0 and 5 give a new entry.
  if (!newEntryMode_ && (row < 1 || row >= lastRow))
    newEntryMode_ = true; // only a data row can be edited
  const Grid& grid = table_.visible();
  const std::string calendarDay = DateToInternal(host_.calendarDate());

  std::string dateField = yearlessDisplay(calendarDay, format_);
  if (newEntryMode_) {
    setWindowTitle("neuer Termin");
    // Edit5 and the category are not reset, so a reused dialog offers those of the previous entry
    // again.
    Edit3->clear();
    Edit4->clear();
    Edit6->clear();
  } else {
    setWindowTitle("Termin bearbeiten");
    Edit3->setText(qText(grid.cell(ColFirstName, row)));
    Edit4->setText(qText(grid.cell(ColName, row)));
    Edit5->setText(qText(grid.cell(ColEvent, row)));
    Edit6->setText(qText(grid.cell(ColInfo, row)));
    // Only the first letter counts, and anything but G or P, an empty cell included, selects the
    // holiday button.
    const std::string& category = grid.cell(ColCategory, row);
    (category.starts_with('G')   ? RadioButton1
     : category.starts_with('P') ? RadioButton2
                                 : RadioButton3)
        ->setChecked(true);
    // setChecked() emits no clicked(), so the captions and the colour button are switched by hand.
    RadioButtonClick();
    // The calendar shows where a rule moves a holiday this year; storing that as the
    // reference date would shift the rule in later years, so such a holiday starts with the
    // reference day it has.
    const std::string& stored = grid.cell(ColInternalDate, row);
    if (category == "F" && !isEasterRule(grid.cell(ColName, row))) {
      std::string reference = yearlessDisplay(stored, format_);
      if (!reference.empty())
        dateField = std::move(reference);
    }
  }
  Edit1->setText(qText(dateField));
  // A date without its year that begins with the separator had the year in front: -05-17 sets the
  // flag, 17.05. does not.
  yearFirst_ = dateField.starts_with(format_.activeSeparator());
  Edit2->setText(qText(yearFieldOf(newEntryMode_ ? calendarDay : grid.cell(ColInternalDate, row))));
  Edit2->setFocus();
  Edit2->selectAll();
}

bool TForm4::holidayChosen() const {
  return RadioButton3->isChecked();
}

std::string TForm4::categoryLetter() const {
  return RadioButton1->isChecked() ? "G" : RadioButton2->isChecked() ? "P" : "F";
}

// A holiday uses the same fields for other things: Edit4 holds its rule and Edit5 its colour
// number. Only the captions change; typed text stays.
void TForm4::RadioButtonClick() {
  const bool holiday = holidayChosen();
  Label3->setText(holiday ? "Feier&tag:" : "&Vorname:");
  Label4->setText(holiday ? "For&mel:" : "&Name:");
  Label5->setText(holiday ? "&Color:" : "&Ereignis:");
  BitBtn3->setVisible(holiday);
}

void TForm4::EditChange() {
  BitBtn1->setEnabled(!(Edit3->text().isEmpty() && Edit4->text().isEmpty()));
}

void TForm4::BitBtn3Click() {
  // A click on Label5 lands here in every category, but only a holiday has a colour in Edit5.
  if (!holidayChosen())
    return;
  const std::int32_t start =
      parseNumber(Edit5->text().toStdString()).value_or(settings_.KalFeiertagColor);
  if (const auto chosen = Dialogs::color(this, platform::colorFromValue(start, palette())))
    Edit5->setText(QString::number(colorValueOf(*chosen)));
}

bool TForm4::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Label5 && event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
    BitBtn3Click();
  return QDialog::eventFilter(watched, event);
}

void TForm4::BitBtn1Click() {
  // While this is false, closeEvent refuses to close. writeEntry sets it once the entry is stored;
  // after a refused entry, reject() is the other way out.
  accepted_ = false;
  if (writeEntry())
    accept();
}

bool TForm4::writeEntry() {
  const std::string firstName = storable(Edit3);
  const std::string name = storable(Edit4);
  if (firstName.empty() && name.empty())
    return false;
  // The name is handed over only for a holiday, where it is a rule to be checked. The date field
  // that comes back is shown even if the entry is refused.
  const EntryCheck check =
      checkEntry(Edit1->text().toStdString(), Edit2->text().toStdString(), yearFirst_,
                 holidayChosen() ? std::optional<std::string_view>(name) : std::nullopt, format_);
  Edit1->setText(qText(check.dateField));
  if (!check.accepted()) {
    Dialogs::message(this, MessageKind::Error, QCoreApplication::applicationName(),
                     qText(check.message));
    return false;
  }

  int row = host_.currentRow();
  if (newEntryMode_) {
    // The new row is made current only now, so a refused entry leaves the selection alone.
    row = table_.newEntryRow();
    host_.setCurrentRow(row);
  }
  Grid& grid = table_.visible();
  const std::string event = storable(Edit5);
  const std::string info = storable(Edit6);
  // Must run before the cells are overwritten. ColDate is left out because it is derived from the
  // internal date; the category follows below, just before its own write.
  bool changed = grid.cell(ColFirstName, row) != firstName || grid.cell(ColName, row) != name ||
                 grid.cell(ColInternalDate, row) != check.internalDate ||
                 grid.cell(ColEvent, row) != event || grid.cell(ColInfo, row) != info;
  grid.setCell(ColFirstName, row, firstName);
  grid.setCell(ColName, row, name);
  grid.setCell(ColDate, row, format_.InternalToDisplay(check.internalDate));
  grid.setCell(ColInternalDate, row, check.internalDate);
  host_.SetCalDate2(row);

  const std::string letter = categoryLetter();
  changed = changed || grid.cell(ColCategory, row) != letter;
  grid.setCell(ColCategory, row, letter);
  grid.setCell(ColEvent, row, event);
  grid.setCell(ColInfo, row, info);
  // OK without a change leaves the table's modified state as it was.
  if (changed)
    table_.setModify(true);
  host_.CheckNeueZeile(row);

  if (newEntryMode_)
    host_.setCurrentColumn(ColFirstName);
  host_.focusTable();
  host_.CalUpdate();
  accepted_ = true;
  return true;
}

void TForm4::reject() {
  // Raised first so that closeEvent lets a cancelled dialog go even after a refused OK.
  accepted_ = true;
  QDialog::reject();
}

void TForm4::closeEvent(QCloseEvent* event) {
  if (!accepted_) {
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

} // namespace festorin::ui
