/*
 * Fills a small form from the calendar's day or the current row and writes it back to the table on
 * OK. The mode has to be set before showing, because the show event runs fillFields, which reads
 * it. OK runs confirm and then writeEntry, which checks everything, writes the cells and tells the
 * host in a fixed order. The category decides what three of the fields mean: for a holiday they
 * hold its name, its rule and its colour number. yearFirst_ carries the field order from filling
 * to checking, and accepted_ decides whether the window may close.
 */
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

// Gives the text in the form in which it is stored, so that writeEntry compares like with like
// when it looks for changes.
std::string storable(const QLineEdit* edit) {
  return toStorableText(edit->text().toStdString());
}

QLabel* label(const char* name, const char* caption, QRect geometry, QWidget* parent) {
  auto* l = new QLabel(caption, parent);
  l->setObjectName(name);
  l->setGeometry(geometry);
  return l;
}

// The buddy link lets the label's "&" letter move the focus to this field, so the label has to
// exist first.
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
  // Buttons in a QDialog are auto-default unless told otherwise, and the focused one would then
  // take Enter from OK.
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
    // i = 3 lands at (8, 8). With its outline a rectangle covers 7 pixels, so the four fields fill
    // pixels 1 to 14 of the 16.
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
  // A size in pixels, because the controls sit at fixed pixel positions that do not grow with the
  // font.
  font.setPixelSize(11);
  setFont(font);

  dateLabel_ = label("dateLabel", "&Datum:", {8, 12, 56, 16}, this);
  dateEdit_ = edit("dateEdit", {66, 10, 72, 21}, dateLabel_, this);
  yearLabel_ = label("yearLabel", "&Jahr:", {146, 12, 30, 16}, this);
  yearEdit_ = edit("yearEdit", {176, 10, 42, 21}, yearLabel_, this);
  firstNameLabel_ = label("firstNameLabel", "&Vorname:", {8, 42, 56, 16}, this);
  firstNameEdit_ = edit("firstNameEdit", {66, 40, 152, 21}, firstNameLabel_, this);
  nameLabel_ = label("nameLabel", "&Name:", {8, 72, 56, 16}, this);
  nameEdit_ = edit("nameEdit", {66, 70, 152, 21}, nameLabel_, this);
  // A click on this label opens the colour dialog too. Its caption gains the colon only with
  // the first change of the category.
  eventLabel_ = label("eventLabel", "&Ereignis", {8, 102, 56, 16}, this);
  eventEdit_ = edit("eventEdit", {66, 100, 152, 21}, eventLabel_, this);
  colourButton_ = button("colourButton", "", {221, 100, 22, 21}, this);
  colourButton_->setIcon(paletteIcon());
  colourButton_->setToolTip("Farbe wählen");
  colourButton_->setAccessibleName("Farbe wählen");
  colourButton_->hide();
  infoLabel_ = label("infoLabel", "&Info:", {8, 132, 56, 16}, this);
  infoEdit_ = edit("infoEdit", {66, 130, 152, 21}, infoLabel_, this);

  groupButton_ = radio("groupButton", "&Gruppe", 10, this);
  privateButton_ = radio("privateButton", "&Privat", 34, this);
  holidayButton_ = radio("holidayButton", "&Feiertag", 58, this);
  groupButton_->setChecked(true);

  okButton_ = button("okButton", "&OK", {226, 126, 72, 25}, this);
  okButton_->setDefault(true);
  // Stays disabled until fieldEdited finds text in one of the two name fields.
  okButton_->setEnabled(false);
  cancelButton_ = button("cancelButton", "&Abbrechen", {226, 158, 72, 25}, this);

  setTabOrder(dateEdit_, yearEdit_);
  setTabOrder(yearEdit_, firstNameEdit_);
  setTabOrder(firstNameEdit_, nameEdit_);
  setTabOrder(nameEdit_, eventEdit_);
  setTabOrder(eventEdit_, colourButton_);
  setTabOrder(colourButton_, infoEdit_);
  setTabOrder(infoEdit_, groupButton_);
  setTabOrder(groupButton_, okButton_);
  setTabOrder(okButton_, cancelButton_);

  // clicked is not emitted by setChecked, so code that changes the category must call
  // categoryClicked itself, as fillFields does.
  for (QRadioButton* r : {groupButton_, privateButton_, holidayButton_})
    connect(r, &QRadioButton::clicked, this, &EntryDialog::categoryClicked);
  for (QLineEdit* e : {dateEdit_, yearEdit_, firstNameEdit_, nameEdit_})
    connect(e, &QLineEdit::textChanged, this, &EntryDialog::fieldEdited);
  connect(colourButton_, &QPushButton::clicked, this, &EntryDialog::chooseColour);
  // A QLabel has no clicked signal, so eventFilter watches for the mouse release.
  eventLabel_->installEventFilter(this);
  connect(okButton_, &QPushButton::clicked, this, &EntryDialog::confirm);
  connect(cancelButton_, &QPushButton::clicked, this, &EntryDialog::reject);
}

// Centres the window and refills the form. With an available area of 1920 by 1040 the centres are
// (959, 519) and (152, 94), so the window moves to (807, 425). Text left from an earlier showing
// is overwritten, except the event field in new-entry mode.
void EntryDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (const QScreen* screen = this->screen())
    move(screen->availableGeometry().center() - rect().center());
  fillFields();
}

void EntryDialog::fillFields() {
  // Row 0 is the header and the last row is the new-entry row. With lastRow = 5, rows 1 to 4 can
  // be edited, while 0 or 5 turns the dialog to new-entry mode, and the flag stays that way until
  // it is set again.
  const int lastRow = table_.newEntryRow();
  const int row = host_.currentRow();
  if (!newEntryMode_ && (row < 1 || row >= lastRow))
    newEntryMode_ = true; // only a data row can be edited
  const Grid& grid = table_.visible();
  const std::string calendarDay = dateToInternal(host_.calendarDate());

  std::string dateField = yearlessDisplay(calendarDay, format_);
  if (newEntryMode_) {
    setWindowTitle("neuer Termin");
    firstNameEdit_->clear();
    nameEdit_->clear();
    infoEdit_->clear();
  } else {
    setWindowTitle("Termin bearbeiten");
    firstNameEdit_->setText(qText(grid.cell(ColFirstName, row)));
    nameEdit_->setText(qText(grid.cell(ColName, row)));
    eventEdit_->setText(qText(grid.cell(ColEvent, row)));
    infoEdit_->setText(qText(grid.cell(ColInfo, row)));
    // Any letter other than G and P selects the holiday button, and categoryLetter then writes "F"
    // for it on OK.
    const std::string category = grid.cell(ColCategory, row);
    (category.starts_with('G')   ? groupButton_
     : category.starts_with('P') ? privateButton_
                                 : holidayButton_)
        ->setChecked(true);
    // Brings captions and colour button in line with the button just checked.
    categoryClicked();
    // The calendar shows where a rule moves a holiday this year; storing that as the
    // reference date would shift the rule in later years, so such a holiday starts with the
    // reference day it has.
    const std::string stored = grid.cell(ColInternalDate, row);
    if (category == "F" && !isEasterRule(grid.cell(ColName, row))) {
      std::string reference = yearlessDisplay(stored, format_);
      if (!reference.empty())
        dateField = std::move(reference);
    }
  }
  dateEdit_->setText(qText(dateField));
  // A leading separator means that the year was cut off in front: with "-" as separator, "-05-17"
  // sets the flag and "17-05-" does not. checkEntry gets it together with the two fields.
  yearFirst_ = dateField.starts_with(format_.activeSeparator());
  yearEdit_->setText(
      qText(yearFieldOf(newEntryMode_ ? calendarDay : grid.cell(ColInternalDate, row))));
  // The year is selected as a whole so that typing replaces it.
  yearEdit_->setFocus();
  yearEdit_->selectAll();
}

bool EntryDialog::holidayChosen() const {
  return holidayButton_->isChecked();
}

std::string EntryDialog::categoryLetter() const {
  return groupButton_->isChecked() ? "G" : privateButton_->isChecked() ? "P" : "F";
}

void EntryDialog::categoryClicked() {
  const bool holiday = holidayChosen();
  // The "&" letters must not clash with the radio buttons: F belongs to "&Feiertag", so the
  // holiday captions use T and M.
  firstNameLabel_->setText(holiday ? "Feier&tag:" : "&Vorname:");
  nameLabel_->setText(holiday ? "For&mel:" : "&Name:");
  eventLabel_->setText(holiday ? "&Color:" : "&Ereignis:");
  colourButton_->setVisible(holiday);
}

void EntryDialog::fieldEdited() {
  // One of the two names is enough. writeEntry repeats the test on the converted text.
  okButton_->setEnabled(!(firstNameEdit_->text().isEmpty() && nameEdit_->text().isEmpty()));
}

void EntryDialog::chooseColour() {
  // The label can be clicked in any category, whereas the button is visible for holidays alone.
  if (!holidayChosen())
    return;
  // Text that does not parse as a number starts the dialog at the holiday colour from the
  // settings. A cancel leaves the field as it was.
  const std::int32_t start =
      parseNumber(eventEdit_->text().toStdString()).value_or(settings_.holidayColour);
  if (const auto chosen = Dialogs::color(this, platform::colorFromValue(start, palette())))
    eventEdit_->setText(QString::number(colorValueOf(*chosen)));
}

bool EntryDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == eventLabel_ && event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
    chooseColour();
  // The click is passed on, not swallowed, so the label still gets it.
  return QDialog::eventFilter(watched, event);
}

// The flag goes down first and writeEntry raises it again as its last step, so after a refusal it
// stays false and closeEvent keeps the window open.
void EntryDialog::confirm() {
  accepted_ = false;
  if (writeEntry())
    accept();
}

bool EntryDialog::writeEntry() {
  // All checks come before the first write to the grid, so a refused entry leaves the table
  // untouched.
  const std::string firstName = storable(firstNameEdit_);
  const std::string name = storable(nameEdit_);
  if (firstName.empty() && name.empty())
    return false;
  // The name field is checked as a rule only for a holiday; other categories pass no rule.
  const EntryCheck check =
      checkEntry(dateEdit_->text().toStdString(), yearEdit_->text().toStdString(), yearFirst_,
                 holidayChosen() ? std::optional<std::string_view>(name) : std::nullopt, format_);
  // Written back before the verdict is looked at, so the field shows the checker's text even when
  // the entry is refused.
  dateEdit_->setText(qText(check.dateField));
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
  const std::string event = storable(eventEdit_);
  const std::string info = storable(infoEdit_);
  // The comparison must come before the setCell calls, which would make both sides equal. The
  // display date is left out because it is derived from the internal date.
  bool changed = grid.cell(ColFirstName, row) != firstName || grid.cell(ColName, row) != name ||
                 grid.cell(ColInternalDate, row) != check.internalDate ||
                 grid.cell(ColEvent, row) != event || grid.cell(ColInfo, row) != info;
  grid.setCell(ColFirstName, row, firstName);
  grid.setCell(ColName, row, name);
  grid.setCell(ColDate, row, format_.internalToDisplay(check.internalDate));
  grid.setCell(ColInternalDate, row, check.internalDate);
  // At this point the names and dates are in the grid, but category, event and info are not;
  // updateCalendar follows once all are written.
  host_.showRowInCalendar(row);

  const std::string letter = categoryLetter();
  changed = changed || grid.cell(ColCategory, row) != letter;
  grid.setCell(ColCategory, row, letter);
  grid.setCell(ColEvent, row, event);
  grid.setCell(ColInfo, row, info);
  // Confirming a row without changes does not mark the table as modified.
  if (changed)
    table_.setModify(true);
  // Called for edited rows too, not just for the new-entry row.
  host_.promoteNewEntryRow(row);

  if (newEntryMode_)
    host_.setCurrentColumn(ColFirstName);
  host_.focusTable();
  host_.updateCalendar();
  accepted_ = true;
  return true;
}

// Raises the flag first, so that cancelling still works after a refused OK.
void EntryDialog::reject() {
  accepted_ = true;
  QDialog::reject();
}

// After OK was refused, say for a bad date, the title bar's close button does nothing until the
// user cancels or an OK succeeds.
void EntryDialog::closeEvent(QCloseEvent* event) {
  if (!accepted_) {
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

} // namespace festorin::ui
