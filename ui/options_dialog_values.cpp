// Loading the settings into the dialog and applying them on OK.
#include "ui/options_dialog.h"

#include "core/date_format.h"
#include "core/settings.h"
#include "core/start_context.h"
#include "platform/start_links.h"
#include "ui/dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <algorithm>

namespace festorin::ui {
namespace {

int wholeDays(double days, const QSpinBox& spin) {
  return int(std::clamp(days, double(spin.minimum()), double(spin.maximum())));
}

std::uint8_t flagOf(const QCheckBox* box) {
  return box->isChecked() ? 1 : 0;
}

QString addLine(const QString& hint, const std::string& line) {
  return hint + "\n" + QString::fromStdString(line);
}

} // namespace

void OptionsDialog::showValues() {
  const Settings& s = target_.settings;
  daysAheadEdit->setToolTip(daysAheadLabel->toolTip());
  daysBackEdit->setToolTip(daysBackLabel->toolTip());
  daysAheadEdit->setValue(wholeDays(s.daysAhead, *daysAheadEdit));
  daysBackEdit->setValue(wholeDays(s.daysBack, *daysBackEdit));
  endWhenEmptyBox->setChecked(s.endWhenEmpty != 0);
  stayOnTopBox->setChecked(s.stayOnTop != 0);
  oncePerDayBox->setChecked(s.oncePerDay != 0);
  commandEdit->setText(QString::fromStdString(s.postStartCommand));
  commandDelayEdit->setValue(s.postStartDelay);

  searchStartLinks();
  keepInProfileBox->setToolTip(
      addLine(keepInProfileBox->toolTip(), target_.start.profilePrivateFile));
  setWindowTitle("Optionen");

  const DateFormat& format = target_.dateFormat;
  keepInProfileBox->setChecked(s.keepInProfile != 0);
  datePatternBox->setChecked(format.userFormat());
  fourDigitYearBox->setChecked(format.fourDigitYear());
  calendarSetsRowDateBox->setChecked(s.calendarSetsRowDate != 0);
  datePatternEdit->setText(QString::fromStdString(format.activePattern()));
  datePatternToggled();
  weekdayBox->setChecked(s.firstWeekday.has_value());
  weekdayToggled();
  minDaysBox->setChecked(s.firstWeekMinDays.has_value());
  minDaysToggled();
  markBirthdaysBox->setChecked(s.markBirthdays != 0);
  markHolidaysBox->setChecked(s.markHolidays != 0);

  readFonts();
  weekEndColor_ = s.weekendColour;
  holidayColor_ = s.holidayColour;
  birthdayColor_ = s.birthdayMarkColour;
  fillFontPreview();
  fillColorPreview();
  okButton->setEnabled(true);
}

// Ticks the link boxes for the links found; the caption names the link being read.
void OptionsDialog::searchStartLinks() {
  const QString program = QString::fromStdString(target_.start.executablePath);
  auto search = [&](const QString& caption, const std::string& folder, QCheckBox* box,
                    QString& found) {
    setWindowTitle(caption);
    found.clear();
    if (folder.empty()) {
      box->setEnabled(false);
      return;
    }
    found = platform::findStartLink(QString::fromStdString(folder), program,
                                    [&](const QString& name) { setWindowTitle(caption + name); });
    box->setChecked(!found.isEmpty());
    box->setToolTip(addLine(box->toolTip(), folder));
  };
  search("Startmenü-Links werden gelesen - ", target_.start.startupFolder, autostartBox,
         autostartLink_);
  search("Desktop-Links werden gelesen - ", target_.start.desktopFolder, desktopLinkBox,
         desktopLink_);
}

void OptionsDialog::applyValues() {
  DateFormat& format = target_.dateFormat;
  const std::string pattern = datePatternEdit->text().toStdString();
  const std::string separator = format.separatorOf(pattern);
  if (!format.checkDateFormat(pattern, separator)) {
    pages->setCurrentWidget(systemPage);
    datePatternEdit->setFocus();
    Dialogs::message(this, MessageKind::Error, QCoreApplication::applicationName(),
                     "Das Datumsformat ist ungültig. Bitte noch ändern!");
    return;
  }

  Settings& s = target_.settings;
  s.daysAhead = daysAheadEdit->value();
  s.daysBack = daysBackEdit->value();
  s.endWhenEmpty = flagOf(endWhenEmptyBox);
  s.stayOnTop = flagOf(stayOnTopBox);
  s.oncePerDay = flagOf(oncePerDayBox);
  applyStartLinks();
  s.keepInProfile = flagOf(keepInProfileBox);
  s.markBirthdays = flagOf(markBirthdaysBox);
  s.markHolidays = flagOf(markHolidaysBox);
  format.setUserFormat(datePatternBox->isChecked());
  format.setActive(pattern, separator);
  format.setFourDigitYear(fourDigitYearBox->isChecked());
  s.calendarSetsRowDate = flagOf(calendarSetsRowDateBox);
  s.postStartCommand = commandEdit->text().toStdString();
  s.postStartDelay = commandDelayEdit->value();

  // The calendar takes the shown values also when they are the locale's.
  const int startOfWeek = (weekdayCombo->currentIndex() + 1) % 7 + 1;
  target_.calendar.startOfWeek = startOfWeek;
  s.firstWeekday = weekdayBox->isChecked() ? std::optional<int>(startOfWeek) : std::nullopt;
  target_.calendar.firstWeekMinDays = minDaysEdit->value();
  s.firstWeekMinDays =
      minDaysBox->isChecked() ? std::optional<int>(minDaysEdit->value()) : std::nullopt;

  writeFonts();
  s.weekendColour = weekEndColor_;
  s.holidayColour = holidayColor_;
  s.birthdayMarkColour = birthdayColor_;
  s.windowPlacement = target_.windowPlacement;
  s.columnWidths = target_.columnWidths;
  accept();
}

// Creates a link that is wanted and missing, deletes one found that is no longer wanted.
// Failures show at the next opening, when the box shows what is there.
void OptionsDialog::applyStartLinks() {
  const QString program = QString::fromStdString(target_.start.executablePath);
  auto apply = [&](const QCheckBox* box, const std::string& folder, const QString& found,
                   bool withParameter) {
    if (folder.empty())
      return;
    const QString dir = QString::fromStdString(folder);
    if (!box->isChecked() && !found.isEmpty())
      platform::deleteStartLink(dir, found);
    else if (box->isChecked() && found.isEmpty())
      platform::createStartLink(dir, program, withParameter);
  };
  apply(autostartBox, target_.start.startupFolder, autostartLink_, false);
  apply(desktopLinkBox, target_.start.desktopFolder, desktopLink_, true);
}

} // namespace festorin::ui
