#include "ui/entry_dialog.h"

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
#include "ui/qt_text.h"
#include "ui/report_font_qt.h"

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
    painter.drawRect(1 + (i % 2) * 7, 1 + (i / 2) * 7, 6, 6);
  }
  return QIcon(picture);
}

} // namespace

EntryDialog::EntryDialog(EntryTable& table, const DateFormat& format, const Settings& settings,
                         EntryDialogHost& host, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      table_(table), format_(format), settings_(settings), host_(host) {
  setObjectName("entryDialog");
  setModal(true);
  setFixedSize(kClientWidth, kClientHeight);
  QFont font = platform::windowsFont("MS Sans Serif");
  font.setPixelSize(11);
  setFont(font);

  dateLabel = label("dateLabel", "&Datum:", {8, 12, 56, 16}, this);
  dateEdit = edit("dateEdit", {66, 10, 72, 21}, dateLabel, this);
  yearLabel = label("yearLabel", "&Jahr:", {146, 12, 30, 16}, this);
  yearEdit = edit("yearEdit", {176, 10, 42, 21}, yearLabel, this);
  firstNameLabel = label("firstNameLabel", "&Vorname:", {8, 42, 56, 16}, this);
  firstNameEdit = edit("firstNameEdit", {66, 40, 152, 21}, firstNameLabel, this);
  nameLabel = label("nameLabel", "&Name:", {8, 72, 56, 16}, this);
  nameEdit = edit("nameEdit", {66, 70, 152, 21}, nameLabel, this);
  // A click on this label opens the colour dialog too. Its caption gains the colon only with
  // the first change of the category.
  eventLabel = label("eventLabel", "&Ereignis", {8, 102, 56, 16}, this);
  eventEdit = edit("eventEdit", {66, 100, 152, 21}, eventLabel, this);
  colourButton = button("colourButton", "", {221, 100, 22, 21}, this);
  colourButton->setIcon(paletteIcon());
  colourButton->setToolTip("Farbe wählen");
  colourButton->hide();
  infoLabel = label("infoLabel", "&Info:", {8, 132, 56, 16}, this);
  infoEdit = edit("infoEdit", {66, 130, 152, 21}, infoLabel, this);

  groupButton = radio("groupButton", "&Gruppe", 10, this);
  privateButton = radio("privateButton", "&Privat", 34, this);
  holidayButton = radio("holidayButton", "&Feiertag", 58, this);
  groupButton->setChecked(true);

  okButton = button("okButton", "&OK", {226, 126, 72, 25}, this);
  okButton->setDefault(true);
  okButton->setEnabled(false);
  cancelButton = button("cancelButton", "&Abbrechen", {226, 158, 72, 25}, this);

  setTabOrder(dateEdit, yearEdit);
  setTabOrder(yearEdit, firstNameEdit);
  setTabOrder(firstNameEdit, nameEdit);
  setTabOrder(nameEdit, eventEdit);
  setTabOrder(eventEdit, colourButton);
  setTabOrder(colourButton, infoEdit);
  setTabOrder(infoEdit, groupButton);
  setTabOrder(groupButton, okButton);
  setTabOrder(okButton, cancelButton);

  for (QRadioButton* r : {groupButton, privateButton, holidayButton})
    connect(r, &QRadioButton::clicked, this, &EntryDialog::categoryClicked);
  for (QLineEdit* e : {dateEdit, yearEdit, firstNameEdit, nameEdit})
    connect(e, &QLineEdit::textChanged, this, &EntryDialog::fieldEdited);
  connect(colourButton, &QPushButton::clicked, this, &EntryDialog::chooseColour);
  eventLabel->installEventFilter(this);
  connect(okButton, &QPushButton::clicked, this, &EntryDialog::confirm);
  connect(cancelButton, &QPushButton::clicked, this, &EntryDialog::reject);
}

void EntryDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (const QScreen* screen = this->screen())
    move(screen->availableGeometry().center() - rect().center());
  fillFields();
}

void EntryDialog::fillFields() {
  const int lastRow = table_.newEntryRow();
  const int row = host_.currentRow();
  if (!newEntryMode_ && (row < 1 || row >= lastRow))
    newEntryMode_ = true; // only a data row can be edited
  const Grid& grid = table_.visible();
  const std::string calendarDay = dateToInternal(host_.calendarDate());

  std::string dateField = yearlessDisplay(calendarDay, format_);
  if (newEntryMode_) {
    setWindowTitle("neuer Termin");
    firstNameEdit->clear();
    nameEdit->clear();
    infoEdit->clear();
  } else {
    setWindowTitle("Termin bearbeiten");
    firstNameEdit->setText(qText(grid.cell(ColFirstName, row)));
    nameEdit->setText(qText(grid.cell(ColName, row)));
    eventEdit->setText(qText(grid.cell(ColEvent, row)));
    infoEdit->setText(qText(grid.cell(ColInfo, row)));
    const std::string& category = grid.cell(ColCategory, row);
    (category.starts_with('G')   ? groupButton
     : category.starts_with('P') ? privateButton
                                 : holidayButton)
        ->setChecked(true);
    categoryClicked();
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
  dateEdit->setText(qText(dateField));
  yearFirst_ = dateField.starts_with(format_.activeSeparator());
  yearEdit->setText(
      qText(yearFieldOf(newEntryMode_ ? calendarDay : grid.cell(ColInternalDate, row))));
  yearEdit->setFocus();
  yearEdit->selectAll();
}

bool EntryDialog::holidayChosen() const {
  return holidayButton->isChecked();
}

std::string EntryDialog::categoryLetter() const {
  return groupButton->isChecked() ? "G" : privateButton->isChecked() ? "P" : "F";
}

void EntryDialog::categoryClicked() {
  const bool holiday = holidayChosen();
  firstNameLabel->setText(holiday ? "Feier&tag:" : "&Vorname:");
  nameLabel->setText(holiday ? "For&mel:" : "&Name:");
  eventLabel->setText(holiday ? "&Color:" : "&Ereignis:");
  colourButton->setVisible(holiday);
}

void EntryDialog::fieldEdited() {
  okButton->setEnabled(!(firstNameEdit->text().isEmpty() && nameEdit->text().isEmpty()));
}

void EntryDialog::chooseColour() {
  if (!holidayChosen())
    return;
  const std::int32_t start =
      parseNumber(eventEdit->text().toStdString()).value_or(settings_.holidayColour);
  if (const auto chosen = Dialogs::color(this, platform::colorFromValue(start, palette())))
    eventEdit->setText(QString::number(colorValueOf(*chosen)));
}

bool EntryDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == eventLabel && event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
    chooseColour();
  return QDialog::eventFilter(watched, event);
}

void EntryDialog::confirm() {
  accepted_ = false;
  if (writeEntry())
    accept();
}

bool EntryDialog::writeEntry() {
  const std::string firstName = storable(firstNameEdit);
  const std::string name = storable(nameEdit);
  if (firstName.empty() && name.empty())
    return false;
  const EntryCheck check =
      checkEntry(dateEdit->text().toStdString(), yearEdit->text().toStdString(), yearFirst_,
                 holidayChosen() ? std::optional<std::string_view>(name) : std::nullopt, format_);
  dateEdit->setText(qText(check.dateField));
  if (!check.accepted()) {
    Dialogs::message(this, MessageKind::Error, QCoreApplication::applicationName(),
                     qText(check.message));
    return false;
  }

  int row = host_.currentRow();
  if (newEntryMode_) {
    row = table_.newEntryRow();
    host_.setCurrentRow(row);
  }
  Grid& grid = table_.visible();
  const std::string event = storable(eventEdit);
  const std::string info = storable(infoEdit);
  bool changed = grid.cell(ColFirstName, row) != firstName || grid.cell(ColName, row) != name ||
                 grid.cell(ColInternalDate, row) != check.internalDate ||
                 grid.cell(ColEvent, row) != event || grid.cell(ColInfo, row) != info;
  grid.setCell(ColFirstName, row, firstName);
  grid.setCell(ColName, row, name);
  grid.setCell(ColDate, row, format_.internalToDisplay(check.internalDate));
  grid.setCell(ColInternalDate, row, check.internalDate);
  host_.showRowInCalendar(row);

  const std::string letter = categoryLetter();
  changed = changed || grid.cell(ColCategory, row) != letter;
  grid.setCell(ColCategory, row, letter);
  grid.setCell(ColEvent, row, event);
  grid.setCell(ColInfo, row, info);
  if (changed)
    table_.setModify(true);
  host_.promoteNewEntryRow(row);

  if (newEntryMode_)
    host_.setCurrentColumn(ColFirstName);
  host_.focusTable();
  host_.updateCalendar();
  accepted_ = true;
  return true;
}

void EntryDialog::reject() {
  accepted_ = true;
  QDialog::reject();
}

void EntryDialog::closeEvent(QCloseEvent* event) {
  if (!accepted_) {
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

} // namespace festorin::ui
