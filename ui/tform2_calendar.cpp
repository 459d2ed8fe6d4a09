// The fields of the group "Kalender": date pattern, first weekday and first week. Without its
// check box each field shows the system's value and keeps it.
#include "ui/tform2.h"

#include "core/date_format.h"
#include "core/day_number.h"
#include "core/regional_settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>

namespace festorin::ui {
namespace {

// An editable field on the window colour, a system value on the colour of button faces.
void showAsEditable(QWidget* field, bool editable, const QPalette& colours) {
  const QColor background = colours.color(editable ? QPalette::Base : QPalette::Button);
  QPalette palette = field->palette();
  palette.setColor(QPalette::Base, background);
  palette.setColor(QPalette::Button, background);
  field->setPalette(palette);
}

} // namespace

// Shared by "Datums&format:" and "&Jahr 4-stellig".
void TForm2::CheckBox10Click() {
  const DateFormat& format = target_.dateFormat;
  const bool own = CheckBox10->isChecked();
  Edit1->setText(QString::fromStdString(own ? format.activePattern()
                                            : format.systemChoice(CheckBox13->isChecked())));
  Edit1->setReadOnly(!own);
  for (QLineEdit* field : {Edit1, Edit2, Edit3})
    showAsEditable(field, own, palette());
  Edit1->setToolTip(own ? "benutzerspezifisch,\nz.B. dd.MM.yyyy für 4-stellige Jahreszahl"
                        : "Windows-Vorgabe; läßt sich unter Start -\n"
                          "Einstellungen - Systemsteuerung - Ländereinstellungen -\n"
                          "Datum - Kurzes Datumsformat ändern");
  CheckBox13->setEnabled(!own);
}

// The separator and today's date in the pattern as typed; the active separator stays until OK.
void TForm2::Edit1Change() {
  const DateFormat& format = target_.dateFormat;
  const std::string pattern = Edit1->text().toStdString();
  const std::string separator = format.SeparatorOf(pattern);
  Edit2->setText(QString::fromStdString(
      formatDate(pattern, separator, civilDate(target_.clock.today()), format.names())));
  Edit3->setText(QString::fromStdString(separator));
}

// Items run Monday (0) to Sunday (6); weekdays are numbered from Sunday = 1.
int TForm2::localeWeekdayItem() const {
  return (target_.regional.firstDayOfWeek + 5) % 7;
}

void TForm2::CheckBox11Click() {
  const bool own = CheckBox11->isChecked();
  ComboBox11->setCurrentIndex(own ? (target_.calendar.StartOfWeek + 5) % 7 : localeWeekdayItem());
  showAsEditable(ComboBox11, own, palette());
  ComboBox11->setToolTip(own ? "benutzerspezifisch" : "Windows-Vorgabe");
}

void TForm2::ComboBox11Change() {
  if (!CheckBox11->isChecked())
    ComboBox11->setCurrentIndex(localeWeekdayItem());
}

void TForm2::CheckBox12Click() {
  const bool own = CheckBox12->isChecked();
  SpinEdit12->setValue(own ? target_.calendar.FirstWeekMinDays : target_.regional.firstWeekMinDays);
  showAsEditable(SpinEdit12, own, palette());
}

void TForm2::SpinEdit12Change() {
  if (!CheckBox12->isChecked())
    SpinEdit12->setValue(target_.regional.firstWeekMinDays);
}

} // namespace festorin::ui
