// The fields of the group "Kalender": date pattern, first weekday and first week. Without its
// check box each field shows the system's value and keeps it.
#include "ui/options_dialog.h"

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
void OptionsDialog::datePatternToggled() {
  const DateFormat& format = target_.dateFormat;
  const bool own = datePatternBox_->isChecked();
  datePatternEdit_->setText(QString::fromStdString(
      own ? format.activePattern() : format.systemChoice(fourDigitYearBox_->isChecked())));
  datePatternEdit_->setReadOnly(!own);
  for (QLineEdit* field : {datePatternEdit_, exampleEdit_, separatorEdit_})
    showAsEditable(field, own, palette());
  datePatternEdit_->setToolTip(
      own ? "benutzerspezifisch,\nz.B. dd.MM.yyyy für 4-stellige Jahreszahl"
          : "Windows-Vorgabe; läßt sich unter Start -\n"
            "Einstellungen - Systemsteuerung - Ländereinstellungen -\n"
            "Datum - Kurzes Datumsformat ändern");
  fourDigitYearBox_->setEnabled(!own);
}

// The separator and today's date in the pattern as typed; the active separator stays until OK.
void OptionsDialog::datePatternEdited() {
  const DateFormat& format = target_.dateFormat;
  const std::string pattern = datePatternEdit_->text().toStdString();
  const std::string separator = format.separatorOf(pattern);
  exampleEdit_->setText(QString::fromStdString(
      formatDate(pattern, separator, civilDate(target_.clock.today()), format.names())));
  separatorEdit_->setText(QString::fromStdString(separator));
}

// Items run Monday (0) to Sunday (6); weekdays are numbered from Sunday = 1.
int OptionsDialog::localeWeekdayItem() const {
  return (target_.regional.firstDayOfWeek + 5) % 7;
}

void OptionsDialog::weekdayToggled() {
  const bool own = weekdayBox_->isChecked();
  weekdayCombo_->setCurrentIndex(own ? (target_.calendar.startOfWeek + 5) % 7
                                     : localeWeekdayItem());
  showAsEditable(weekdayCombo_, own, palette());
  weekdayCombo_->setToolTip(own ? "benutzerspezifisch" : "Windows-Vorgabe");
}

void OptionsDialog::weekdayChosen() {
  if (!weekdayBox_->isChecked())
    weekdayCombo_->setCurrentIndex(localeWeekdayItem());
}

void OptionsDialog::minDaysToggled() {
  const bool own = minDaysBox_->isChecked();
  minDaysEdit_->setValue(own ? target_.calendar.firstWeekMinDays
                             : target_.regional.firstWeekMinDays);
  showAsEditable(minDaysEdit_, own, palette());
}

void OptionsDialog::minDaysChanged() {
  if (!minDaysBox_->isChecked())
    minDaysEdit_->setValue(target_.regional.firstWeekMinDays);
}

} // namespace festorin::ui
